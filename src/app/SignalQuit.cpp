#include "app/SignalQuit.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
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

// Closes the modal box or dialog on top, if any: a message box with OK is
// dismissed, a question answers its escape button (Cancel, or No where it
// has none), a file dialog is cancelled.
bool CloseModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    modal->close();
    return true;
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
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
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
    if (arrived) CloseModalWindow();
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
    // A box opened while the signal waits is answered as well.
    if (CloseModalWindow()) {
        RetryLater();
        return;
    }
    // During start-up, inside a box's or dialog's own loop, or while the
    // table shows its progress, the table is in the middle of something:
    // the signal waits until the main loop is back at the top.
    const bool nested = QThread::currentThread()->loopLevel() > 1;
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
