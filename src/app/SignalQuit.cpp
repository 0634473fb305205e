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

// How often a signal that arrived inside a nested event loop looks again
// whether that loop has ended.
constexpr int kNestedLoopRetryMs = 20;

}  // namespace

SignalQuit::SignalQuit(QObject* parent) : QObject(parent) {
    THOLEX_ASSERT(gWriteEnd.load() < 0);
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_ = {-1, -1};
        return;
    }
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalQuit::ReadPipe);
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
}

SignalQuit::~SignalQuit() {
    if (notifier_ == nullptr) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    }
    gWriteEnd.store(-1);
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void SignalQuit::ReadPipe() {
    unsigned char bytes[16];
    ssize_t got = 0;
    while ((got = ::read(pipe_[0], bytes, sizeof bytes)) > 0) {
        if (pending_ == 0 && !delivered_) pending_ = bytes[0];
    }
    if (pending_ != 0) Deliver();
}

void SignalQuit::Deliver() {
    if (pending_ == 0 || delivered_) return;
    // Inside a modal box or dialog (a loop above the main one), the table
    // is waiting for its answer: close it, so that the operation ends with
    // "cancel", and come back once the main loop runs again.
    if (QThread::currentThread()->loopLevel() > 1) {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        QTimer::singleShot(kNestedLoopRetryMs, this, &SignalQuit::Deliver);
        return;
    }
    const int signal = pending_;
    pending_ = 0;
    delivered_ = true;
    if (handler_) handler_(signal);
}

}  // namespace tholex
