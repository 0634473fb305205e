#!/usr/bin/env bash
# The game's windows as a dock sees them, on a real X server (Xvfb): in the
# C locale and in the language of every catalogue, the main window and the
# message box of a second start in the same play folder have the window
# class "tholex" (which the desktop entry's StartupWMClass names) and carry
# the game's icon in every size (_NET_WM_ICON); the box's title is the
# application's title, not the application's name.
#   WindowClassTest.sh PROGRAM LAUNCHER BUILD_DIR SOURCE_DIR
# Exits 77 (skipped) when Xvfb or xprop is missing; scripts/test installs
# them.
set -euo pipefail
program=$1
launcher=$2
build=$3
source=$4

for tool in Xvfb xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of its own: Xvfb picks a free number and writes it on fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY

# window_of PID: the id of the shown top-level window of that process, waited
# for up to a minute and a half: a loaded machine may take long to map the
# first window, and the test is about its class, not its speed.
window_of() {
    local id
    for _ in $(seq 900); do
        for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
            xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $1\$" || continue
            xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
            echo "$id"
            return 0
        done
        sleep 0.1
    done
    return 1
}

# check_window ID WHAT: the window's class and icon in every size (read in
# full: xprop cuts a property short by default).
check_window() {
    local class icons size
    class=$(xprop -id "$1" WM_CLASS)
    [ "$class" = 'WM_CLASS(STRING) = "tholex", "tholex"' ] || fail "$2: $class"
    icons=$(xprop -len 4000000 -id "$1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
    for size in 16 22 24 32 48 64 128 256; do
        grep -q "Icon ($size x $size)" <<<"$icons" || fail "$2 has no ${size}x$size icon: $icons"
    done
}

languages=(C)
for catalogue in "$source"/translations/tholex_*.ts; do
    name=$(basename "$catalogue" .ts)
    languages+=("${name#tholex_}.UTF-8")
done

for locale in "${languages[@]}"; do
    play="$scratch/play-$locale"
    THOLEX_SETUP_ONLY=1 THOLEX_PLAY_DIR="$play" THOLEX_SHIPPED_DIR="$build" sh "$launcher"
    # The game's own pid, which its windows name: the subshell becomes it.
    start() { cd "$play" && exec env -u LANGUAGE LC_ALL="$locale" QT_QPA_PLATFORM=xcb "$program"; }
    ( start ) >"$scratch/game.log" 2>&1 &
    game=$!
    pids+=("$game")
    main=$(window_of "$game") || { cat "$scratch/game.log" >&2; fail "$locale: no main window"; }
    check_window "$main" "$locale: the main window"

    # A second start in the folder only says, in a box, that it is in use.
    ( start ) >"$scratch/second.log" 2>&1 &
    second=$!
    pids+=("$second")
    box=$(window_of "$second") || { cat "$scratch/second.log" >&2; fail "$locale: no box"; }
    check_window "$box" "$locale: the box"
    title=$(xprop -id "$box" WM_NAME)
    if [ "$locale" = C ]; then
        [ "$title" = "WM_NAME(STRING) = \"tholex puissance 4 de l'inconnu\"" ] ||
            fail "$locale: the box's title is $title"
    else
        [[ "$title" == *' = "'?*'"' && "$title" != *'= "tholex"' ]] ||
            fail "$locale: the box's title is $title"
    fi
    kill -KILL "$second"
    wait "$second" 2>/dev/null || true
    kill -TERM "$game"
    wait "$game" || fail "$locale: the game ended with status $? on SIGTERM"
    echo "$locale: class tholex, icon in every size"
done
echo "window class: all checks passed"
