#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/TableView.h"

namespace tholex {

// The controls of the main window as the table holds them: the text boxes,
// the status message, the two check boxes, the selected level item, whether
// the column buttons are enabled, and the three timers. Each writer tells the
// view a real change only, so a view that renders what it is told always
// shows this state. What a change means for the game (a click handler, a
// level change) is the table's: the writers only say whether it was real.
class TableControls {
  public:
    explicit TableControls(TableView* view);
    void SetView(TableView* view) { view_ = view; }

    // The text of a box; for the status line, the table's text of its
    // message.
    const std::string& Text(TextBox box) const { return texts_[static_cast<int>(box)]; }
    // The message the status line shows.
    Message InfoMessage() const { return info_; }
    bool ColumnsEnabled() const { return columnsEnabled_; }  // read back from Bt7
    bool Checked(CheckBox box) const { return checked_[static_cast<int>(box)]; }
    // The selected item of BoxLevel, -1 for none.
    int SelectedLevelItem() const { return boxLevelIndex_; }
    const TimerState& Timer(TimerId timer) const { return timers_[static_cast<int>(timer)]; }
    bool TimerRunning(TimerId timer) const { return Timer(timer).running; }

    void SetText(TextBox box, const std::string& text);  // a number box
    void SetInfo(Message message);
    // True when the box changed, which the table then answers as a click.
    bool SetChecked(CheckBox box, bool checked);
    // Clamps to -1..the last level; true when an item was newly selected,
    // which is a click (clearing the selection is not).
    bool SelectLevelItem(int index);
    void EnableColumns();
    void DisableColumns();
    void StartTimer(TimerId timer);
    void StopTimer(TimerId timer);
    void SetTimerInterval(TimerId timer, std::int32_t milliseconds);

  private:
    TableView* view_;
    std::array<std::string, 6> texts_{};
    Message info_ = Message::LayoutText;
    bool columnsEnabled_ = true;
    std::array<bool, 2> checked_{};
    int boxLevelIndex_ = 0;
    std::array<TimerState, 3> timers_{{{false, 250}, {false, 500}, {true, 750}}};
};

}  // namespace tholex
