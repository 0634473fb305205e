#pragma once

#include <QObject>

#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace tholex {

// Turns the signals that ask the program to end (SIGTERM from a log-out or a
// kill, SIGHUP from a closed terminal, SIGINT from Ctrl-C) into a call on the
// GUI thread, so that they end the run the way "&Quit" does instead of
// killing it with its learning unsaved. The handler itself only writes the
// signal's number to a pipe, which is all a handler may safely do; the
// pipe's reader runs the callback from the event loop. While a modal box or
// file dialog runs its own loop, the table is in the middle of an operation:
// the callback waits until that loop is back at the top, closing the modal
// windows (which answers them as a person who cancels).
// One object at a time; it puts the earlier dispositions back when
// destroyed.
class SignalQuit final : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(int signal)>;

    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

    explicit SignalQuit(QObject* parent = nullptr);
    ~SignalQuit() override;
    SignalQuit(const SignalQuit&) = delete;
    SignalQuit& operator=(const SignalQuit&) = delete;

    // Called once, for the first signal; later ones are ignored, as the run
    // is already ending.
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

  private:
    void ReadPipe();
    void Deliver();

    std::array<int, 2> pipe_{-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, kSignals.size()> previous_{};
    Handler handler_;
    int pending_ = 0;  // the signal waiting for the top-level loop, 0: none
    bool delivered_ = false;
};

}  // namespace tholex
