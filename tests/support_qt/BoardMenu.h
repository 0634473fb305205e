#pragma once

// The board's right-click menu as a test reads it.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QList>
#include <QMenu>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace tholex::testing {

struct MenuEntry {
    QString text;
    bool enabled = false;
};

// The menu a right click on the window opens, read while it is open and
// then closed: its entries in order, separators left out, with whether each
// can be chosen.
inline QList<MenuEntry> BoardMenuEntries(QWidget& window) {
    QList<MenuEntry> entries;
    QTimer::singleShot(0, [&entries] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (menu == nullptr || !menu->isVisible()) continue;
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator()) entries.append({a->text(), a->isEnabled()});
            }
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 200),
                            window.mapToGlobal(QPoint(200, 200)));
    QApplication::sendEvent(&window, &event);
    return entries;
}

// The texts of those entries.
inline QStringList BoardMenuTexts(QWidget& window) {
    QStringList texts;
    for (const MenuEntry& entry : BoardMenuEntries(window)) texts << entry.text;
    return texts;
}

}  // namespace tholex::testing
