#include "app/ProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace tholex {

namespace {

ProgressWindow::StepHook& TestStepHook() {
    static ProgressWindow::StepHook hook;
    return hook;
}

// The bar counts in thousandths: the totals exceed what an int holds.
constexpr int kBarRange = 1000;

QString WordsOf(ExperienceWork work) {
    return work == ExperienceWork::Loading
               ? QCoreApplication::translate("tholex::ProgressWindow", "loading experience")
               : QCoreApplication::translate("tholex::ProgressWindow", "saving experience");
}

}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner) : QWidget(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(QStringLiteral("Tholex x4"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* column = new QVBoxLayout(this);
    text_ = new QLabel(WordsOf(work_), this);
    text_->setObjectName(QStringLiteral("ProgressText"));
    text_->setAccessibleDescription(
        QCoreApplication::translate("tholex::ProgressWindow", "What the game is doing"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setRange(0, kBarRange);
    bar_->setMinimumWidth(240);
    bar_->setAccessibleName(
        QCoreApplication::translate("tholex::ProgressWindow", "Experience progress"));
    bar_->setAccessibleDescription(QCoreApplication::translate(
        "tholex::ProgressWindow", "How much of the experience file is loaded or saved"));
    column->addWidget(text_);
    column->addWidget(bar_);
    setFixedSize(sizeHint());
    hide();

    runEnd_.setSingleShot(true);
    runEnd_.setInterval(0);
    connect(&runEnd_, &QTimer::timeout, this, &ProgressWindow::EndRun);
}

ProgressWindow::~ProgressWindow() {
    if (pumping_) qApp->removeEventFilter(this);
}

void ProgressWindow::SetStepHookForTests(StepHook hook) {
    TestStepHook() = std::move(hook);
}

ProgressObserver* ProgressWindow::For(ExperienceWork work) {
    work_ = work;
    if (isVisible()) text_->setText(WordsOf(work_));
    return this;
}

void ProgressWindow::Progress(std::uint64_t done, std::uint64_t total) {
    // The end of the run is put off for as long as reports come: the timer
    // only fires once the window system's own loop runs again, after the
    // table's step.
    runEnd_.stop();
    if (!running_) {
        running_ = true;
        clock_.start();
    }
    if (!isVisible() && clock_.elapsed() >= kDelay.count()) {
        text_->setText(WordsOf(work_));
        // Over the middle of the owner's place, which is set before the
        // owner is shown.
        if (const QWidget* owner = parentWidget()) {
            move(owner->geometry().center() - rect().center());
        }
        show();
    }
    if (isVisible()) {
        const double share = total == 0 ? 1.0 : static_cast<double>(done) / total;
        bar_->setValue(static_cast<int>(share * kBarRange));
        Pump();
    }
    if (const StepHook& hook = TestStepHook()) hook(*this, done, total);
    runEnd_.start();
}

void ProgressWindow::Pump() {
    pumping_ = true;
    qApp->installEventFilter(this);
    // The person's input stays queued for after the step.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    qApp->removeEventFilter(this);
    pumping_ = false;
}

void ProgressWindow::EndRun() {
    running_ = false;
    hide();
    for (const QPointer<QWidget>& window : std::as_const(toRedraw_)) {
        if (window) window->update();
    }
    toRedraw_.clear();
}

bool ProgressWindow::Inside(const QObject* object) const {
    for (; object != nullptr; object = object->parent()) {
        if (object == this || object == windowHandle()) return true;
    }
    return false;
}

bool ProgressWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Timer:
            // A repeating timer's tick is dropped (the next one comes); a
            // single shot passes, since dropping it would lose it.
            if (const auto* timer = qobject_cast<const QTimer*>(watched)) {
                return !timer->isSingleShot() && !Inside(timer);
            }
            return false;
        case QEvent::Close:
            // No window closes in the middle of a step, this one neither.
            if (qobject_cast<QWindow*>(watched) != nullptr) {
                event->ignore();
                return true;
            }
            return false;
        case QEvent::Paint:
        case QEvent::Expose: {
            if (Inside(watched)) return false;
            // Drawing another window could read the table mid-step, or
            // report a picture in a message box: it waits for the end.
            QWidget* window = nullptr;
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                window = widget->window();
            } else if (auto* handle = qobject_cast<QWindow*>(watched)) {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->windowHandle() == handle) window = top;
                }
            }
            if (window != nullptr && !toRedraw_.contains(window)) toRedraw_.append(window);
            return true;
        }
        default:
            return false;
    }
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The work cannot be stopped from here.
    event->ignore();
}

}  // namespace tholex
