#pragma once

// "Review the game": after a game, each of the person's moves with its exact
// value before and after, and the moves where a win or a draw was let go,
// with the columns that kept it, the deciding one first in the summary. The
// positions are proved one at a time, from the last, while the window shows
// its progress; "Stop" leaves the rest unproved.

#include <QDialog>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace tholex {

class Game;
class GameReview;
struct ReviewedMove;

// Whether the game on the board is over and the person played in it.
bool CanReviewGame(const Game& game);

class ReviewWindow final : public QDialog {
    Q_OBJECT

  public:
    // Takes the game's moves now; the game may change afterwards.
    explicit ReviewWindow(const Game& game, QWidget* parent = nullptr);
    ~ReviewWindow() override;

    // Reviews every move left at once (the timer does it one by one).
    void Finish();
    bool Finished() const;
    // Fills the table with these moves and widens the window to its columns
    // (the finished review's moves; a test gives others).
    void ShowMoves(const std::vector<ReviewedMove>& moves);

  private:
    void Step();
    void Stop();
    // The finished (or stopped) review: its moves and its summary.
    void ShowResult();

    std::unique_ptr<GameReview> review_;
    QLabel* summary_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTreeWidget* moves_ = nullptr;
    QPushButton* stop_ = nullptr;
    QTimer* timer_ = nullptr;
};

// Opens a review of the game on the board, when there is one to review.
void OpenReviewWindow(const Game& game, QWidget* parent);

}  // namespace tholex
