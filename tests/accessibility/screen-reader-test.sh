#!/usr/bin/env bash
# Plays the real game over the real accessibility bus, as a screen reader
# would: a session bus of its own (dbus-run-session), a display of its own
# (Xvfb), the AT-SPI bus launcher and registry, the game from BUILD_DIR with
# Qt's accessibility bridge on, and the pyatspi client beside this script.
#   tests/accessibility/screen-reader-test.sh BUILD_DIR
# Needs the packages of DISPLAY_PACKAGES and ACCESSIBILITY_PACKAGES
# (scripts/lib.sh). Works as root and without a display; every wait is
# bounded.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Everything runs inside a session bus that ends with the test.
if [ -z "${THOLEX_A11Y_INNER:-}" ]; then
    exec env THOLEX_A11Y_INNER=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$build"
fi

test_name=screen-reader-test
# shellcheck source=tests/accessibility/desktop.sh
source "$here/desktop.sh"
start_display

start_accessibility_bus

# A fresh play folder. The beginner's machine is made to stop the person's
# lines and not to finish its own, so that the client can fill a column
# without a line ending the game first.
export THOLEX_PLAY_DIR="$work/play"
export THOLEX_SHIPPED_DIR="$build"
export THOLEX_PROGRAM="$build/src/app/tholex"
THOLEX_SETUP_ONLY=1 sh "$build/tholex-launcher"
preset="$THOLEX_PLAY_DIR/skinz/debutant/tholex.ini"
sed -i -e '/^\[O\]/,/^\[/{s/^massacre=.*/massacre=0/;s/^anti_enemi_lines=.*/anti_enemi_lines=1/;}' \
    "$preset"
grep -q '^anti_enemi_lines=1' "$preset"

# The game, in the C locale (its described texts), with Qt's bridge on.
(
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    unset LANGUAGE
    export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    exec sh "$build/tholex-launcher"
) >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")

status=0
timeout 180 /usr/bin/python3 "$here/screen_reader_client.py" || status=$?

if ! kill -0 "$game" 2>/dev/null; then
    echo "screen-reader-test: the game ended during the test" >&2
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "--- game output" >&2
    cat "$work/game.log" >&2 || true
fi
exit "$status"
