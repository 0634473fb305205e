#pragma once

// Helpers shared by the table and configuration tests: a view that records
// what the table asks of the window, a fresh temporary working folder, board
// fixtures and a side whose choices follow a script.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BoardRows.h"
#include "GameTestPeer.h"
#include "TempFolder.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/TableView.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "search/PositionRecord.h"

namespace tholex::testing {

inline const char* DialogName(Dialog dialog) {
    switch (dialog) {
        case Dialog::Settings:
            return "Settings";
        case Dialog::Skins:
            return "Skins";
        case Dialog::About:
            return "About";
    }
    return "?";
}

// Records every drawing and dialog call as one line of text, in order, and
// the last state told of each control.
class RecordingView final : public TableView {
  public:
    std::vector<std::string> events;
    std::vector<std::array<int, 4>> flashes;
    std::vector<std::string> flashPictures;

    void ShowText(TextBox, const std::string&) override { ++textChanges; }
    void ColumnsEnabledChanged(bool enabled) override {
        events.push_back(enabled ? "enable" : "disable");
    }
    void CheckBoxChanged(CheckBox box, bool checked) override {
        events.push_back(std::string(box == CheckBox::Autoraz ? "autoraz " : "autoformation ") +
                         (checked ? "on" : "off"));
    }
    void LevelIndexChanged(int index) override {
        events.push_back("level " + std::to_string(index));
    }
    void TimerChanged(TimerId timer, const TimerState& state) override {
        ++timerChanges;
        timerStates.emplace_back(timer, state);
    }
    void ShowColumnMarker(int column) override {
        events.push_back("marker " + std::to_string(column));
    }
    void ShowHint(int column) override { events.push_back("hint " + std::to_string(column)); }
    void ReportFileProblems(const std::vector<FileProblem>& problems) override {
        for (const FileProblem& p : problems) events.push_back("problem " + p.path);
    }
    void EraseBoardArea() override { events.push_back("erase"); }
    void DrawGrid(const std::string& picture) override { events.push_back("grid " + picture); }
    void DrawToken(char token, int row, int column, const std::string& picture) override {
        events.push_back(std::string("token ") + token + " " + std::to_string(row) + " " +
                         std::to_string(column) + " " + picture);
    }
    void DrawTokens(const PositionRecord&, const std::string& machinePicture,
                    const std::string& playerPicture) override {
        events.push_back("tokens " + machinePicture + " " + playerPicture);
    }
    void FlashLine(int r1, int c1, int r2, int c2, const std::string& picture) override {
        flashes.push_back({r1, c1, r2, c2});
        flashPictures.push_back(picture);
    }
    void ShowDialog(Dialog dialog) override {
        events.push_back(std::string("dialog ") + DialogName(dialog));
    }

    int Count(std::string_view prefix) const {
        int n = 0;
        for (const std::string& e : events) {
            if (e.rfind(prefix, 0) == 0) ++n;
        }
        return n;
    }
    void Clear() {
        events.clear();
        flashes.clear();
        flashPictures.clear();
        textChanges = 0;
        timerChanges = 0;
        timerStates.clear();
    }

    // The first state told of the timer since the last Clear, if any.
    std::optional<TimerState> FirstTimerState(TimerId timer) const {
        for (const auto& [id, state] : timerStates) {
            if (id == timer) return state;
        }
        return std::nullopt;
    }
    std::vector<std::pair<TimerId, TimerState>> timerStates;

    int textChanges = 0;
    int timerChanges = 0;
};

// Runs each test in a fresh temporary folder made current, and removes it.
class TempFolderTest : public ::testing::Test {
  protected:
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::string Path(std::string_view relative) const { return folder_.File(relative); }

    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        WriteAllCreatingFolders(path, text);
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    static std::uintmax_t Size(const std::string& path) { return std::filesystem::file_size(path); }

  private:
    CurrentTempFolder folder_{"table"};
};

// A full board without any line of four.
inline constexpr std::array<std::string_view, kRows> kDrawnRows = {
    "OO##OO#", "##OO##O", "OO##OO#", "##OO##O", "OO##OO#", "##OO##O",
};

// The cells with the two tokens exchanged, as learning stores an opponent's
// move.
inline std::array<char, kCells> Exchanged(std::array<char, kCells> cells) {
    for (char& ch : cells) {
        if (ch == kMachineToken) {
            ch = kPersonToken;
        } else if (ch == kPersonToken) {
            ch = kMachineToken;
        }
    }
    return cells;
}

// A game as a sequence of moves, each a token and a column: "#3 O3 #4".
using Script = std::vector<std::pair<char, int>>;

// The board after the first n moves of the script.
inline PositionRecord PositionAfter(const Script& script, std::size_t n) {
    PositionRecord board = ZeroRecord();
    ClearBoard(board);
    for (std::size_t i = 0; i < n; ++i) {
        const int row = DropRow(board, script[i].second);
        board.cells[CellIndex(row, script[i].second)] = script[i].first;
    }
    board.column = 0;
    return board;
}

// Makes the side play its moves of the script: one experience entry for each
// position the side meets, and settings under which its choice is that
// entry's column with no tactic and no improvisation.
inline void FollowScript(LearningPlayer& side, const Script& script) {
    side.parameters.filtrechoix = 1;
    side.parameters.improvisation = -1;
    side.parameters.massacre = 0;
    side.parameters.anti_enemi_lines = 0;
    side.parameters.antiperdant = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i].first != side.own_token) continue;
        PositionRecord entry = PositionAfter(script, i);
        entry.column = script[i].second;
        entry.plays = 1;
        entry.wins = 1;
        side.experience.Append(entry);
    }
}

// A table as start-up leaves it for a game between the person and the
// machine, without reading any file: both sides initialised, the person
// always starting.
inline void PrepareTable(Game& game) {
    InitPlayer(GameTestPeer::Side(game, SideId::Trainer), kPersonToken, kMachineToken, "new.npc");
    InitPlayer(GameTestPeer::Side(game, SideId::Machine), kMachineToken, kPersonToken, "new.npm");
    game.SetWhoStarts(0);
    game.SetTemporisation(250);
    GameTestPeer::Random(game).Seed(12345);
}

}  // namespace tholex::testing
