// Every control's object name is written once in the sources: the window's
// table row (or the option's row) that makes it. The wiring, the layout and
// the accessible texts reach the control through that row, so a name typed
// again elsewhere is a second copy that can drift from the first.

#include <QtTest>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include "GameWindows.h"
#include "GuiFixture.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

// The lines of a source file that can hold a name: comments and the texts
// marked for the catalogues (a caption may be the same word as a name) are
// left out.
QStringList CodeLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression marked(QStringLiteral(
        R"((CatalogueText|QT_TRANSLATE_NOOP)\s*\(\s*"[^"]*"\s*,\s*"(?:[^"\\]|\\.)*"\s*\))"));
    static const QRegularExpression trailing(QStringLiteral(R"(\s//\s.*$)"));
    QStringList lines;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("//"))) continue;
        line.remove(marked);
        line.remove(trailing);
        lines << line;
    }
    return lines;
}

// Every object name in the windows, with how many objects carry it (the
// main window and the skins dialog each have a "Button1").
QHash<QString, int> NamesInWindows(const GameWindows& windows) {
    QHash<QString, int> names;
    for (const QObject* object : windows.window->findChildren<QObject*>()) {
        if (!object->objectName().isEmpty()) ++names[object->objectName()];
    }
    ++names[windows.window->objectName()];
    return names;
}

}  // namespace

class ObjectNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void EachNameIsWrittenOnce() {
        GameWindows windows;
        windows.Create();
        const QHash<QString, int> names = NamesInWindows(windows);
        QVERIFY(names.contains(QStringLiteral("Bt1")));
        QVERIFY(names.contains(QStringLiteral("m_couperdant")));

        QHash<QString, QStringList> written;
        QDirIterator files(QStringLiteral(THOLEX_SOURCE_DIR "/src"),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QStringList lines = CodeLines(path);
            for (int i = 0; i < lines.size(); ++i) {
                for (auto it = names.cbegin(); it != names.cend(); ++it) {
                    if (lines[i].contains(QLatin1Char('"') + it.key() + QLatin1Char('"'))) {
                        written[it.key()] << QStringLiteral("%1:%2").arg(path).arg(i + 1);
                    }
                }
            }
        }
        QStringList twice;
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            if (it.value().size() > names.value(it.key())) {
                twice << it.key() + QStringLiteral(" at ") + it.value().join(QStringLiteral(", "));
            }
        }
        twice.sort();
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ObjectNamesTest)
#include "ObjectNamesTest.moc"
