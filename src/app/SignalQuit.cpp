#include "app/SignalQuit.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDrag>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <atomic>
#include <cerrno>

#include "platform/Assert.h"

namespace tholex {

namespace {

// The pipe's write end, for the handler; -1 while no object listens.
std::atomic<int> gWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free state");

extern "C" void OnEndSignal(int signal) {
    const int saved = errno;
    const int fd = gWriteEnd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // Non-blocking: a full pipe already holds a signal to act on.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

// How often a waiting signal looks again whether it can be acted on.
constexpr int kRetryMs = 20;

// How many looks a nested event loop that nothing here can close (one that
// code of the program runs, not a box's) is given to end by itself before
// the signal is acted on from inside it; the quit then ends every loop.
constexpr int kNestedLooks = 25;  // half a second

// How many popups may stand over one another (a menu and its submenus).
constexpr int kMostPopups = 32;

// Closes what stands between the signal and the end of the run, as a person
// who dismisses it would: the popups on top (a context menu and its
// submenus, a combo box's list), a drag under way, a tooltip, and the modal
// box or dialog on top, if any (a message box with OK is dismissed, a
// question answers its escape button, Cancel or No, a file dialog is
// cancelled). True when something was closed.
bool CloseWhatIsOpen() {
    bool closed = false;
    for (int i = 0; i < kMostPopups; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) break;
        popup->close();
        closed = true;
    }
    // Ends the loop of a drag under way as a drop outside would.
    QDrag::cancel();
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
        closed = true;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        closed = true;
    }
    return closed;
}

}  // namespace

SignalQuit::SignalQuit() {
    if (gWriteEnd.load() >= 0) return;  // another object listens already
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_ = {-1, -1};
        return;
    }
    gWriteEnd.store(pipe_[1]);
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: the program itself never waits on a
    // signal, so none of its calls should see EINTR because of these.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &action, &previous_[i]);
    }
    installed_ = true;
}

SignalQuit::~SignalQuit() {
    StopListening();
    if (!installed_) return;
    // After the end of the run the handler stays, and with no pipe left it
    // does nothing: a signal that comes while the process winds down is
    // absorbed, and the run still ends with its own exit status.
    for (std::size_t i = 0; !absorbUntilExit_ && i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    }
    gWriteEnd.store(-1);
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void SignalQuit::Listen() {
    if (!installed_ || notifier_ != nullptr) return;
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalQuit::ReadPipe);
    // A signal that came before anyone listened is in the pipe already.
    QTimer::singleShot(0, this, &SignalQuit::ReadPipe);
}

void SignalQuit::StopListening() {
    delete notifier_;
    notifier_ = nullptr;
}

void SignalQuit::StartUpDone() {
    startedUp_ = true;
    if (notifier_ == nullptr) return;
    // Anything already written is read, and acted on from the main loop.
    QTimer::singleShot(0, this, &SignalQuit::ReadPipe);
}

void SignalQuit::ReadPipe() {
    if (!installed_) return;
    unsigned char bytes[64];
    ssize_t got = 0;
    bool arrived = false;
    while ((got = ::read(pipe_[0], bytes, sizeof bytes)) > 0) {
        arrived = true;
        if (pending_ == 0 && !delivered_) pending_ = bytes[0];
    }
    // Every signal closes the box of the moment, the later ones too: a run
    // that ends must never wait for an answer no one gives.
    if (arrived) CloseWhatIsOpen();
    Deliver();
}

void SignalQuit::RetryLater() {
    if (retrying_) return;
    retrying_ = true;
    QTimer::singleShot(kRetryMs, this, [this] {
        retrying_ = false;
        Deliver();
    });
}

void SignalQuit::Deliver() {
    if (pending_ == 0 || delivered_) return;
    // A box or a menu opened while the signal waits is closed as well.
    if (CloseWhatIsOpen()) {
        nestedLooks_ = 0;
        RetryLater();
        return;
    }
    // During start-up, inside a box's, menu's or dialog's own loop, or while
    // the table shows its progress, the table is in the middle of something:
    // the signal waits until the main loop is back at the top. A nested loop
    // that nothing closes does not hold the end of the run for ever.
    const bool nested = QThread::currentThread()->loopLevel() > 1 && ++nestedLooks_ <= kNestedLooks;
    if (!startedUp_ || nested || (busy_ && busy_()) || !handler_) {
        RetryLater();
        return;
    }
    const int signal = pending_;
    pending_ = 0;
    delivered_ = true;
    handler_(signal);
}

}  // namespace tholex
