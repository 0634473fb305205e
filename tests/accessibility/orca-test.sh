#!/usr/bin/env bash
# Plays the real game by keys under the real screen reader, Orca, and checks
# what Orca spoke: a session bus of its own (dbus-run-session), a display of
# its own (Xvfb), the AT-SPI bus launcher and registry, Orca with its debug
# log, the game from BUILD_DIR with Qt's accessibility bridge on, and the
# driver beside this script (orca_session.py), which presses keys with
# xdotool and reads the log's "SPEECH OUTPUT" lines. Once in the C locale,
# once in French.
#   tests/accessibility/orca-test.sh BUILD_DIR
# Needs the packages of DISPLAY_PACKAGES and ORCA_PACKAGES (scripts/lib.sh).
# Works as root and without a display; every wait is bounded. Orca runs one
# instance per user: two of these tests at once under one user fail.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Each language runs inside a session bus that ends with it.
if [ -z "${THOLEX_ORCA_LANGUAGE:-}" ]; then
    status=0
    for language in ${THOLEX_ORCA_LANGUAGES:-C fr}; do
        echo "== orca: $language"
        THOLEX_ORCA_LANGUAGE=$language timeout 300 \
            dbus-run-session -- bash "${BASH_SOURCE[0]}" "$build" || status=1
    done
    exit "$status"
fi

test_name=orca-test
# shellcheck source=tests/accessibility/desktop.sh
source "$here/desktop.sh"
start_display

# A home of our own: Orca keeps its settings under XDG_DATA_HOME and finds
# none there, so it starts with its defaults and no set-up dialog; its
# customizations leave it without a speech server (orca-customizations.py).
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_DATA_HOME/orca"
cp "$here/orca-customizations.py" "$XDG_DATA_HOME/orca/orca-customizations.py"

start_accessibility_bus

# The language of the game and of Orca's own words.
if [ "$THOLEX_ORCA_LANGUAGE" = C ]; then
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    unset LANGUAGE
else
    unset LC_ALL
    export LANG="${THOLEX_ORCA_LANGUAGE}_FR.UTF-8" LC_CTYPE=C.UTF-8 LANGUAGE="$THOLEX_ORCA_LANGUAGE"
fi

# Orca, with every debug line in its log. It refuses to start beside
# another Orca of the same user, in whatever session: one that is ending is
# waited for.
# shellcheck disable=SC2317  # run by waits
no_other_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
waits 60 no_other_orca
orca_log="$work/orca.log"
orca --disable braille --disable braille-monitor --debug --debug-file "$orca_log" --user-prefs "$XDG_DATA_HOME/orca" >"$work/orca.out" 2>&1 &
pids+=($!)
# shellcheck disable=SC2317  # run by waits
orca_ready() { grep -q 'ORCA: Starting ATSPI registry' "$orca_log"; }
waits 30 orca_ready || { cat "$work/orca.out"; tail -30 "$orca_log"; exit 1; }

# A fresh play folder, with the beginner's machine, which improvises and
# knows no tactics, so that the player wins within a game or two; the
# player opens.
export THOLEX_PLAY_DIR="$work/play"
export THOLEX_SHIPPED_DIR="$build"
export THOLEX_PROGRAM="$build/src/app/tholex"
THOLEX_SETUP_ONLY=1 sh "$build/tholex-launcher"
preset="$THOLEX_PLAY_DIR/skinz/debutant/tholex.ini"
sed -i -e 's/^cas_gagnant=.*/cas_gagnant=0/' "$preset"
grep -q '^cas_gagnant=0' "$preset"

# The game, with Qt's bridge on: Orca switched the bus's IsEnabled on.
(
    export QT_QPA_PLATFORM=xcb
    unset QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    exec sh "$build/tholex-launcher"
) >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")

status=0
timeout 200 /usr/bin/python3 "$here/orca_session.py" "$orca_log" "$THOLEX_ORCA_LANGUAGE" || status=$?

if ! kill -0 "$game" 2>/dev/null; then
    echo "orca-test: the game ended during the test" >&2
    status=1
fi
if grep -q 'QTextCursor' "$work/game.log"; then
    echo "orca-test: the game printed cursor warnings" >&2
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "--- game output" >&2
    cat "$work/game.log" >&2 || true
    echo "--- what Orca spoke" >&2
    grep -E "SPEECH OUTPUT|locusOfFocus from" "$orca_log" | tail -n 80 >&2 || true
fi
# THOLEX_ORCA_KEEP_LOG=FILE keeps Orca's whole log of the last language.
if [ -n "${THOLEX_ORCA_KEEP_LOG:-}" ]; then cp "$orca_log" "$THOLEX_ORCA_KEEP_LOG"; fi
exit "$status"
