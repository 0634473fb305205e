#include "dialogs/SkinsDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "game/Game.h"
#include "platform/Assert.h"
#include "platform/Bitmap.h"
#include "platform/PictureReports.h"
#include "platform/UserPrompts.h"

namespace tholex {

namespace {

constexpr const char* kFailureMessage =
    QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Ne peut charger ni afficher le bitmap");

constexpr int Index(SkinPicture picture) {
    return static_cast<int>(picture);
}

constexpr std::array<SkinPicture, kSkinPictureCount> kDrawOrder = {
    SkinPicture::MachineToken, SkinPicture::PersonToken, SkinPicture::Flash, SkinPicture::Grid};

// A path with a line break cannot be stored as one value of an .ini line:
// it would cut the preset file's line in two and slip in a key of its own.
bool StorablePath(const std::string& path) {
    return path.find_first_of("\r\n") == std::string::npos;
}

// The buttons of the dialog: object name, caption and place. The pickers
// are narrower than their captions in the dialog's face, so they take its
// condensed face at the same size.
// A check box rather than a button: the high-contrast look, chosen for good.
struct ButtonRow {
    const char* name;
    const char* caption;  // UTF-8, the source text of the catalogues
    QRect place;
    bool condensed;
    bool check;
    const char* accessibleName;
    const char* description;
    // What a click does; none for the box, whose click is the person's
    // choice of the look.
    void (SkinsDialog::*operation)() = nullptr;
};

// In the order they are made, which is the tab order.
// clang-format off
constexpr ButtonRow kButtons[] = {
    {"ButtonJJ", QT_TRANSLATE_NOOP("tholex::SkinsDialog", "machine"), {16, 80, 49, 17}, true, false,
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Machine token picture"),
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Chooses the picture of the machine's token"),
     &SkinsDialog::PickMachineToken},
    {"ButtonJR", QT_TRANSLATE_NOOP("tholex::SkinsDialog", "player"), {88, 80, 49, 17}, true, false,
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Player token picture"),
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Chooses the picture of your token"),
     &SkinsDialog::PickPersonToken},
    {"ButtonFlash", QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Flash"), {168, 80, 49, 17}, true, false,
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Flash picture"),
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Chooses the picture drawn over a winning line"),
     &SkinsDialog::PickFlash},
    {"ButtonGrid", QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Grid"), {8, 408, 49, 17}, true, false,
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Grid picture"),
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Chooses the picture of the grid"),
     &SkinsDialog::PickGrid},
    {"CheckContrast", QT_TRANSLATE_NOOP("tholex::SkinsDialog", "high contrast"), {64, 408, 120, 17}, true, true,
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "High contrast"),
     QT_TRANSLATE_NOOP("tholex::SkinsDialog",
                       "Tokens that differ by shape as well as colour, kept at every level")},
    {"Button1", QT_TRANSLATE_NOOP("tholex::SkinsDialog", "OK"), {232, 408, 75, 22}, false, false,
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "OK"),
     QT_TRANSLATE_NOOP("tholex::SkinsDialog", "Starts a new game with these pictures and closes the window"),
     &SkinsDialog::Accept},
};
// clang-format on

}  // namespace

QRect SkinPreviewPlace(SkinPicture picture) {
    switch (picture) {
        case SkinPicture::MachineToken:
            return QRect(8, 8, 0, 0);
        case SkinPicture::PersonToken:
            return QRect(80, 8, 0, 0);
        case SkinPicture::Flash:
            return QRect(162, 8, 0, 0);
        case SkinPicture::Grid:
            break;
    }
    // From (8, 100) to (308, 400), right and bottom edges excluded.
    return QRect(QPoint(8, 100), QPoint(307, 399));
}

SkinsDialog::SkinsDialog(Game& game, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      game_(game),
      prompts_(prompts),
      ownReporter_(prompts),
      reporter_(&ownReporter_) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Skins"));
    setModal(false);
    resize(327, 474);
    move(256, 105);
    // The window's places are in pixels, so its text is sized in pixels too
    // (8 points on a 96 dpi screen): the captions fit their small buttons
    // whatever the screen's resolution.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    std::array<QAbstractButton*, std::size(kButtons)> made{};
    for (std::size_t i = 0; i < made.size(); ++i) {
        const ButtonRow& row = kButtons[i];
        // The one place a caption of the table is set: in the person's language.
        QAbstractButton* button = nullptr;
        if (row.check) {
            button = new QCheckBox(tr(row.caption), this);
        } else {
            button = new QPushButton(tr(row.caption), this);
        }
        button->setObjectName(QString::fromLatin1(row.name));
        button->setAccessibleName(tr(row.accessibleName));
        button->setAccessibleDescription(tr(row.description));
        button->setGeometry(row.place);
        if (row.condensed) {
            QFont condensed = small;
            condensed.setFamilies({QStringLiteral("DejaVu Sans Condensed"), small.family()});
            button->setFont(condensed);
        }
        if (row.check) contrast_ = static_cast<QCheckBox*>(button);
        made[i] = button;
    }
    // What each button does. The buttons are connected after all are made,
    // in the order of the table.
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (kButtons[i].operation != nullptr) {
            connect(made[i], &QAbstractButton::clicked, this, kButtons[i].operation);
        }
    }

    // The person's choice of the high-contrast look; the program's own
    // setting of the box (at each showing) does not count as one.
    THOLEX_ASSERT(contrast_ != nullptr);
    connect(contrast_, &QCheckBox::clicked, this, [this](bool on) {
        game_.SetHighContrast(on);
        update();
    });

    RememberChooserFolders();
}

void SkinsDialog::RememberChooserFolders() {
    // The dialog is created at start-up, so this is the start directory.
    const QString here = QDir::currentPath();
    folders_[Index(SkinPicture::MachineToken)] = here + QStringLiteral("/machine");
    folders_[Index(SkinPicture::PersonToken)] = here + QStringLiteral("/joueur");
    folders_[Index(SkinPicture::Flash)] = here + QStringLiteral("/flash");
    folders_[Index(SkinPicture::Grid)] = here + QStringLiteral("/grille");
}

const std::string& SkinsDialog::PathOf(SkinPicture picture) const {
    return PicturePath(game_.Config(), picture);
}

std::vector<SkinPicture> SkinsDialog::DrawSkinPreview(QPainter& painter) {
    const std::string& startDir = game_.StartFolder();
    if (!startDir.empty()) {
        // A start directory that has gone away leaves the current one; the
        // pictures are then simply looked up there.
        std::error_code ignored;
        std::filesystem::current_path(startDir, ignored);
    }
    std::vector<SkinPicture> failed;
    for (const SkinPicture picture : kDrawOrder) {
        const QString path = QString::fromStdString(PathOf(picture));
        const QRect place = SkinPreviewPlace(picture);
        const bool drawn = picture == SkinPicture::Grid
                               ? DrawTransparentBitmap(painter, place, path)
                               : DrawTransparentBitmap(painter, place.topLeft(), path);
        if (!drawn) failed.push_back(picture);
    }
    return failed;
}

void SkinsDialog::PickMachineToken() {
    Pick(SkinPicture::MachineToken);
}
void SkinsDialog::PickPersonToken() {
    Pick(SkinPicture::PersonToken);
}
void SkinsDialog::PickFlash() {
    Pick(SkinPicture::Flash);
}
void SkinsDialog::PickGrid() {
    Pick(SkinPicture::Grid);
}

void SkinsDialog::Accept() {
    game_.Match().NewGame();
    close();
}

void SkinsDialog::Pick(SkinPicture picture) {
    const QString chosen = prompts_.OpenPictureName(this, folders_[Index(picture)]);
    if (chosen.isEmpty()) return;  // cancelled: nothing changes
    const std::string path = chosen.toStdString();
    if (!StorablePath(path)) {
        prompts_.ShowMessage(this, PictureFailureText(tr(kFailureMessage), chosen));
        return;
    }
    // The choice is in force before the picture is tried, so it stays even
    // when the file cannot be drawn.
    game_.SetPicture(picture, path);
    // The chooser gives a full path: it is tried as it stands, in whatever
    // directory is current.
    if (LoadTransparentBitmap(chosen).has_value()) {
        reporter_->Drew(chosen);
    } else {
        reporter_->Failed(chosen, this);
    }
    update();
}

void SkinsDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const std::vector<SkinPicture> failed = DrawSkinPreview(painter);
    // A rendering of the hidden dialog (a grab) reports nothing.
    if (!isVisible()) return;
    for (const SkinPicture picture : kDrawOrder) {
        const QString path = QString::fromStdString(PathOf(picture));
        if (std::find(failed.begin(), failed.end(), picture) != failed.end()) {
            reporter_->Failed(path, this);
        } else {
            reporter_->Drew(path);
        }
    }
}

void SkinsDialog::showEvent(QShowEvent* event) {
    // The box shows the setting as it is now: a start-up or another window
    // may have changed it since the last showing.
    contrast_->setChecked(game_.Config().HighContrast.value_or(false));
    QDialog::showEvent(event);
}

void SkinsDialog::changeEvent(QEvent* event) {
    // The main window or the settings dialog may have changed the pictures
    // (a level change) while this dialog was open: coming back to it shows
    // the pictures in force.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) update();
    QDialog::changeEvent(event);
}

}  // namespace tholex
