#pragma once

#include <cstdint>

#include "game/TableView.h"

namespace tholex {

// The controls of the main window, in the order they are made: that order is
// the tab order and the stacking order (a later control lies over an earlier
// one). Each has one row in the window's control table, which gives its
// object name, kind, place, caption, colours, face and accessible texts; the
// wiring says what each does. The level items are made with the level box,
// one per level of the level table.
enum class Control : std::uint8_t {
    Column1,  // the column buttons, left to right
    Column2,
    Column3,
    Column4,
    Column5,
    Column6,
    Column7,
    Quit,
    ResetGame,
    MachinePlays,
    Suggestion,
    Setup,
    Skins,
    About,
    ResetScores,
    Autoplay,
    AutoReset,
    Level,
    MachineScore,  // the number boxes, in the order of TextBox after Info
    PlayerScore,
    TrainerScore,
    MachineExperience,
    TrainerExperience,
    Status,
    MachineScoreCaption,
    PlayerScoreCaption,
    TrainerScoreCaption,
    MachineExperienceCaption,
    TrainerExperienceCaption,
    Marker1,  // the column markers, left to right
    Marker2,
    Marker3,
    Marker4,
    Marker5,
    Marker6,
    Marker7,
    TrainerTimer,  // the timers, in the order of TimerId
    MachineTimer,
    AutoResetTimer,
};

inline constexpr int kControlCount = static_cast<int>(Control::AutoResetTimer) + 1;

constexpr int IndexOf(Control control) {
    return static_cast<int>(control);
}

// The column's button and marker, column 0..6.
constexpr Control ColumnButton(int column) {
    return static_cast<Control>(IndexOf(Control::Column1) + column);
}
constexpr Control ColumnMarker(int column) {
    return static_cast<Control>(IndexOf(Control::Marker1) + column);
}

// The box that shows a number of the table (every TextBox but Info).
constexpr Control NumberBox(TextBox box) {
    return static_cast<Control>(IndexOf(Control::MachineScore) + static_cast<int>(box) -
                                static_cast<int>(TextBox::Ordi));
}

constexpr Control TimerControl(TimerId timer) {
    return static_cast<Control>(IndexOf(Control::TrainerTimer) + static_cast<int>(timer));
}

}  // namespace tholex
