#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace tholex::train {

Interval WilsonInterval(double successes, std::int64_t trials) {
    if (trials <= 0) return {0.0, 1.0};
    constexpr double z = 1.959963984540054;  // two-sided 95 %
    const double n = static_cast<double>(trials);
    const double p = std::clamp(successes / n, 0.0, 1.0);
    const double z2 = z * z;
    const double denominator = 1.0 + z2 / n;
    const double centre = (p + z2 / (2.0 * n)) / denominator;
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / denominator;
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string ScoreCells(std::int64_t wins, std::int64_t draws, std::int64_t games) {
    const double score = static_cast<double>(wins) + 0.5 * static_cast<double>(draws);
    const Interval interval = WilsonInterval(score, games);
    return PadLeft(Percent(games > 0 ? score / static_cast<double>(games) : 0.0), 8) + "  " +
           PadLeft(Percent(interval.low), 6) + "-" + PadRight(Percent(interval.high), 6);
}

std::string Percent(double share) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", 100.0 * share);
    return buffer;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string ShortCount(double value) {
    char buffer[32];
    const double magnitude = std::fabs(value);
    auto format = [&](double scaled, const char* suffix) {
        // One decimal below 10 of the unit, none above; a trailing ".0" dropped.
        if (std::fabs(scaled) < 10 && std::fabs(scaled - std::round(scaled)) > 1e-9)
            std::snprintf(buffer, sizeof buffer, "%.1f%s", scaled, suffix);
        else
            std::snprintf(buffer, sizeof buffer, "%.0f%s", scaled, suffix);
        return std::string(buffer);
    };
    if (magnitude >= 1e9) return format(value / 1e9, "G");
    if (magnitude >= 1e6) return format(value / 1e6, "M");
    if (magnitude >= 1e3) return format(value / 1e3, "k");
    return format(value, "");
}

std::string GroupedCount(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return value < 0 ? "-" + out : out;
}

namespace {

std::string Escape(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

// A step of 1, 2 or 5 times a power of ten that cuts [0, range] into about
// `ticks` parts.
double NiceStep(double range, int ticks) {
    if (!(range > 0)) return 1;
    const double raw = range / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) return factor * power;
    }
    return 10 * power;
}

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

struct Panel {
    double left, top, width, height;
    double xMax, yMax;
    double X(double games) const { return left + width * (xMax > 0 ? games / xMax : 0); }
    double Y(double value) const { return top + height * (1 - (yMax > 0 ? value / yMax : 0)); }
};

struct Series {
    const char* name;
    const char* colour;
    const char* dash;  // empty for a full line
};

void Frame(std::ostringstream& svg, const Panel& p, double yStep, bool percent,
           const std::string& yTitle, bool xLabels) {
    svg << "<rect x=\"" << Number(p.left) << "\" y=\"" << Number(p.top) << "\" width=\""
        << Number(p.width) << "\" height=\"" << Number(p.height)
        << "\" fill=\"#ffffff\" stroke=\"#444444\"/>\n";
    for (double v = 0; v <= p.yMax + yStep * 1e-6; v += yStep) {
        const double y = p.Y(v);
        svg << "<line x1=\"" << Number(p.left) << "\" y1=\"" << Number(y) << "\" x2=\""
            << Number(p.left + p.width) << "\" y2=\"" << Number(y) << "\" stroke=\"#dddddd\"/>\n";
        svg << "<text x=\"" << Number(p.left - 6) << "\" y=\"" << Number(y + 4)
            << "\" text-anchor=\"end\">"
            << (percent ? std::to_string(static_cast<int>(std::lround(v * 100))) + "%"
                        : ShortCount(v))
            << "</text>\n";
    }
    const double xStep = NiceStep(p.xMax, 8);
    for (double v = 0; v <= p.xMax + xStep * 1e-6; v += xStep) {
        const double x = p.X(v);
        svg << "<line x1=\"" << Number(x) << "\" y1=\"" << Number(p.top) << "\" x2=\"" << Number(x)
            << "\" y2=\"" << Number(p.top + p.height) << "\" stroke=\"#eeeeee\"/>\n";
        if (xLabels)
            svg << "<text x=\"" << Number(x) << "\" y=\"" << Number(p.top + p.height + 16)
                << "\" text-anchor=\"middle\">" << ShortCount(v) << "</text>\n";
    }
    svg << "<text transform=\"translate(" << Number(p.left - 52) << ","
        << Number(p.top + p.height / 2) << ") rotate(-90)\" text-anchor=\"middle\">"
        << Escape(yTitle) << "</text>\n";
}

template <class Value>
void Polyline(std::ostringstream& svg, const Panel& p, std::span<const CurvePoint> points,
              const Series& series, Value value) {
    svg << "<polyline fill=\"none\" stroke-width=\"1.8\" stroke=\"" << series.colour << "\"";
    if (*series.dash) svg << " stroke-dasharray=\"" << series.dash << "\"";
    svg << " points=\"";
    // A single block still shows as a short level line from its start.
    if (points.size() == 1) svg << Number(p.X(0)) << "," << Number(p.Y(value(points[0]))) << " ";
    for (const CurvePoint& point : points)
        svg << Number(p.X(static_cast<double>(point.gamesPlayed))) << ","
            << Number(p.Y(value(point))) << " ";
    svg << "\"/>\n";
}

void Legend(std::ostringstream& svg, double x, double y, std::span<const Series> entries) {
    for (const Series& s : entries) {
        svg << "<line x1=\"" << Number(x) << "\" y1=\"" << Number(y - 4) << "\" x2=\""
            << Number(x + 22) << "\" y2=\"" << Number(y - 4) << "\" stroke-width=\"2.5\" stroke=\""
            << s.colour << "\"";
        if (*s.dash) svg << " stroke-dasharray=\"" << s.dash << "\"";
        svg << "/>\n<text x=\"" << Number(x + 28) << "\" y=\"" << Number(y) << "\">" << s.name
            << "</text>\n";
        x += 28 + 8.0 * static_cast<double>(std::string(s.name).size()) + 24;
    }
}

const Series kMachineWins{"machine O wins", "#c8102e", ""};
const Series kTrainerWins{"trainer # wins", "#1f4fbf", ""};
const Series kDraws{"draws", "#777777", "5,3"};
const Series kMachineExperience{"machine O experience", "#c8102e", ""};
const Series kTrainerExperience{"trainer # experience", "#1f4fbf", "6,3"};

// The lower panel's scale: up to the largest base of either side, in round
// steps; its step of grid lines.
Panel ExperiencePanel(std::span<const CurvePoint> points, double games, double& step) {
    std::int32_t experienceMax = 0;
    for (const CurvePoint& p : points)
        experienceMax = std::max({experienceMax, p.machineExperience, p.trainerExperience});
    step = NiceStep(std::max<double>(experienceMax, 1), 5);
    const double top = std::max(1.0, std::ceil(std::max<double>(experienceMax, 1) / step)) * step;
    return {80, 350, 780, 230, std::max(games, 1.0), top};
}

// The curves of each block: the shares of wins and draws above, the sizes of
// both bases below; or, without a game, a word that there is none.
void Curves(std::ostringstream& svg, const Panel& shares, const Panel& experience,
            std::span<const CurvePoint> points) {
    auto share = [](std::int64_t part, const CurvePoint& p) {
        return static_cast<double>(part) /
               static_cast<double>(std::max<std::int64_t>(1, p.blockGames));
    };
    if (points.empty()) {
        svg << "<text x=\"" << Number(shares.left + shares.width / 2) << "\" y=\""
            << Number(shares.top + shares.height / 2)
            << "\" text-anchor=\"middle\">no game played</text>\n";
        return;
    }
    Polyline(svg, shares, points, kDraws, [&](const CurvePoint& p) { return share(p.draws, p); });
    Polyline(svg, shares, points, kTrainerWins,
             [&](const CurvePoint& p) { return share(p.trainerWins, p); });
    Polyline(svg, shares, points, kMachineWins,
             [&](const CurvePoint& p) { return share(p.machineWins, p); });
    Polyline(svg, experience, points, kTrainerExperience,
             [](const CurvePoint& p) { return static_cast<double>(p.trainerExperience); });
    Polyline(svg, experience, points, kMachineExperience,
             [](const CurvePoint& p) { return static_cast<double>(p.machineExperience); });
}

// What each panel's curves are, and the size of a block.
void Legends(std::ostringstream& svg, const Panel& shares, const Panel& experience,
             std::span<const CurvePoint> points) {
    const Series shareLegend[] = {kMachineWins, kTrainerWins, kDraws};
    const Series experienceLegend[] = {kMachineExperience, kTrainerExperience};
    Legend(svg, shares.left + 8, shares.top - 10, shareLegend);
    Legend(svg, experience.left + 8, experience.top - 10, experienceLegend);
    if (!points.empty()) {
        svg << "<text x=\"" << Number(shares.left + shares.width) << "\" y=\""
            << Number(shares.top - 10) << "\" text-anchor=\"end\" fill=\"#555555\">blocks of "
            << GroupedCount(points.front().blockGames) << " games</text>\n";
    }
}

}  // namespace

std::string LearningCurveSvg(std::span<const CurvePoint> points, const std::string& title) {
    constexpr double kWidth = 900, kHeight = 640;
    const double games = points.empty() ? 0.0 : static_cast<double>(points.back().gamesPlayed);
    const Panel shares{80, 60, 780, 230, std::max(games, 1.0), 1.0};
    double experienceStep = 0;
    const Panel experience = ExperiencePanel(points, games, experienceStep);

    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" viewBox=\"0 0 " << kWidth << " " << kHeight
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#f4f4f0\"/>\n"
        << "<text x=\"" << kWidth / 2 << "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\">"
        << Escape(title) << "</text>\n";

    Frame(svg, shares, 0.2, true, "share of the games of each block", false);
    Frame(svg, experience, experienceStep, false, "experience entries", true);
    svg << "<text x=\"" << Number(experience.left + experience.width / 2) << "\" y=\""
        << Number(experience.top + experience.height + 38)
        << "\" text-anchor=\"middle\">games played</text>\n";
    Curves(svg, shares, experience, points);
    Legends(svg, shares, experience, points);
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace tholex::train
