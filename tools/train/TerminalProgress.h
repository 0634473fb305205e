#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "game/TableView.h"

namespace tholex::train {

// One line that says how far loading or saving an experience file has come,
// fitted into `columns` like the training's own line: "loading experience",
// a bar and the share done.
std::string ExperienceProgressLine(ExperienceWork work, std::uint64_t done, std::uint64_t total,
                                   int columns);

// The table's view for a terminal: it shows nothing of the game, only the
// progress of the experience files, redrawn in place once an operation has
// taken half a second, and wiped when it is done so that the next line
// starts clean. The sides' two files form one run: the second goes on
// showing at once when the first took long.
class TerminalProgressView final : public NullTableView, private ProgressObserver {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kDelay{500};

    TerminalProgressView(std::ostream& out, int columns) : out_(out), columns_(columns) {}

    ProgressObserver* ExperienceProgress(ExperienceWork work) override;

  private:
    void Progress(std::uint64_t done, std::uint64_t total) override;

    std::ostream& out_;
    int columns_;
    ExperienceWork work_ = ExperienceWork::Loading;
    Clock::time_point runStart_{};
    Clock::time_point lastEnd_{};
    Clock::time_point lastDraw_{};
    bool shown_ = false;  // the line is on the terminal
};

}  // namespace tholex::train
