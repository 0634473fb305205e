#pragma once

#include <QString>

#include "search/PositionRecord.h"

class QAccessibleInterface;
class QLabel;
class QMenu;
class QObject;
class QPlainTextEdit;
class QSlider;
class QTextEdit;

namespace tholex {

class BoardAccessibility;

// The row a listener counts: 1 at the bottom, 6 at the top.
constexpr int ListenerRow(int row) {
    return kRows - row;
}

// Installs, once, the accessible interfaces of the game's windows: a window
// of the game is a frame (the main window with its board), a plain frame
// inside a window a group of controls, its status line a status bar, a
// read-only field read-only, and a bar that ReadBarAs marked reports the
// value its box shows.
void InstallAccessibleInterfaces();

// Shows a new text in the status line without the line itself telling it as
// an edit; the status bar tells the move (BoardAccessibility::Speak).
void ShowStatusQuietly(QPlainTextEdit& line, const QString& text);

// The bar reports shown(position) as its value, the number its box shows.
void ReadBarAs(QSlider& bar, int (*shown)(int));

// The interface of a widget is made again by the installed factory (one made
// before it was marked stays otherwise).
void RemakeInterface(QObject& object);

// The board's table and one of its cells, for the board to register.
QAccessibleInterface* NewBoardTable(BoardAccessibility& board);
QAccessibleInterface* NewBoardCell(BoardAccessibility& board, int row, int column);
// The notice that tells each sentence (AccessibleNotice.cpp).
QAccessibleInterface* NewBoardNotice(BoardAccessibility& board);

// The label's text can be read through a text interface, not only as its
// name: a text that is data, such as a file's name.
void ReadLabelText(QLabel& label);

// The menu's items, whose texts hold their keys after a tab, are named by
// their command, with the key as their shortcut (AccessibleMenu.cpp); its
// items must be added after this call.
void ReadMenuKeys(QMenu& menu);
// The interface of such an item, or null for any other object.
QAccessibleInterface* NewKeyedMenuItem(QObject& object);

// The text is read as a document: its plain text, without the private marks
// of its frames and cells, and its cursor as the caret.
void ReadAsDocument(QTextEdit& text);

// The line becomes the status bar, whose text is the sentence last set.
void MarkStatusBar(QPlainTextEdit& line);
void SetStatusSentence(QPlainTextEdit& line, const QString& sentence);

}  // namespace tholex
