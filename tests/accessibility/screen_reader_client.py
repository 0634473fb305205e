#!/usr/bin/python3
"""Plays the game as a screen reader's user would, over AT-SPI.

Finds the game's frame and its board table, reads the cells, presses a
column button through its action, hears the machine's answer on the status
bar, reads the new cells, and fills a column to check that it says it is
full while its button stays enabled; then opens the settings and reads the
force bar's value. Every wait is bounded; the first fault ends the run with
status 1.
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 20
COLUMNS = 7
ROWS = 6
CELL_NAME = re.compile(r"^column ([1-7]), row ([1-6]): (empty|machine|player)$")
MOVE_SENTENCE = re.compile(r"^(You played column [1-7]\. )?Machine played column ([1-7])\. "
                           r"(Your move\.|Machine wins: .+\.)$")


class Fault(Exception):
    pass


def pump(seconds):
    """Delivers the bus's events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Returns probe()'s first true value, or fails after the bound."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = probe()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Fault("gave up waiting for " + what)
        pump(0.1)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find_frame():
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is None:
                continue
            for window in children(app):
                if window is not None and window.name == "Tholex x4":
                    return window
        return None
    return wait_for("the game's frame on the bus", probe)


def child_named(parent, role, name):
    for child in children(parent):
        if child is not None and child.getRole() == role and child.name == name:
            return child
    return None


def child_with_role(parent, role):
    for child in children(parent):
        if child is not None and child.getRole() == role:
            return child
    return None


def find_named(node, role, name, depth=6):
    """The first object of the role and name under node, depth first."""
    if node is None or depth < 0:
        return None
    if node.getRole() == role and node.name == name:
        return node
    for child in children(node):
        found = find_named(child, role, name, depth - 1)
        if found is not None:
            return found
    return None


def read_board(table):
    """The board as a listener reads it: {(column, row): what}, counted
    from 1, row 1 at the bottom."""
    grid = table.queryTable()
    if grid.nRows != ROWS or grid.nColumns != COLUMNS:
        raise Fault("the board is %d x %d" % (grid.nRows, grid.nColumns))
    board = {}
    for index in range(ROWS):
        for column in range(COLUMNS):
            cell = grid.getAccessibleAt(index, column)
            match = CELL_NAME.match(cell.name or "")
            if cell.getRole() != pyatspi.ROLE_TABLE_CELL or match is None:
                raise Fault("cell %d,%d reads %r" % (index, column, cell.name))
            if int(match.group(1)) != column + 1 or int(match.group(2)) != ROWS - index:
                raise Fault("cell at index %d,%d names itself %r" % (index, column, cell.name))
            board[(column + 1, ROWS - index)] = match.group(3)
    return board


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Fault("%r has no press action: %s" % (button.name, names))
    action.doAction(names.index("Press"))


def check(condition, message):
    if not condition:
        raise Fault(message)


class StatusListener:
    """The text insertions of the game's status bars and of its other
    objects, as a screen reader receives them."""

    def __init__(self):
        self.status = []
        self.others = []
        pyatspi.Registry.registerEventListener(self.heard, "object:text-changed:insert")

    def heard(self, event):
        try:
            role = event.source.getRole()
        except GLib.Error:
            return
        text = str(event.any_data)
        if role == pyatspi.ROLE_STATUS_BAR:
            self.status.append(text)
        else:
            self.others.append((event.source.getRoleName(), event.source.name, text))

    def clear(self):
        self.status.clear()
        self.others.clear()


def column_button(frame, column):
    for child in children(frame):
        if (child is not None and child.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                (child.name or "").startswith("Column %d," % column)):
            return child
    raise Fault("no button for column %d" % column)


def free_in(board, column):
    return sum(1 for row in range(1, ROWS + 1) if board[(column, row)] == "empty")


def play(frame, table, status, listener, column):
    """Presses the column's button and waits for the one sentence of the
    move; returns it with the board read afterwards."""
    listener.clear()
    before = read_board(table)
    press(column_button(frame, column))
    sentence = wait_for("the status bar's sentence after column %d" % column,
                        lambda: listener.status[-1] if listener.status else None)
    # Anything more the move would say arrives with it; give it the time.
    pump(0.5)
    check(len(listener.status) == 1,
          "one move made %d insertions on the status bar: %s" % (len(listener.status),
                                                                 listener.status))
    # The score and experience fields may change with a move; nothing else
    # tells it a second time.
    told_again = [heard for heard in listener.others if not heard[2].strip().isdigit()]
    check(not told_again, "other objects told the move as well: %s" % told_again)
    text = status.queryText()
    check(text.getText(0, -1) == sentence,
          "the status bar reads %r, it told %r" % (text.getText(0, -1), sentence))
    after = read_board(table)
    return sentence, before, after


def main():
    frame = find_frame()
    check(frame.getRole() == pyatspi.ROLE_FRAME,
          "the main window's role is %s" % frame.getRoleName())

    table = wait_for("the board table", lambda: child_with_role(frame, pyatspi.ROLE_TABLE))
    status = child_with_role(frame, pyatspi.ROLE_STATUS_BAR)
    check(status is not None, "no status bar in the frame")
    board = read_board(table)
    print("board found: %d cells, %d tokens" %
          (len(board), sum(1 for v in board.values() if v != "empty")))

    for field in ("Machine score", "Player score", "Trainer score"):
        node = child_named(frame, pyatspi.ROLE_TEXT, field)
        check(node is not None, "no field %r" % field)
        states = node.getState()
        check(states.contains(pyatspi.STATE_READ_ONLY) and
              not states.contains(pyatspi.STATE_EDITABLE),
              "%r is not read-only or says it is editable" % field)

    for column in range(1, COLUMNS + 1):
        button = column_button(frame, column)
        check(button.name == "Column %d, %d free" % (column, free_in(board, column)),
              "button reads %r" % button.name)

    listener = StatusListener()
    pump(0.5)

    # A move, and the machine's answer heard as one sentence.
    target = next(c for c in (4, 3, 5, 2, 6, 1, 7) if free_in(board, c) >= 2)
    sentence, before, after = play(frame, table, status, listener, target)
    print("heard: %s" % sentence)
    match = MOVE_SENTENCE.match(sentence)
    check(match is not None, "the sentence %r does not tell the machine's move" % sentence)
    answer = int(match.group(2))
    new_tokens = {key: value for key, value in after.items() if before[key] != value}
    check(list(new_tokens.values()).count("player") == 1 and
          list(new_tokens.values()).count("machine") == 1,
          "the move changed the cells %s" % new_tokens)
    mine = next(key for key, value in new_tokens.items() if value == "player")
    theirs = next(key for key, value in new_tokens.items() if value == "machine")
    check(mine == (target, ROWS - free_in(before, target) + 1),
          "your token landed at %s" % (mine,))
    check(theirs[0] == answer, "the machine's token is in column %d, it said %d" %
          (theirs[0], answer))
    print("cells read: you at column %d, row %d; machine at column %d, row %d" %
          (mine + theirs))

    # Fill one column by pressing its button until it says it is full; a
    # game that ends first is replaced by a new one.
    board = after
    for _ in range(3):
        column = max(range(1, COLUMNS + 1), key=lambda c: free_in(board, c))
        over = False
        while free_in(board, column) > 0 and not over:
            sentence, _, board = play(frame, table, status, listener, column)
            print("heard: %s" % sentence)
            # "You win: ..." or "Machine wins: ...": either ends the game,
            # and the column buttons with it.
            won = re.search(r"\bwins?: ", sentence) is not None
            over = won or re.search(r"Draw", sentence) is not None
            if won:
                check(re.search(r"wins?: (row [1-6], columns|column [1-7], rows|diagonal from)",
                                sentence) is not None,
                      "the win does not name its line: %r" % sentence)
        if free_in(board, column) == 0:
            break
        reset = child_named(frame, pyatspi.ROLE_PUSH_BUTTON, "Reset game")
        check(reset is not None, "no Reset game button")
        listener.clear()
        press(reset)
        wait_for("the new game's sentence",
                 lambda: any(s.startswith("New game.") for s in listener.status))
        board = read_board(table)
    check(free_in(board, column) == 0, "no column could be filled in three games")

    button = column_button(frame, column)
    check(button.name == "Column %d, full" % column, "a full column reads %r" % button.name)
    check("is full" in (button.description or ""),
          "a full column's description is %r" % button.description)
    print("column %d says: %s / %s" % (column, button.name, button.description))
    if not over:
        # Its look and its enabled state stay those of the seven buttons,
        # and pressing it changes nothing.
        states = button.getState()
        check(states.contains(pyatspi.STATE_ENABLED) and states.contains(pyatspi.STATE_SENSITIVE),
              "the full column's button is no longer enabled")
        listener.clear()
        press(button)
        pump(1.0)
        check(not listener.status, "pressing a full column told %s" % listener.status)
        check(read_board(table) == board, "pressing a full column changed the board")
    # The settings dialog's force bar reports the number its box shows.
    setup = child_named(frame, pyatspi.ROLE_PUSH_BUTTON, "Setup")
    check(setup is not None, "no Setup button")
    press(setup)
    app = frame.getApplication()
    # The bar is named by its label; the machine's is in the machine's frame.
    side = wait_for("the settings dialog's machine frame",
                    lambda: find_named(app, pyatspi.ROLE_PANEL, "Machine"))
    bar = wait_for("the settings dialog's force bar",
                   lambda: find_named(side, pyatspi.ROLE_SLIDER, "Force"))
    box = wait_for("the force bar's box",
                   lambda: find_named(app, pyatspi.ROLE_TEXT, "Machine force value"))
    shown = box.queryText().getText(0, -1)
    value = bar.queryValue()
    check(shown.strip().isdigit() and value.currentValue == int(shown),
          "the force bar reports %s while its box shows %r" % (value.currentValue, shown))
    check((value.minimumValue, value.maximumValue) == (1, 7),
          "the force bar reports the range %s to %s" % (value.minimumValue, value.maximumValue))
    print("force bar reports %s, its box shows %s" % (value.currentValue, shown))
    print("screen reader client: all checks passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Fault as fault:
        print("screen reader client: " + str(fault), file=sys.stderr)
        sys.exit(1)
