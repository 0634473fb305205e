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
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'")
FOCUS = re.compile(r"Changing locusOfFocus from .* to \[([^|\]]*) \| ([^\]]*)\]")

# What the game says, in each language of the run.
TEXTS = {
    "C": {
        "frame": "Tholex x4",
        "you_played": "You played column %d.",
        "machine_played": "Machine played column %d.",
        "you_win": "You win",
        "column": r"Column %d, \d free",
        "new_game": "New game.",
        "help": "Help",
        "rules": "Rules and keys",
        "review": "Review the game",
        "move_header": "Move",
        "settings": "Settings",
        "slider": "Drop moves that win less than",
    },
    "fr": {
        "frame": "Tholex x4",
        "you_played": "Vous avez joué la colonne %d.",
        "machine_played": "La machine a joué la colonne %d.",
        "you_win": "Vous gagnez",
        "column": r"Colonne %d, \d libre",
        "new_game": "Nouvelle partie.",
        "help": "Aide",
        "rules": "Règles et touches",
        "review": "Revoir la partie",
        "move_header": "Coup",
        "settings": "Réglages",
        "slider": "Écarter les coups qui gagnent moins de",
    },
}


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

    def _new_lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            return log.read().splitlines()

    def spoken(self):
        return [m.group(1) for m in map(SPOKEN.search, self._new_lines()) if m]

    def focus(self):
        """The last object Orca moved its focus to since the mark, as
        (role, name), or None."""
        found = [m.groups() for m in map(FOCUS.search, self._new_lines()) if m]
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

    def settle(self, seconds=1.0):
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


def main():
    log = OrcaLog(sys.argv[1])
    texts = TEXTS[sys.argv[2]]
    you_played = lambda column: re.escape(texts["you_played"] % column)

    # The game's window gets the keyboard's focus, and Orca follows.
    window = find_window(texts["frame"])
    log.mark()
    xdotool("windowfocus", "--sync", window)
    log.settle()
    print("window: %r" % log.spoken())

    for name in sys.argv[3:]:
        keys(log, name)
        log.settle()
        print("%s: %r focus %r" % (name, log.spoken(), log.focus()))


if __name__ == "__main__":
    try:
        main()
    except (Fault, subprocess.SubprocessError) as fault:
        print("orca-test: %s" % fault, file=sys.stderr)
        sys.exit(1)
