#include "game/TableControls.h"

#include "config/Config.h"
#include "platform/Assert.h"

namespace tholex {

TableControls::TableControls(TableView* view) : view_(view) {
    // The controls as the main window's layout creates them.
    texts_[static_cast<int>(TextBox::Info)] = TextOf(Message::LayoutText);
    texts_[static_cast<int>(TextBox::Ordi)] = "0";
    texts_[static_cast<int>(TextBox::Joueur)] = "0";
    texts_[static_cast<int>(TextBox::Scorecli)] = "0";
}

void TableControls::SetText(TextBox box, const std::string& text) {
    THOLEX_ASSERT(box != TextBox::Info);  // the status line shows messages
    std::string& current = texts_[static_cast<int>(box)];
    if (current == text) return;
    current = text;
    view_->ShowText(box, current);
}

void TableControls::SetInfo(Message message) {
    if (info_ == message) return;
    info_ = message;
    texts_[static_cast<int>(TextBox::Info)] = TextOf(message);
    view_->ShowInfo(message);
}

bool TableControls::SetChecked(CheckBox box, bool checked) {
    bool& current = checked_[static_cast<int>(box)];
    if (current == checked) return false;
    current = checked;
    view_->CheckBoxChanged(box, checked);
    return true;
}

bool TableControls::SelectLevelItem(int index) {
    // The radio group bounds what it is given: above the last item selects
    // the last one, below -1 means no selection.
    index = LevelItemFor(kLevels, index);
    if (index == boxLevelIndex_) return false;
    boxLevelIndex_ = index;
    view_->LevelIndexChanged(index);
    return index >= 0;
}

void TableControls::EnableColumns() {
    if (columnsEnabled_) return;
    columnsEnabled_ = true;
    view_->ColumnsEnabledChanged(true);
}

void TableControls::DisableColumns() {
    if (!columnsEnabled_) return;
    columnsEnabled_ = false;
    view_->ColumnsEnabledChanged(false);
}

void TableControls::StartTimer(TimerId timer) {
    TimerState& t = timers_[static_cast<int>(timer)];
    if (t.running) return;
    t.running = true;
    view_->TimerChanged(timer, t);
}

void TableControls::StopTimer(TimerId timer) {
    TimerState& t = timers_[static_cast<int>(timer)];
    if (!t.running) return;
    t.running = false;
    view_->TimerChanged(timer, t);
}

void TableControls::SetTimerInterval(TimerId timer, std::int32_t milliseconds) {
    TimerState& t = timers_[static_cast<int>(timer)];
    if (t.interval == milliseconds) return;
    t.interval = milliseconds;
    view_->TimerChanged(timer, t);
}

}  // namespace tholex
