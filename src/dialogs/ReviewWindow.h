#pragma once

// "Review the game": after a game, each of the person's moves with its exact
// value before and after, and the move where a win or a draw was let go,
// with the columns that kept it. The values are proved one move at a time
// while the window shows its progress.

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class QTreeWidget;

namespace tholex {

class Game;
class GameReview;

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

  private:
    void Step();
    void AddRow();

    std::unique_ptr<GameReview> review_;
    QLabel* summary_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTreeWidget* moves_ = nullptr;
    QTimer* timer_ = nullptr;
};

// Opens a review of the game on the board, when there is one to review.
void OpenReviewWindow(const Game& game, QWidget* parent);

}  // namespace tholex
