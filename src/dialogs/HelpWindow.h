#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace tholex {

class Game;
class UserPrompts;

// The help: the rules, the keys, what the levels and the two experience
// counts mean, how the machine learns, and the person's results against
// each level with a button that clears them. Modeless, created once and
// hidden when closed; it shows the results as they stand whenever it is
// shown.
class HelpWindow final : public QDialog {
    Q_OBJECT

  public:
    // The game and the prompts must outlive the window.
    HelpWindow(Game& game, UserPrompts& prompts, QWidget* parent = nullptr);

    // Writes the results as the table holds them.
    void ShowResults();
    // The reset button: asks first (No is the default), then clears the
    // results, in the file too.
    void ResetResults();
    // The table's game or results changed: while shown, the results and the
    // review button follow at once, as a game may end with the help open.
    void GameChanged();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Game& game_;
    UserPrompts& prompts_;
    QTextBrowser* text_ = nullptr;
    QLabel* results_ = nullptr;
    QPushButton* review_ = nullptr;  // enabled after a game the person played
};

}  // namespace tholex
