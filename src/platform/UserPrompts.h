#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace tholex {

enum class Answer : std::uint8_t { Yes, No, Cancel };

// A file chooser's settings: the filter ("npm|*.npm": a description and a
// pattern), the default extension (without a dot, empty for none), the folder
// it opens in and the file name it starts with.
struct FileDialogSpec {
    QString filter;
    QString defaultExtension;
    QString folder;
    QString fileName;
};

// The message boxes and file choosers of the program. The program shows the
// desktop's own; a test answers them without a person. None of them changes
// the process's current directory.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;

    // A message box with one OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A confirmation with Yes, No and Cancel; closing the box answers Cancel.
    virtual Answer Confirm(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No, No the default; closing the box answers No.
    virtual Answer Ask(QWidget* parent, const QString& text) = 0;
    // The chosen path, or an empty string when the person cancels.
    virtual QString OpenFileName(QWidget* parent, const FileDialogSpec& spec) = 0;
    // A save chooser never asks about replacing a file: the caller does.
    virtual QString SaveFileName(QWidget* parent, const FileDialogSpec& spec) = 0;
    // A file open dialog with a preview of the picture, opening in folder.
    virtual QString OpenPictureName(QWidget* parent, const QString& folder) = 0;
};

// The title of the desktop's message boxes (the application's title, set
// explicitly: the application's name is not translated).
void SetMessageBoxTitle(const QString& title);

// The desktop's message boxes and file dialogs.
class DesktopPrompts final : public UserPrompts {
  public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    Answer Confirm(QWidget* parent, const QString& text) override;
    Answer Ask(QWidget* parent, const QString& text) override;
    QString OpenFileName(QWidget* parent, const FileDialogSpec& spec) override;
    QString SaveFileName(QWidget* parent, const FileDialogSpec& spec) override;
    QString OpenPictureName(QWidget* parent, const QString& folder) override;
};

}  // namespace tholex
