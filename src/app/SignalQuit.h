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
// pipe's reader acts from whatever event loop runs.
//
// No signal is lost: the handlers are installed when the object is made,
// first thing in the run, and a signal is kept until it can be acted on.
//  - A box or a file dialog open when a signal comes (or opened while one
//    waits) is closed, which answers it as a person who cancels, or
//    dismisses a box that has only OK; so are a popup menu, a drag and a
//    tooltip. A nested event loop that none of these is gets half a second
//    to end, and then the signal is acted on from inside it (the quit ends
//    every loop).
//  - The callback runs once start-up is over (StartUpDone), from the main
//    loop itself, never from inside a box's loop or while the table is busy.
//  - The pipe never blocks the handler: a full pipe already holds a signal
//    to act on, and every later signal still closes the box of the moment.
// One object at a time; it puts the earlier dispositions back when
// destroyed, unless AbsorbUntilExit was called.
class SignalQuit final : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(int signal)>;
    using Busy = std::function<bool()>;

    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

    // Installs the handlers; may be made before the application object.
    SignalQuit();
    ~SignalQuit() override;
    SignalQuit(const SignalQuit&) = delete;
    SignalQuit& operator=(const SignalQuit&) = delete;

    // Reads the pipe from the event loops from now on; the application
    // object must exist. StopListening before it goes.
    void Listen();
    void StopListening();
    // Called once, for the first signal; later ones are absorbed, as the run
    // is already ending.
    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    // While busy() holds, the callback waits (the table is in the middle of
    // a step that shows its progress).
    void SetBusy(Busy busy) { busy_ = std::move(busy); }
    // Start-up is over: a signal that came during it is acted on now.
    void StartUpDone();
    // The run is over (its window closed): from now until the process exits
    // a signal is absorbed, the handlers staying after the object goes, so
    // that the run ends with its own exit status and never killed.
    void AbsorbUntilExit() { absorbUntilExit_ = true; }

  private:
    void ReadPipe();
    void Deliver();
    void RetryLater();

    std::array<int, 2> pipe_{-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, kSignals.size()> previous_{};
    bool installed_ = false;
    Handler handler_;
    Busy busy_;
    int pending_ = 0;  // the signal waiting to be acted on, 0: none
    bool delivered_ = false;
    bool startedUp_ = false;
    bool retrying_ = false;
    bool absorbUntilExit_ = false;
    int nestedLooks_ = 0;  // looks at a nested loop that nothing here closes
};

}  // namespace tholex
