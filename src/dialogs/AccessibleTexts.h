#pragma once

#include <span>

class QWidget;

namespace tholex {

// What assistive technology says of one control, by its object name: a
// short name (none: the control's caption stays its name) and a
// description, both untranslated. The words are marked with
// QT_TRANSLATE_NOOP in the context given to ApplyAccessibleTexts.
struct AccessibleText {
    const char* objectName;
    const char* name;
    const char* description;
};

// Gives every control of the window that a row names its accessible name
// and description, translated in context. Each row names a control of the
// window.
void ApplyAccessibleTexts(QWidget& window, std::span<const AccessibleText> rows,
                          const char* context);

}  // namespace tholex
