// The About box driven through its real widgets.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "Fakes.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutSettings.h"

using namespace tholex;
using namespace tholex::testing;

class AboutBoxTest : public QObject {
    Q_OBJECT

  private:
    FakeLinkOpener opener_;
    std::unique_ptr<AboutBox> box_;

    template <typename T>
    T* Child(const char* name) {
        T* child = box_->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) qFatal("no child %s", name);
        return child;
    }

    void ShowAndActivate() {
        box_->show();
        box_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box_.get()));
    }

  private slots:
    void init() {
        opener_ = FakeLinkOpener{};
        box_ = std::make_unique<AboutBox>(opener_);
    }

    void cleanup() { box_.reset(); }

    void windowAndTexts() {
        QCOMPARE(box_->objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(box_->windowTitle(), QStringLiteral("A propos de ce logiciel"));
        QVERIFY(!box_->isModal());
        QCOMPARE(box_->size(), QSize(323, 209));
        QCOMPARE(box_->minimumSize(), box_->maximumSize());  // cannot be resized
        QCOMPARE(Child<QFrame>("Panel1")->geometry(), QRect(8, 8, 305, 161));

        struct Row {
            const char* name;
            QString text;
            QPoint topLeft;
            bool underlined;
        };
        const Row rows[] = {
            {"ProductName", "Tholex", {8, 8}, false},
            {"Version", "version 0.96", {8, 32}, false},
            {"AuthorLabel", QString::fromUtf8(about_settings::kAuthorLine), {8, 104}, false},
            {"LabelEmail", QString::fromUtf8(about_settings::kMailLabelText), {8, 120}, true},
            {"LabelSiteWeb", QString::fromUtf8(about_settings::kSiteLink), {8, 136}, true},
        };
        for (const Row& row : rows) {
            auto* label = Child<QLabel>(row.name);
            QVERIFY2(label->parentWidget() == Child<QFrame>("Panel1"), row.name);
            QVERIFY2(label->text() == row.text, row.name);
            QVERIFY2(label->pos() == row.topLeft, row.name);
            QVERIFY2(label->font().underline() == row.underlined, row.name);
            QVERIFY2(label->isVisibleTo(box_.get()), row.name);
            // The whole text fits in the label and the label in the panel.
            QVERIFY2(label->width() >= label->minimumSizeHint().width() || label->wordWrap(),
                     row.name);
            QVERIFY2(Child<QFrame>("Panel1")->rect().contains(label->geometry()), row.name);
        }
        QVERIFY(Child<QLabel>("LabelSiteWeb")->wordWrap());

        auto* ok = Child<QPushButton>("OKButton");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(126, 178, 65, 26));
        QVERIFY(ok->isDefault());
    }

    // Teal ground, blue panel, yellow writing.
    void colours() {
        const QImage shot = box_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.pixelColor(3, 3), QColor(0, 128, 128));
        QCOMPARE(shot.pixelColor(8 + 150, 8 + 70), QColor(0, 0, 255));
        bool yellow = false;
        const QRect name = Child<QLabel>("ProductName")->geometry().translated(8, 8);
        for (int y = name.top(); y <= name.bottom() && !yellow; ++y) {
            for (int x = name.left(); x <= name.right() && !yellow; ++x) {
                const QColor c = shot.pixelColor(x, y);
                yellow = c.red() > 200 && c.green() > 200 && c.blue() < 60;
            }
        }
        QVERIFY(yellow);
    }

    void enterActsAsOk_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void enterActsAsOk() {
        QFETCH(int, key);
        ShowAndActivate();
        QCOMPARE(QApplication::focusWidget(), Child<QPushButton>("OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!box_->isVisible());
        QCOMPARE(box_->result(), int(QDialog::Accepted));
        QVERIFY(opener_.opened.isEmpty());
        // Shown again, the same window comes back with the focus on "OK".
        ShowAndActivate();
        QCOMPARE(QApplication::focusWidget(), Child<QPushButton>("OKButton"));
    }

    void linkClickHandsItsTextEachTime_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("web") << "LabelSiteWeb" << QString::fromUtf8(about_settings::kSiteLink);
        QTest::newRow("mail") << "LabelEmail"
                              << QStringLiteral("mailto:") +
                                     QString::fromUtf8(about_settings::kMailRecipient);
    }

    void linkClickHandsItsTextEachTime() {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        ShowAndActivate();
        auto* link = Child<QLabel>(label.toLatin1().constData());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opener_.opened, QStringList{expected});
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opener_.opened, (QStringList{expected, expected}));
        QVERIFY(box_->isVisible());  // the box stays open and says nothing
    }

    // Only a left-button release over the label is a click.
    void otherMouseActionsOpenNothing() {
        ShowAndActivate();
        auto* link = Child<QLabel>("LabelSiteWeb");
        QTest::mouseClick(link, Qt::RightButton);
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 20, -20));
        QTest::mouseClick(Child<QLabel>("ProductName"), Qt::LeftButton);
        QCOMPARE(opener_.opened, QStringList());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
