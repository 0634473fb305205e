#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace tholex {

class UserPrompts;

// The failure message of a picture that cannot be loaded or drawn, in the
// catalogues under the main window's context, where it was first told.
inline constexpr const char* kPictureFailureContext = "tholex::MainWindow";
inline constexpr const char* kPictureFailureMessage =
    QT_TRANSLATE_NOOP("tholex::MainWindow", "Ne peut charger ni afficher le bitmap");

// The box of a picture that cannot be loaded or drawn: the message in the
// person's language, then, on a line of its own, the file it is about.
QString PictureFailureText(const QString& message, const QString& path);

// Decides which failing pictures to report, so that a person is told about a
// broken picture without being buried in message boxes: every repaint draws
// all pictures again, and a message box itself makes the windows repaint.
// A path is reported the first time it fails, and again only once the file
// at that path has changed (appeared, vanished, or another size or
// modification time) or after the picture has been drawn successfully.
class PictureFailurePolicy {
  public:
    // True when this failure of path is to be shown now; remembers it.
    bool ShouldReport(const QString& path);
    // The picture was drawn: a later failure is news again.
    void Succeeded(const QString& path);

  private:
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const QString& path);

    std::map<QString, FileStamp> reported_;
};

// The one place that tells the person about failing pictures, whichever
// window draws them: the board and the skins preview share it, so one
// broken picture gives one message box. The boxes are shown from the event
// loop, after the drawing that met the failure has returned (a box cannot
// open inside a paint), one after another, never stacked.
class PictureReporter {
  public:
    explicit PictureReporter(UserPrompts& prompts);
    PictureReporter(const PictureReporter&) = delete;
    PictureReporter& operator=(const PictureReporter&) = delete;

    // The picture at path could not be drawn in window (the parent of the
    // box, may be null).
    void Failed(const QString& path, QWidget* window);
    // The picture at path was drawn.
    void Drew(const QString& path);
    // Nothing more is shown (the run has ended); boxes not yet open are
    // dropped.
    void Stop();
    // While busy() holds, boxes wait: a box opened inside a step that only
    // shows its progress would hold the step up until it is answered.
    void HoldWhile(std::function<bool()> busy) { busy_ = std::move(busy); }

  private:
    void ShowPending();

    struct Pending {
        QString path;
        QPointer<QWidget> window;
    };

    UserPrompts& prompts_;
    PictureFailurePolicy policy_;
    std::vector<Pending> pending_;
    std::function<bool()> busy_;
    bool scheduled_ = false;
    bool stopped_ = false;
    // The context of the queued showing: it goes with the reporter.
    QObject context_;
};

}  // namespace tholex
