#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Messages.h"
#include "learning/ExperienceBase.h"
#include "search/PositionRecord.h"

namespace tholex {

// The text boxes of the table.
enum class TextBox : std::uint8_t {
    Info,      // the status line
    Ordi,      // machine score
    Joueur,    // person score
    Scorecli,  // trainer score
    Vecu,      // machine experience count
    Vecu2,     // trainer experience count
};

enum class CheckBox : std::uint8_t { Autoraz, Autoformation };

// The three timers of the window, by what their tick does (object names
// "Timer1", "Timer2", "Timer3").
enum class TimerId : std::uint8_t { TrainerMove, MachineMove, AutoReset };

enum class Dialog : std::uint8_t { Settings, Skins, About };

// Who dropped a token: the person, the machine, or the trainer playing the
// person's side.
enum class Mover : std::uint8_t { Person, Machine, Trainer };

// What the table does with an experience file while it reports progress.
enum class ExperienceWork : std::uint8_t { Loading, Saving };

// A timer as the table sets it. A running timer with an interval of zero or
// less never ticks (a stored temporisation of 0 must not spin the loop).
struct TimerState {
    bool running = false;
    std::int32_t interval = 0;  // milliseconds
    bool operator==(const TimerState&) const = default;
};

// A file that could not be saved or loaded, and why ("read-only", ...). A
// warning tells of a file that is fine so far (a base close to the most this
// machine can load); nothing failed.
struct FileProblem {
    std::string path;
    std::string reason;
    bool warning = false;
    bool operator==(const FileProblem&) const = default;
};

// What the table shows and what it asks of the window. The table holds the
// state of every control (texts, check boxes, level, column buttons, timers)
// and tells the view each real change, so a view only renders; the window
// implements it, the tests record it, the training tool ignores it.
class TableView {
  public:
    virtual ~TableView() = default;

    // A number box (scores, experience counts) shows its number as text.
    virtual void ShowText(TextBox box, const std::string& text) = 0;
    // The status line shows one of the table's messages. A window shows it
    // in the person's language; a view that does not translate gets the
    // table's own text through ShowText.
    virtual void ShowInfo(Message message) {
        ShowText(TextBox::Info, std::string(TextOf(message)));
    }
    virtual void ColumnsEnabledChanged(bool enabled) = 0;
    virtual void CheckBoxChanged(CheckBox box, bool checked) = 0;
    virtual void LevelIndexChanged(int index) = 0;  // -1: no item selected
    virtual void TimerChanged(TimerId timer, const TimerState& state) = 0;

    // Fills the board area, (8, 8) to (client width - 100, client height),
    // with the button-face colour.
    virtual void EraseBoardArea() = 0;
    virtual void DrawGrid(const std::string& gridPicture) = 0;
    // Shows the marker of the column (hides the others), then the token.
    virtual void DrawToken(char token, int row, int column, const std::string& picture) = 0;
    virtual void DrawTokens(const PositionRecord& board, const std::string& machinePicture,
                            const std::string& playerPicture) = 0;
    virtual void FlashLine(int r1, int c1, int r2, int c2, const std::string& flashPicture) = 0;
    // A move of who has just dropped its token at (row, column); told after
    // DrawToken, so that a view can say who played where.
    virtual void TokenPlayed(Mover who, int row, int column) {
        (void)who;
        (void)row;
        (void)column;
    }

    // Shows the marker of the column only, -1 for none (a take-back puts the
    // marker back where it was).
    virtual void ShowColumnMarker(int column) { (void)column; }
    // Shows the hint over the column, -1 to take it away.
    virtual void ShowHint(int column) { (void)column; }

    // Shows another window without blocking.
    virtual void ShowDialog(Dialog dialog) = 0;

    // The files an operation could not save or load, told once at its end
    // (the quit, the end of autoplay, a settings command).
    virtual void ReportFileProblems(const std::vector<FileProblem>& problems) { (void)problems; }

    // Where the table reports how far loading or saving an experience file
    // has come, on its own thread, for the operation it starts next; none:
    // nowhere. The observer stays the view's.
    virtual ProgressObserver* ExperienceProgress(ExperienceWork work) {
        (void)work;
        return nullptr;
    }
};

// A view that shows nothing, for tools that run the table without a window.
class NullTableView : public TableView {
  public:
    void ShowText(TextBox, const std::string&) override {}
    void ColumnsEnabledChanged(bool) override {}
    void CheckBoxChanged(CheckBox, bool) override {}
    void LevelIndexChanged(int) override {}
    void TimerChanged(TimerId, const TimerState&) override {}
    void EraseBoardArea() override {}
    void DrawGrid(const std::string&) override {}
    void DrawToken(char, int, int, const std::string&) override {}
    void DrawTokens(const PositionRecord&, const std::string&, const std::string&) override {}
    void FlashLine(int, int, int, int, const std::string&) override {}
    void ShowDialog(Dialog) override {}
};

}  // namespace tholex
