# shellcheck shell=bash
# The desktop the screen-reader tests share, sourced by them inside their
# session bus: a scratch folder and the processes that end with the test
# (work, pids), a bounded wait (waits), a display of its own
# (start_display) and the accessibility bus (start_accessibility_bus).
# test_name, set before sourcing, names the test in what it says.

work=$(mktemp -d)
pids=()
# shellcheck disable=SC2317  # run by the trap
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# waits SECONDS COMMAND...: runs the command until it succeeds, at most
# SECONDS seconds.
waits() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$end" ]; then
            echo "${test_name:-test}: gave up waiting for: $*" >&2
            return 1
        fi
        sleep 0.2
    done
}

# A display of our own: Xvfb picks a free number and writes it on fd 3.
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    waits 20 test -s "$work/display"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
}

# The accessibility bus and its registry, which the session bus knows as
# org.a11y.Bus.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/bus.log" &
    pids+=($!)
    waits 20 bus_owned
}

# shellcheck disable=SC2317  # run by waits
bus_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
