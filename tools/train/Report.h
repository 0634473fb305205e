#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tholex::train {

// One block of the learning curve: the results of the games of the block and
// both experience counts when its last game was counted.
struct CurvePoint {
    std::int64_t gamesPlayed = 0;  // games counted up to the end of the block
    std::int64_t blockGames = 0;   // games in the block, at least 1
    std::int64_t machineWins = 0;
    std::int64_t trainerWins = 0;
    std::int64_t draws = 0;
    std::int32_t machineExperience = 0;
    std::int32_t trainerExperience = 0;
};

struct Interval {
    double low = 0;
    double high = 0;
};

// The Wilson score interval at 95 % for a share of `successes` out of
// `trials` (successes may be fractional, as a score that counts a draw as
// half a win). With draws the true spread is smaller than a two-outcome
// one, so the interval is then slightly conservative. {0, 1} for no trials.
Interval WilsonInterval(double successes, std::int64_t trials);

// The score of a run of games, a draw counted as half a win, and its 95 %
// interval, as the tables of results show them: "   50.0%   40.4%-59.6% ".
// The score reads 0.0% when no game was played.
std::string ScoreCells(std::int64_t wins, std::int64_t draws, std::int64_t games);

// A share as a percentage with one decimal: "81.2%".
std::string Percent(double share);

// The text padded with spaces on the left (right) to the width; a longer
// text stays whole.
std::string PadLeft(const std::string& text, std::size_t width);
std::string PadRight(const std::string& text, std::size_t width);

// A count in short form: 950, 12.5k, 3M.
std::string ShortCount(double value);

// A count with thousands separated by commas: 1,234,567.
std::string GroupedCount(std::int64_t value);

// An SVG picture of the learning curve in two panels sharing the axis of
// games played: above, each side's share of wins and the share of draws per
// block; below, both experience counts. A self-contained document.
std::string LearningCurveSvg(std::span<const CurvePoint> points, const std::string& title);

}  // namespace tholex::train
