#pragma once

// What the files of the settings dialog share: the temporisation's range,
// the reading of typed numbers, the paths' encoding, the sides' file
// extensions and the mark of an open prompt.

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>

#include "dialogs/SettingsDialog.h"
#include "game/Game.h"

namespace tholex {

// Marks a prompt of the dialog as open for as long as it lives, so that the
// activations it causes are not taken for a return from another window.
class PromptScope {
  public:
    explicit PromptScope(SettingsDialog& dialog) : dialog_(dialog) { ++dialog_.openPrompts_; }
    ~PromptScope() { --dialog_.openPrompts_; }
    PromptScope(const PromptScope&) = delete;
    PromptScope& operator=(const PromptScope&) = delete;

  private:
    SettingsDialog& dialog_;
};

namespace settings_dialog {

inline constexpr int kTemporisationMin = 10;
inline constexpr int kTemporisationMax = 1000;

// The leading decimal integer of a text: blanks, an optional sign, then
// digits; 0 when no digit follows. A long run of digits saturates far outside
// every range the rules clamp to, instead of overflowing.
inline std::int64_t LeadingInteger(const QString& text) {
    constexpr std::int64_t kSaturation = std::int64_t{1} << 40;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = std::min(kSaturation, value * 10 + (text[i].unicode() - u'0'));
    }
    return negative ? -value : value;
}

// Paths travel between the controls and the game in the file system's own
// encoding, so that any name a file dialog returns comes back unchanged.
inline std::string ToPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}
inline QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The experience file extension of each side.
inline const char* ExtensionOf(SettingsDialog::Side side) {
    return side == SettingsDialog::Side::Machine ? ".npm" : ".npc";
}

}  // namespace settings_dialog
}  // namespace tholex
