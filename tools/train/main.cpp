// tholex-train: trains both sides of the game table without a window, or
// measures the machine against a reference opponent.

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "Commands.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

// Ctrl-C, a polite kill and the hang-up of a closed terminal finish the game
// under way; the run then saves everything as usual.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    CatchStopSignals();
    std::ios::sync_with_stdio(false);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    tholex::train::Console console{std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1,
                                   &stopRequested};
    winsize size{};
    if (console.terminal && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        console.columns = size.ws_col;
    try {
        return tholex::train::RunCommandLine("tholex-train", args, console);
    } catch (const std::exception& error) {
        // Whatever the table could not do (memory for a base, a file the
        // platform refused), said plainly rather than as an abort.
        std::cout << std::flush;
        std::cerr << "tholex-train: " << error.what() << "\n";
        return tholex::train::kExitWriteFailed;
    }
}
