// The skins dialog driven through its real widgets.

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "Fakes.h"
#include "GameTestPeer.h"
#include "LayoutChecks.h"
#include "dialogs/SkinsDialog.h"
#include "game/Game.h"
#include "search/PositionRecord.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

const QString kFailure = QStringLiteral("Ne peut charger ni afficher le bitmap");

// The box of a broken picture: the message, then the file on a line of its own.
QString FailureOf(const QString& path) {
    return kFailure + QLatin1Char('\n') + path;
}
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);

// A picture of one colour with a white lower-left pixel, so that all but
// that corner (and what the stretch makes of it) is drawn.
QImage Opaque(QSize size, QColor colour) {
    return TwoColourPicture(size, colour, Qt::white);
}

}  // namespace

class SkinsDialogTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString startDir_;
    QString previousDir_;
    RecordingTableView view_;
    std::unique_ptr<Game> game_;
    FakePrompts prompts_;
    std::unique_ptr<SkinsDialog> dialog_;

    QString Save(const QString& name, const QImage& image) {
        return SaveBmp(*folder_, name, image);
    }

    QPushButton* Button(const char* name) {
        auto* button = dialog_->findChild<QPushButton*>(QString::fromLatin1(name));
        if (button == nullptr) qFatal("no button %s", name);
        return button;
    }

    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    // The dialog as it stands, one pixel per client pixel.
    QImage Shot() { return dialog_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The preview without the buttons, whose look follows focus and hover.
    QImage Preview() {
        const QImage shot = Shot();
        QImage preview(327, 80 + 301, QImage::Format_RGB32);
        QPainter painter(&preview);
        painter.drawImage(QPoint(0, 0), shot.copy(0, 0, 327, 80));
        painter.drawImage(QPoint(0, 80), shot.copy(0, 100, 327, 301));
        return preview;
    }

    // A spot of the client area where nothing is ever drawn.
    static QColor Background(const QImage& shot) { return shot.pixelColor(318, 200); }

    void ShowAndSettle() {
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
        Settle();
    }

    // Lets the pending paints and the messages queued behind them run.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Four drawable pictures in force, so that only what a test breaks fails.
    void GoodPictures() {
        game_->SetPicture(tholex::Picture::MachineToken,
                          Save("m.bmp", Opaque({20, 20}, kRed)).toStdString());
        game_->SetPicture(tholex::Picture::PersonToken,
                          Save("p.bmp", Opaque({20, 20}, kBlue)).toStdString());
        game_->SetPicture(tholex::Picture::Flash,
                          Save("f.bmp", Opaque({20, 20}, kGreen)).toStdString());
        game_->SetPicture(tholex::Picture::Grid,
                          Save("g.bmp", Opaque({30, 30}, kBlue)).toStdString());
    }

  private slots:
    void init() {
        previousDir_ = QDir::currentPath();
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        startDir_ = QDir(folder_->path()).canonicalPath();
        QVERIFY(QDir::setCurrent(startDir_));
        view_ = RecordingTableView{};
        game_ = std::make_unique<Game>(&view_);
        tholex::GameTestPeer::StartFolder(*game_) = startDir_.toStdString();
        prompts_ = FakePrompts{};
        dialog_ = std::make_unique<SkinsDialog>(*game_, prompts_);
    }

    void cleanup() {
        dialog_.reset();
        game_.reset();
        QDir::setCurrent(previousDir_);
        folder_.reset();
    }

    void windowAndButtons() {
        QCOMPARE(dialog_->objectName(), QStringLiteral("Form3"));
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("Skins"));
        QCOMPARE(dialog_->size(), QSize(327, 474));
        QVERIFY(!dialog_->isModal());
        QVERIFY(!dialog_->isVisible());  // created hidden
        struct Row {
            const char* name;
            const char* caption;
            QRect geometry;
        };
        const Row rows[] = {
            {"ButtonJJ", "machine", {16, 80, 49, 17}},   {"ButtonJR", "player", {88, 80, 49, 17}},
            {"ButtonFlash", "Flash", {168, 80, 49, 17}}, {"ButtonGrid", "Grid", {8, 408, 49, 17}},
            {"Button1", "OK", {232, 408, 75, 22}},
        };
        for (const Row& row : rows) {
            QPushButton* button = Button(row.name);
            QVERIFY2(button->text() == QString::fromLatin1(row.caption), row.name);
            QVERIFY2(button->geometry() == row.geometry, row.name);
        }
    }

    // Every button inside the dialog, none covering another, every caption
    // readable at its font.
    void buttonsFitTheirPlaces() {
        GoodPictures();
        ShowAndSettle();
        const QStringList faults = LayoutFaults(*dialog_);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each button asks its own chooser, opening in the folder of creation,
    // and puts the answer into its own picture path at once; the preview
    // then shows the picture at its place.
    void pickTakesEffectAtOnce() {
        GoodPictures();
        // The choosers keep the folder of creation when the current one moves.
        QVERIFY(QDir().mkdir(startDir_ + "/elsewhere"));
        QVERIFY(QDir::setCurrent(startDir_ + "/elsewhere"));
        struct Row {
            const char* button;
            const char* folder;
            std::string ConfigState::*path;
            QPoint drawnAt;  // a pixel the new picture covers
        };
        const Row rows[] = {
            {"ButtonJJ", "/machine", &ConfigState::MachineTokenPicture, {8, 8}},
            {"ButtonJR", "/joueur", &ConfigState::PlayerTokenPicture, {80, 8}},
            {"ButtonFlash", "/flash", &ConfigState::FlashPicture, {162, 8}},
            {"ButtonGrid", "/grille", &ConfigState::GridPicture, {8, 100}},
        };
        const QColor chosenColour(255, 128, 0);
        for (const Row& row : rows) {
            const QString chosen =
                Save(QString::fromLatin1(row.button) + ".bmp", Opaque({40, 40}, chosenColour));
            const ConfigState before = game_->Config();
            prompts_.pictureAnswers = {chosen};
            Click(row.button);
            QVERIFY2(prompts_.pictureFolders.last() == startDir_ + row.folder, row.button);
            QVERIFY2(game_->Config().*row.path == chosen.toStdString(), row.button);
            ConfigState expected = before;
            expected.*row.path = chosen.toStdString();
            QVERIFY2(game_->Config().MachineTokenPicture == expected.MachineTokenPicture &&
                         game_->Config().PlayerTokenPicture == expected.PlayerTokenPicture &&
                         game_->Config().FlashPicture == expected.FlashPicture &&
                         game_->Config().GridPicture == expected.GridPicture,
                     row.button);
            QVERIFY2(Shot().pixelColor(row.drawnAt) == chosenColour, row.button);
        }
        QCOMPARE(prompts_.messages, QStringList());
    }

    void cancellingGridKeepsPictureAndPreview() {
        GoodPictures();
        const std::string grid = game_->Config().GridPicture;
        ShowAndSettle();
        const QImage before = Preview();
        prompts_.pictureAnswers = {QString()};
        Click("ButtonGrid");
        Settle();
        QCOMPARE(prompts_.pictureFolders.size(), 1);
        QCOMPARE(game_->Config().GridPicture, grid);
        QCOMPARE(Preview(), before);
        QCOMPARE(prompts_.messages, QStringList());
    }

    // A JPEG for "machine": the path is in force, the pick says it cannot be
    // drawn, and nothing says it again (repaints, a new showing, the same
    // pick) until another path fails or the picture once drew.
    void failingPickIsToldOnceUntilThePathChanges() {
        GoodPictures();
        const QString jpeg = folder_->filePath("photo.jpg");
        if (!Opaque({20, 20}, kGreen).save(jpeg, "JPEG")) {
            QFile file(jpeg);  // no JPEG writer: the start of a JPEG stream will do
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
        }
        ShowAndSettle();
        QCOMPARE(prompts_.messages, QStringList());

        prompts_.pictureAnswers = {jpeg};
        Click("ButtonJJ");
        Settle();
        QCOMPARE(game_->Config().MachineTokenPicture, jpeg.toStdString());
        QCOMPARE(prompts_.messages, QStringList{FailureOf(jpeg)});

        for (int i = 0; i < 3; ++i) {
            dialog_->repaint();
            Settle();
        }
        const QImage shot = Shot();
        Settle();
        QCOMPARE(prompts_.messages.size(), 1);
        // The failed token leaves the background; the others are drawn.
        QCOMPARE(shot.pixelColor(10, 10), Background(shot));
        QCOMPARE(shot.pixelColor(82, 10), kBlue);

        dialog_->hide();
        ShowAndSettle();
        dialog_->repaint();
        Settle();
        prompts_.pictureAnswers = {jpeg};
        Click("ButtonJJ");
        Settle();
        QCOMPARE(prompts_.messages.size(), 1);

        // Another failing path is news.
        const QString other = folder_->filePath("other.jpg");
        QVERIFY(QFile::copy(jpeg, other));
        prompts_.pictureAnswers = {other};
        Click("ButtonJJ");
        Settle();
        QCOMPARE(prompts_.messages.size(), 2);
        QCOMPARE(prompts_.messages.last(), FailureOf(other));
    }

    // Pictures that fail when the dialog is shown: one message each, the
    // others still drawn, nothing while the dialog is hidden.
    void failingPicturesAtShowing() {
        GoodPictures();
        game_->SetPicture(tholex::Picture::MachineToken, "absent.bmp");
        QFile junk(folder_->filePath("junk.bmp"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("BM this is no picture");
        junk.close();
        game_->SetPicture(tholex::Picture::Grid, junk.fileName().toStdString());

        Shot();  // drawing the hidden dialog
        Settle();
        QCOMPARE(prompts_.messages, QStringList());

        ShowAndSettle();
        QCOMPARE(prompts_.messages.size(), 2);
        for (const QString& message : prompts_.messages) {
            QVERIFY2(message == FailureOf(QStringLiteral("absent.bmp")) ||
                         message == FailureOf(junk.fileName()),
                     qPrintable(message));
        }
        QVERIFY(prompts_.messages[0] != prompts_.messages[1]);
        const QImage shot = Shot();
        QCOMPARE(shot.pixelColor(82, 10), kBlue);
        QCOMPARE(shot.pixelColor(164, 10), kGreen);
        QCOMPARE(shot.pixelColor(10, 10), Background(shot));
        QCOMPARE(shot.pixelColor(100, 200), Background(shot));
    }

    void gridFillsPreviewRectangle() {
        GoodPictures();
        const QSize sizes[] = {{2, 2}, {72, 72}, {299, 301}, {640, 123}};
        for (const QSize size : sizes) {
            const QByteArray what =
                QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            game_->SetPicture(tholex::Picture::Grid,
                              Save("grid.bmp", Opaque(size, kRed)).toStdString());
            const QImage shot = Shot();
            const QColor ground = Background(shot);
            // Corners inside (away from the transparent lower-left pixel).
            for (const QPoint inside : {QPoint(8, 100), QPoint(307, 100), QPoint(307, 399)}) {
                QVERIFY2(shot.pixelColor(inside) == kRed, what.constData());
            }
            for (const QPoint outside :
                 {QPoint(7, 100), QPoint(308, 100), QPoint(307, 99), QPoint(307, 400)}) {
                QVERIFY2(shot.pixelColor(outside) == ground, what.constData());
            }
        }
    }

    // The colour of the lower-left pixel is transparent wherever it occurs;
    // other colours, white among them, are drawn.
    void tokenTransparentByLowerLeftPixel() {
        GoodPictures();
        struct Row {
            const char* what;
            QColor ground;  // fills the picture, lower-left pixel included
            QColor body;    // a square in the middle
        };
        const Row rows[] = {{"white ground", Qt::white, kBlue}, {"red ground", kRed, Qt::white}};
        for (const Row& row : rows) {
            QImage token(40, 40, QImage::Format_RGB32);
            token.fill(row.ground);
            for (int y = 10; y < 30; ++y) {
                for (int x = 10; x < 30; ++x) token.setPixelColor(x, y, row.body);
            }
            // A spot of the ground colour inside the body, cut off from the edge.
            token.setPixelColor(20, 20, row.ground);
            game_->SetPicture(tholex::Picture::MachineToken,
                              Save("token.bmp", token).toStdString());
            const QImage shot = Shot();
            const QColor background = Background(shot);
            QVERIFY(background != row.ground && background != row.body);
            QVERIFY2(shot.pixelColor(8 + 2, 8 + 2) == background, row.what);
            QVERIFY2(shot.pixelColor(8 + 39, 8 + 39) == background, row.what);
            QVERIFY2(shot.pixelColor(8 + 20, 8 + 20) == background, row.what);
            QVERIFY2(shot.pixelColor(8 + 12, 8 + 12) == row.body, row.what);
        }
    }

    // Bare picture names are found in the start directory, which the preview
    // makes current again.
    void previewMakesStartDirCurrent() {
        GoodPictures();
        Save("trame.bmp", Opaque({10, 10}, kRed));
        game_->SetPicture(tholex::Picture::Grid, "trame.bmp");
        QVERIFY(QDir().mkdir(startDir_ + "/elsewhere"));
        QVERIFY(QDir::setCurrent(startDir_ + "/elsewhere"));
        QCOMPARE(Shot().pixelColor(8, 100), kRed);
        QCOMPARE(QDir::currentPath(), startDir_);
    }

    // "OK" starts a new game, drawn with the pictures just picked, and hides
    // the dialog.
    void okStartsNewGameWithNewPictures() {
        GoodPictures();
        ShowAndSettle();
        const QString flash = Save("newflash.bmp", Opaque({20, 20}, kRed));
        const QString grid = Save("newgrid.bmp", Opaque({20, 20}, kRed));
        prompts_.pictureAnswers = {flash, grid};
        Click("ButtonFlash");
        Click("ButtonGrid");
        tholex::GameTestPeer::State(*game_).Board = EmptyPosition();
        tholex::GameTestPeer::State(*game_).Board.cells[CellIndex(5, 3)] = kPersonToken;
        view_ = RecordingTableView{};

        Click("Button1");
        QVERIFY(!dialog_->isVisible());
        QVERIFY(view_.erased >= 1);
        QVERIFY(!view_.grids.empty());
        QCOMPARE(view_.grids.back(), grid.toStdString());
        QCOMPARE(game_->Match().State().Board.cells[CellIndex(5, 3)], kEmpty);  // a fresh board

        // The next winning line is flashed with the new picture.
        PositionRecord line = EmptyPosition();
        for (int column = 0; column < 4; ++column) line.cells[CellIndex(5, column)] = kPersonToken;
        QCOMPARE(GameTestPeer::FindWinner(*game_, line), kPersonToken);
        QVERIFY(!view_.flashes.empty());
        QCOMPARE(view_.flashes.back(), flash.toStdString());
        QCOMPARE(prompts_.messages, QStringList());
    }

    // A file name with a line break cannot be kept in a preset file line: the
    // pick is refused with the failure message and nothing changes.
    void pathWithLineBreakIsRefused() {
        GoodPictures();
        const ConfigState before = game_->Config();
        prompts_.pictureAnswers = {startDir_ + "/two\nlines.bmp"};
        Click("ButtonFlash");
        QCOMPARE(game_->Config().FlashPicture, before.FlashPicture);
        QCOMPARE(prompts_.messages, QStringList{FailureOf(startDir_ + "/two\nlines.bmp")});
    }
};

QTEST_MAIN(SkinsDialogTest)
#include "SkinsDialogTest.moc"
