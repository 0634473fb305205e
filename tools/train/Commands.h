#pragma once

#include <csignal>
#include <iosfwd>
#include <span>
#include <string_view>

#include "Options.h"

namespace tholex::train {

// Where a command writes and what it listens to.
struct Console {
    std::ostream& out;
    std::ostream& err;
    bool terminal = false;  // out is a terminal: draw a progress bar in place
    const volatile std::sig_atomic_t* stop = nullptr;  // non-zero: finish the game and stop
    int columns = 80;  // the terminal's width; the progress line fits in it
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1;  // also any other failure of the run
inline constexpr int kExitUsage = 2;

// Training in the current folder: the start-up steps, autoplay for the
// games, then the quit steps (both experience files, then the configuration).
// Returns kExitWriteFailed when the configuration or the plot could not be
// written, after saying why on err.
int RunTrainCommand(const Options& options, Console& console);

// The strength of the machine against a reference opponent, one level or
// the ladder of every level. Writes no file.
int RunEvaluateCommand(const Options& options, Console& console);

// Parses the arguments after the program name and runs the command; a bad
// command line prints the reason and the usage on err and gives kExitUsage.
int RunCommandLine(std::string_view program, std::span<const std::string_view> args,
                   Console& console);

}  // namespace tholex::train
