#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>

#include "game/TableView.h"
#include "learning/ExperienceBase.h"

class QLabel;
class QProgressBar;

namespace tholex {

// The small window that shows how far loading or saving an experience file
// has come. The work runs on the window system's thread, inside one of the
// table's steps; the window appears only once the work has taken half a
// second, and from then on each report of progress lets the window system
// draw it. While it does, nothing may reach the table, which is in the
// middle of a step: the person's input waits in the queue until the step is
// over, the ticks of the repeating timers are dropped, and the other windows
// are neither drawn nor closed (they are drawn again afterwards).
//
// Consecutive operations (the two sides' files) form one run: the window
// stays up between them and is hidden once the window system's loop takes
// over again.
class ProgressWindow final : public QWidget, public ProgressObserver {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kDelay{500};

    explicit ProgressWindow(QWidget* owner);
    ~ProgressWindow() override;

    // The observer for the next operation; its reports show under the words
    // of the work.
    ProgressObserver* For(ExperienceWork work);

    // True while the window lets the window system work, from inside one of
    // the table's steps.
    bool Pumping() const { return pumping_; }

    // Called at every report, after the window has had its turn; a test
    // slows the work here and looks at the window.
    using StepHook =
        std::function<void(const ProgressWindow&, std::uint64_t done, std::uint64_t total)>;
    static void SetStepHookForTests(StepHook hook);

    // --- ProgressObserver ---
    void Progress(std::uint64_t done, std::uint64_t total) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Pump();
    void EndRun();
    bool Inside(const QObject* object) const;

    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    ExperienceWork work_ = ExperienceWork::Loading;
    bool running_ = false;  // a run of operations is under way
    bool pumping_ = false;
    QElapsedTimer clock_;
    // Fires once the window system's own loop runs again: the run is over.
    QTimer runEnd_;
    // The windows whose drawing was held back while the window pumped.
    QList<QPointer<QWidget>> toRedraw_;
};

}  // namespace tholex
