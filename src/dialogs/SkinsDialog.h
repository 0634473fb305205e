#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QPainter;
class QPushButton;

#include "config/Config.h"
#include "platform/PictureReports.h"

namespace tholex {

class Game;
class UserPrompts;

// The four pictures of a skin, in the order the preview draws them.
using SkinPicture = Picture;

inline constexpr int kSkinPictureCount = 4;

// Where a picture goes in the preview: at its own size with its top-left
// corner at a point, or (the grid) stretched into a rectangle.
QRect SkinPreviewPlace(SkinPicture picture);

// The skins dialog: four buttons each pick one picture of the skin, a check
// box chooses the high-contrast look for every level, the
// preview shows the four pictures in force, "OK" starts a new game and
// hides the dialog. Modeless; created once and hidden when closed.
//
// A pick takes effect at once: the chosen path goes into the configuration
// even when the file cannot be drawn. A picture that cannot be drawn is
// reported through the picture reporter, which the main window shares: one
// box for one failing path, told again only for another path or after the
// picture once drew; the repaints in between (which the message box itself
// causes) draw the dialog's background in its place.
class SkinsDialog final : public QDialog {
    Q_OBJECT

  public:
    // Records the current directory for the four pickers' first folders;
    // game and prompts must outlive the dialog.
    SkinsDialog(Game& game, UserPrompts& prompts, QWidget* parent = nullptr);

    // Makes the start directory current (so that bare picture names resolve
    // there), then draws the four pictures in order, the grid last, through
    // the painter. Returns the pictures that could not be drawn; their places
    // keep what the painter held there.
    std::vector<SkinPicture> DrawSkinPreview(QPainter& painter);

    // Reports through the given reporter (the main window's) in place of the
    // dialog's own; it must outlive the dialog.
    void UsePictureReporter(PictureReporter& reporter) { reporter_ = &reporter; }

    // The handlers of the five buttons.
    void PickMachineToken();
    void PickPersonToken();
    void PickFlash();
    void PickGrid();
    void Accept();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void RememberChooserFolders();
    void Pick(SkinPicture picture);
    const std::string& PathOf(SkinPicture picture) const;

    Game& game_;
    UserPrompts& prompts_;
    std::array<QString, kSkinPictureCount> folders_;
    PictureReporter ownReporter_;
    PictureReporter* reporter_;
    QCheckBox* contrast_ = nullptr;
};

}  // namespace tholex
