#pragma once

#include <string_view>

namespace tholex {

// Marks a text that the windows show in the person's language: the text
// itself is what every layer below the widgets keeps and compares, and what
// the C locale shows. The widgets look it up in the catalogues under
// context; the translation tool collects every call of this function as it
// collects Qt's own markers (see the translations in src/app/CMakeLists.txt),
// so the layers without Qt keep the one copy of their texts.
constexpr std::string_view CatalogueText(std::string_view context, std::string_view text) {
    (void)context;
    return text;
}

// Marks a text that counts, as CatalogueText does: the widgets look it up
// with the number it counts, so that it takes the plural form the person's
// language gives that number ("1 try", "2 tries"). The C locale shows it as
// it is written.
constexpr std::string_view CatalogueCount(std::string_view context, std::string_view text) {
    (void)context;
    return text;
}

}  // namespace tholex
