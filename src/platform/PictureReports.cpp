#include "platform/PictureReports.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include "platform/UserPrompts.h"

namespace tholex {

QString PictureFailureText(const QString& message, const QString& path) {
    return message + QLatin1Char('\n') + path;
}

// --- Reporting policy ---

PictureFailurePolicy::FileStamp PictureFailurePolicy::StampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified()};
}

bool PictureFailurePolicy::ShouldReport(const QString& path) {
    const FileStamp stamp = StampOf(path);
    auto it = reported_.find(path);
    if (it != reported_.end() && it->second == stamp) return false;
    reported_[path] = stamp;
    return true;
}

void PictureFailurePolicy::Succeeded(const QString& path) {
    reported_.erase(path);
}

// --- The reporter ---

PictureReporter::PictureReporter(UserPrompts& prompts) : prompts_(prompts) {}

void PictureReporter::Failed(const QString& path, QWidget* window) {
    if (stopped_ || !policy_.ShouldReport(path)) return;
    pending_.push_back({path, window});
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, &context_, [this] { ShowPending(); });
}

void PictureReporter::Drew(const QString& path) {
    policy_.Succeeded(path);
}

void PictureReporter::Stop() {
    stopped_ = true;
    pending_.clear();
}

void PictureReporter::ShowPending() {
    if (busy_ && busy_() && !stopped_) {
        QTimer::singleShot(50, &context_, [this] { ShowPending(); });
        return;
    }
    // Failures met while a box is open (its own event loop repaints the
    // windows) join this loop, so the boxes follow one another.
    while (!pending_.empty() && !stopped_) {
        const Pending next = pending_.front();
        pending_.erase(pending_.begin());
        prompts_.ShowMessage(next.window.data(),
                             PictureFailureText(QCoreApplication::translate(kPictureFailureContext,
                                                                            kPictureFailureMessage),
                                                next.path));
    }
    pending_.clear();
    scheduled_ = false;
}

}  // namespace tholex
