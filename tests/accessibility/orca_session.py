#!/usr/bin/python3
"""Plays the game by keys under Orca and checks what Orca spoke.

Reads Orca's debug log (argument 1): its "SPEECH OUTPUT" lines are what it
spoke, its "Changing locusOfFocus" lines where the focus went. Keys go to
the game through xdotool, as a keyboard's would. Argument 2 is the language
of the run (C or a catalogue's code): the expected sentences are its own.
Every wait is bounded; the first fault ends the run with status 1.
"""

import os
import re
import subprocess
import sys
import time

WAIT_SECONDS = 15
# A log entry starts with its time; an utterance may hold line breaks. An
# utterance, then its voice: "SPEECH OUTPUT: 'text'{...}", for a key echo
# "SPEECH OUTPUT: 'key ' {...}", and in Say All without a voice.
ENTRY = re.compile(r"^(?=\d\d:\d\d:\d\d\.\d+ - )", re.MULTILINE)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\})?\s*$", re.DOTALL)
FOCUS = re.compile(r"EVENT MANAGER: locusOfFocus: \[([^|\]]*) \| ([^\]]*)\]")

# What the game says, in each language of the run: the sentences of the
# board (as patterns), and the words of the windows the run opens.
TEXTS = {
    "C": {
        "frame": "Tholex x4",
        "you_played": r"You played column (\d)\.",
        "machine_played": r"Machine played column (\d)\.",
        "you_win": r"You win: ",
        "machine_wins": r"Machine wins",
        "draw": r"Draw: the board is full\.",
        "column": r"^Column (\d), (\d) free",
        "new_game": r"New game\.",
        "first": r"^notification Your move\.$",
        "help": r"^Rules and keys",
        "help_end": r"How the machine learns",
        "review_item": r"^Review the game",
        "review_cells": (r"^Move \d+\.?$", r"^Column \d\.?$"),
        "bars": (r"^drop plays that don't match slider", r"^Force slider"),
    },
    "fr": {
        "frame": "Tholex x4",
        "you_played": r"Tu as joué la colonne (\d)\.",
        "machine_played": r"La machine a joué la colonne (\d)\.",
        "you_win": r"Tu gagnes\s*: ",
        "machine_wins": r"La machine gagne",
        "draw": r"Match nul\s*: la grille est pleine\.",
        "column": r"^Colonne (\d), (\d) cases? libres?",
        "new_game": r"Nouvelle partie\.",
        "first": r"^notification À toi de jouer\.$",
        "help": r"^Règles et touches",
        "help_end": r"Comment la machine apprend",
        "review_item": r"^Revoir la partie",
        "review_cells": (r"^Coup \d+\.?$", r"^Colonne \d\.?$"),
        "bars": (r"^écarter les coups qui gagnent moins de slider", r"^Force slider"),
    },
}

COLUMNS = 7
ROWS = 6


class Fault(Exception):
    pass


class OrcaLog:
    """What Orca spoke and where its focus went, read as the log grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def mark(self):
        """Forgets what was spoken so far."""
        self.offset = os.path.getsize(self.path)

    def _new_entries(self):
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            return ENTRY.split(log.read().decode("utf-8", errors="replace"))

    def spoken(self):
        """What Orca spoke since the mark, one utterance a string."""
        return [m.group(1).strip() for m in map(SPOKEN.search, self._new_entries()) if m]

    def focus(self):
        """Orca's focus as it last logged it, as (role, name), or None."""
        with open(self.path, encoding="utf-8", errors="replace") as log:
            found = [m.groups() for m in map(FOCUS.search, log.read().splitlines()) if m]
        return found[-1] if found else None

    def wait_spoken(self, what, pattern, seconds=WAIT_SECONDS):
        """The first spoken line since the mark that matches the pattern."""
        expression = re.compile(pattern)
        end = time.monotonic() + seconds
        while True:
            for line in self.spoken():
                if expression.search(line):
                    return line
            if time.monotonic() > end:
                raise Fault("Orca did not speak %s (%r); it spoke %r"
                            % (what, pattern, self.spoken()))
            time.sleep(0.1)

    def wait_focus(self, what, role, pattern, seconds=WAIT_SECONDS):
        expression = re.compile(pattern)
        end = time.monotonic() + seconds
        while True:
            focus = self.focus()
            if focus is not None and focus[0] == role and expression.search(focus[1]):
                return focus
            if time.monotonic() > end:
                raise Fault("Orca's focus is not on %s; it is on %r" % (what, focus))
            time.sleep(0.1)

    def settle(self, seconds=0.6):
        """Waits until Orca has logged nothing for a while, at most 5 s."""
        end = time.monotonic() + 5
        size = os.path.getsize(self.path)
        quiet_since = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = os.path.getsize(self.path)
            if now != size:
                size = now
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= seconds:
                return


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=WAIT_SECONDS,
                   stdout=subprocess.DEVNULL)


def keys(log, *names):
    """Presses the keys, one after the other, from a fresh mark."""
    log.settle()
    log.mark()
    for name in names:
        xdotool("key", "--delay", "150", name)


def find_window(title):
    end = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(title)],
                               capture_output=True, text=True, timeout=WAIT_SECONDS)
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[-1]
        time.sleep(0.2)
    raise Fault("no window named %r" % title)


def check(condition, message):
    if not condition:
        raise Fault(message)


class Board:
    """The board as the sentences told it: column -> tokens from the bottom,
    "P" the player's, "M" the machine's."""

    def __init__(self):
        self.columns = {c: [] for c in range(1, COLUMNS + 1)}

    def free(self, column):
        return ROWS - len(self.columns[column])

    def at(self, column, row):
        tokens = self.columns.get(column, [])
        return tokens[row - 1] if 1 <= row <= len(tokens) else None

    def wins(self, column, who):
        """Whether a token of who in the column makes four."""
        if self.free(column) == 0:
            return False
        row = len(self.columns[column]) + 1
        for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
            count = 1
            for sign in (1, -1):
                c, r = column + sign * dc, row + sign * dr
                while self.at(c, r) == who:
                    count += 1
                    c, r = c + sign * dc, r + sign * dr
            if count >= 4:
                return True
        return False

    def choose(self):
        """A winning column, else one that stops the machine's four, else
        the middle-most column with room."""
        open_columns = [c for c in (4, 3, 5, 2, 6, 1, 7) if self.free(c) > 0]
        for who in ("P", "M"):
            for column in open_columns:
                if self.wins(column, who):
                    return column
        return open_columns[0]


class Session:
    def __init__(self, log, texts):
        self.log = log
        self.texts = texts
        self.board = Board()

    def heard_once(self, what, pattern):
        """The one utterance that matches, waited for; a second one fails."""
        line = self.log.wait_spoken(what, pattern)
        self.log.settle()
        matching = [spoken for spoken in self.log.spoken() if re.search(pattern, spoken)]
        check(len(matching) == 1, "Orca spoke %s %d times: %r" % (what, len(matching), matching))
        return line

    def move(self, key, column):
        """Plays the column by the key; returns the sentence Orca spoke."""
        keys(self.log, key)
        pattern = self.texts["you_played"].replace(r"(\d)", str(column))
        sentence = self.heard_once("the move in column %d" % column, pattern)
        self.board.columns[column].append("P")
        answer = re.search(self.texts["machine_played"], sentence)
        if answer:
            self.board.columns[int(answer.group(1))].append("M")
        print("heard: %s" % sentence)
        return sentence

    def check_focus_on_column(self):
        """Orca's focus is on a column button that tells the column's free
        cells as the board has them."""
        role, name = self.log.wait_focus("a column button", "push button", r"\d")
        self.log.settle()
        spoken_name = re.search(self.texts["column"], name)
        check(spoken_name is not None, "Orca's focus is on %r" % name)
        column, free = int(spoken_name.group(1)), int(spoken_name.group(2))
        check(self.board.free(column) == free,
              "the button says %d free in column %d, the board has %d"
              % (free, column, self.board.free(column)))
        return column

    def new_game(self):
        keys(self.log, "Return")
        self.heard_once("the new game", self.texts["new_game"])
        self.board = Board()


def back_to_the_game(log, texts):
    """Closes the window in front; without a window manager the game's
    window takes the keyboard back only when asked."""
    keys(log, "Escape")
    log.settle()
    log.mark()
    xdotool("windowfocus", "--sync", find_window(texts["frame"]))
    log.wait_focus("the game's window", "push button", r".")


def read_help(log, texts):
    """F1 opens the help on its text; Orca's Say All reads it to the end,
    table and all, without the document's private marks."""
    keys(log, "F1")
    log.wait_spoken("the help text", texts["help"])
    keys(log, "KP_Add")
    log.wait_spoken("the help's last heading by Say All", texts["help_end"])
    marks = [line for line in log.spoken() if "\ufdd0" in line or "\ufdd1" in line]
    check(not marks, "Say All read private marks: %r" % marks)
    back_to_the_game(log, texts)


def review_by_the_menu(log, texts):
    """The board's menu, opened by the Menu key, tells its lit command;
    the review it opens reads each cell of a row with its header."""
    keys(log, "Menu")
    first = log.wait_spoken("the menu's first command", r".")
    check("\t" not in first, "a menu item is named with a tab: %r" % first)
    for _ in range(8):
        if any(re.search(texts["review_item"], line) for line in log.spoken()):
            break
        keys(log, "Down")
        log.wait_spoken("a menu item", r".")
    else:
        raise Fault("the menu has no review item: %r" % log.spoken())
    keys(log, "Return")
    log.wait_spoken("the review", texts["review_item"])
    keys(log, "Down")
    for cell in texts["review_cells"]:
        log.wait_spoken("a review cell with its header", cell)
    back_to_the_game(log, texts)


def settings_bars(log, texts):
    """The settings dialog: Tab walks to each bar, which Orca reads by the
    label shown above it."""
    keys(log, "alt+s")
    log.wait_spoken("the settings dialog", r".")
    wanted = list(texts["bars"])
    for _ in range(30):
        if not wanted:
            break
        keys(log, "Tab")
        log.settle(0.5)
        wanted = [bar for bar in wanted
                  if not any(re.search(bar, line) for line in log.spoken())]
        log.mark()
    check(not wanted, "Orca did not name the bars %r" % wanted)
    back_to_the_game(log, texts)


def main():
    log = OrcaLog(sys.argv[1])
    texts = TEXTS[sys.argv[2]]
    session = Session(log, texts)

    # The game's window gets the keyboard's focus, and Orca follows.
    window = find_window(texts["frame"])
    log.mark()
    xdotool("windowfocus", "--sync", window)
    log.wait_focus("a column button", "push button", r"\d")
    # The first sentence, made with the window, is spoken once it is active.
    session.heard_once("the first sentence", texts["first"])

    # A digit plays its column: the move and the answer are spoken once,
    # and the focus is on the cursor's column button.
    session.move("4", 4)
    check(session.check_focus_on_column() == 4, "the focus is not on the cursor's column")
    # Space on that column button plays it.
    session.move("space", 4)
    session.check_focus_on_column()

    # Orca's "where am I" (the keypad's Enter) is Orca's: it tells the
    # focused button, and the game is as it was.
    keys(log, "KP_Enter")
    where = log.wait_spoken("where am I", texts["column"])
    log.settle()
    check(not any(re.search(texts["new_game"], line) for line in log.spoken()),
          "the keypad's Enter started a new game: %r" % log.spoken())
    free = int(re.search(texts["column"], where).group(2))
    check(free == session.board.free(4), "after the keypad's Enter column 4 has %d free" % free)

    # Play on by digits until the player wins: the win is spoken once.
    for _ in range(3):
        for _ in range(COLUMNS * ROWS // 2):
            column = session.board.choose()
            sentence = session.move(str(column), column)
            if re.search(texts["you_win"], sentence):
                read_help(log, texts)
                review_by_the_menu(log, texts)
                settings_bars(log, texts)
                return
            if re.search(texts["machine_wins"], sentence) or re.search(texts["draw"], sentence):
                break
        session.new_game()
    raise Fault("the player did not win in three games")


if __name__ == "__main__":
    try:
        main()
    except (Fault, subprocess.SubprocessError) as fault:
        print("orca-test: %s" % fault, file=sys.stderr)
        sys.exit(1)
