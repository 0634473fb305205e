#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "app/BoardPainter.h"
#include "app/MainWindowControls.h"
#include "game/TableView.h"
#include "platform/Assert.h"
#include "platform/PictureReports.h"

class QButtonGroup;
class QCheckBox;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tholex {

class HelpWindow;

class BoardAccessibility;
class Game;
class ProgressWindow;
class UserPrompts;

// The main window Form1, the game table. It renders the table's state and
// forwards the person's actions to the Game, which it serves as TableView.
// The board is drawn into an off-screen surface that the window shows, so a
// flash stays on screen until the window system asks for a repaint.
class MainWindow final : public QWidget, public TableView {
    Q_OBJECT

  public:
    // Called once the program is to end (after "&Quit" or the closing of the
    // window); the default ends the application's event loop with code 0.
    using EndProgram = std::function<void()>;

    // Builds the controls, becomes the game's view and runs its creation
    // handler (Start), which may already draw a first token. The game
    // and the prompts outlive the window.
    MainWindow(Game& game, UserPrompts& prompts, EndProgram endProgram = {},
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The settings dialog, the skins dialog and the About box, created after
    // this window; ShowDialog shows them. Null entries show nothing.
    void SetDialogs(QWidget* settings, QWidget* skins, QWidget* about);
    // The help window that F1 shows; null shows nothing.
    void SetHelpWindow(HelpWindow* help) { help_ = help; }

    // The column of the board's cursor, 0..6: the lit column button, where
    // Space drops a token.
    int CursorColumn() const { return cursor_; }

    // The one teller of failing pictures, which the skins dialog shares.
    PictureReporter& PictureReports() { return pictures_; }

    // The drawing surface of the client area, as the window shows it.
    const QImage& BoardSurface() const { return painter_.Surface(); }

    // --- TableView ---
    void ShowText(TextBox box, const std::string& text) override;
    void ShowInfo(Message message) override;  // in the person's language
    void ColumnsEnabledChanged(bool enabled) override;
    void CheckBoxChanged(CheckBox box, bool checked) override;
    void LevelIndexChanged(int index) override;
    void TimerChanged(TimerId timer, const TimerState& state) override;
    void EraseBoardArea() override;
    void DrawGrid(const std::string& gridPicture) override;
    void DrawToken(char token, int row, int column, const std::string& picture) override;
    void TokenPlayed(Mover who, int row, int column) override;
    void DrawTokens(const PositionRecord& board, const std::string& machinePicture,
                    const std::string& playerPicture) override;
    void FlashLine(int r1, int c1, int r2, int c2, const std::string& flashPicture) override;
    void ShowDialog(Dialog dialog) override;
    ProgressObserver* ExperienceProgress(ExperienceWork work) override;
    void ShowColumnMarker(int column) override;
    void ShowHint(int column) override;
    // One box for all the files, and the same lines on stderr; nothing when
    // the list is empty. While the run ends on a signal, stderr only: no one
    // may be there to answer.
    void ReportFileProblems(const std::vector<FileProblem>& problems) override;

    // A signal asks the program to end (SIGTERM at a log-out, SIGHUP, ...):
    // the run ends as by "&Quit", with what fails told on stderr.
    void QuitOnSignal(int signal);
    // While the table is in the middle of a step that shows its progress.
    bool InOperation() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A click on a column of the board presses that column's button.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // --- Layout: the control table (MainWindowLayout.cpp) ---
    void BuildControls();
    void MakeControls();
    // The control made for the row, as the type its kind makes.
    template <class T>
    T* ControlAs(Control control) const {
        T* typed = qobject_cast<T*>(controls_[IndexOf(control)]);
        THOLEX_ASSERT(typed != nullptr);
        return typed;
    }

    // --- Wiring: what each control does (MainWindowWiring.cpp) ---
    void ConnectControls();
    std::function<void()> OperationOf(Control control);
    // The operation as a click or tick runs it: never after the run's end or
    // inside a step that shows progress, with the boxes and the focus after.
    std::function<void()> Guarded(Control control, std::function<void()> operation);
    void MirrorGameState();
    void ShowStatus(const QString& text);

    // The end of the run, by "&Quit" (quit = true) or by closing the window.
    void EndRun(bool quit);
    void SyncCheckBoxes();
    // --- Keys (MainWindowKeys.cpp) ---
    // The keys that act on the board whatever has the focus, the keys 1 to
    // 7 among them, which press the column buttons.
    void ConnectBoardKeys();
    // Runs the board's key; false when the key is none of them.
    bool BoardKey(const QKeyEvent& event);
    void MoveCursor(int step);
    void DropAtCursor();
    void NewGameByKey();
    void TakeBack();
    void Hint();
    void ShowHelp();
    // Clicks the button when it is enabled.
    void Press(Control button);
    // The focus goes back to the board: to the cursor's column button.
    void FocusBoard();
    void ShowCursor();
    void ShowMarkers();

    Game& game_;
    UserPrompts& prompts_;
    EndProgram endProgram_;
    PictureReporter pictures_;
    BoardPainter painter_;
    // The board's column the left button went down on, -1 for none: a press
    // and a release in the same column make a click.
    int pressedColumn_ = -1;
    // Set once the run ends: no tick, repaint or click reaches the table
    // after that.
    bool ended_ = false;
    // Set while the run ends on a signal: failures go to stderr, no box.
    bool endingOnSignal_ = false;
    bool watchingExposure_ = false;

    // Every control of the table, by Control.
    std::array<QObject*, kControlCount> controls_{};
    std::array<QPushButton*, 7> columns_{};
    std::array<QLabel*, 7> markers_{};
    std::array<QTimer*, 3> timers_{};
    QCheckBox* autoformation_ = nullptr;
    QCheckBox* autoraz_ = nullptr;
    QButtonGroup* levelItems_ = nullptr;
    std::array<QLineEdit*, 5> numbers_{};  // ordi, joueur, scorecli, vecu, vecu2
    QPlainTextEdit* info_ = nullptr;
    std::array<QWidget*, 3> dialogs_{};
    // Shows the loading and saving of big experience files.
    ProgressWindow* progress_ = nullptr;
    HelpWindow* help_ = nullptr;
    // Tells the help window, while it is shown, that the game changed.
    void HelpFollowsGame();
    // What a screen reader finds on the board and hears of each move.
    BoardAccessibility* accessible_ = nullptr;
    int cursor_ = 3;  // the middle column
    QPixmap markerPicture_;
    QPixmap hintPicture_;
};

}  // namespace tholex
