#include "TerminalProgress.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace tholex::train {

namespace {

// A run goes on when the next operation starts this soon after the last.
constexpr std::chrono::milliseconds kSameRun{100};
constexpr std::chrono::milliseconds kRedraw{100};

}  // namespace

std::string ExperienceProgressLine(ExperienceWork work, std::uint64_t done, std::uint64_t total,
                                   int columns) {
    const double share =
        total == 0 ? 1.0 : static_cast<double>(std::min(done, total)) / static_cast<double>(total);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%5.1f%%", 100.0 * share);
    const std::string words =
        work == ExperienceWork::Loading ? "loading experience " : "saving experience ";
    const int room = std::max(columns, 20) - 1;  // the last column would wrap on some terminals
    const int barWidth =
        std::clamp(room - static_cast<int>(words.size() + sizeof " 100.0%") - 1, 0, 40);
    std::string line = words;
    if (barWidth >= 8) {
        const int filled = static_cast<int>(share * barWidth);
        line += "[" + std::string(static_cast<std::size_t>(filled), '#') +
                std::string(static_cast<std::size_t>(barWidth - filled), '.') + "] ";
    }
    line += percent;
    if (static_cast<int>(line.size()) > room) line.resize(static_cast<std::size_t>(room));
    return "\r" + line + "\x1b[K";
}

ProgressObserver* TerminalProgressView::ExperienceProgress(ExperienceWork work) {
    work_ = work;
    return this;
}

void TerminalProgressView::Progress(std::uint64_t done, std::uint64_t total) {
    const Clock::time_point now = Clock::now();
    if (done == 0 && now - lastEnd_ > kSameRun) runStart_ = now;
    const bool finished = done >= total;
    if (finished) lastEnd_ = now;
    if (now - runStart_ < kDelay) return;
    if (!finished && shown_ && now - lastDraw_ < kRedraw) return;
    lastDraw_ = now;
    if (finished) {
        // Wiped, so that whatever is written next starts on a clean line.
        if (shown_) out_ << "\r\x1b[K" << std::flush;
        shown_ = false;
        return;
    }
    out_ << ExperienceProgressLine(work_, done, total, columns_) << std::flush;
    shown_ = true;
}

}  // namespace tholex::train
