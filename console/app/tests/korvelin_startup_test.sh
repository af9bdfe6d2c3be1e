#!/usr/bin/env bash
# What korvelin does when it cannot start (run it under scripts/with-xvfb,
# whose display stands for a working one): for each case the exit status,
# exactly one line on standard error that says why, nothing on standard
# output, no window shown, and all of it within 5 seconds.
#
#   korvelin_startup_test.sh KORVELIN
set -euo pipefail

korvelin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS PATTERN [-u VAR]... [VAR=VALUE]...: runs korvelin with the
# environment changed as given and checks its status and its one line.
check() {
    local name=$1 expected_status=$2 pattern=$3 status=0
    shift 3
    timeout 5 env "$@" "$korvelin" </dev/null >"$work/out" 2>"$work/err" || status=$?
    local problem=
    if [ "$status" != "$expected_status" ]; then
        problem="status $status, not $expected_status"
    elif [ "$(wc -l <"$work/err")" != 1 ] || ! grep -qE "$pattern" "$work/err"; then
        problem="standard error is not one line matching '$pattern'"
    elif [ -s "$work/out" ]; then
        problem="something on standard output"
    elif xdotool search --name '^Untitled$' >/dev/null 2>&1; then
        problem="a window was shown"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL ($name): $problem" >&2
        sed 's/^/  stderr: /' "$work/err" >&2
        failures=$((failures + 1))
    else
        echo "ok ($name): $status, $(cat "$work/err")"
    fi
}

display_ok=SDL_AUDIODRIVER=dummy
check "no sound output device" 111 \
    '^korvelin: cannot open a sound output device: .*SDL_AUDIODRIVER' \
    SDL_AUDIODRIVER=nonexistent
check "no display at all (SDL would fall back to offscreen)" 1 \
    '^korvelin: cannot open the window: .*DISPLAY=unset, WAYLAND_DISPLAY=unset' \
    -u DISPLAY -u WAYLAND_DISPLAY $display_ok
check "no display and no sound device: the display is reported" 1 \
    '^korvelin: cannot open the window: .*DISPLAY=unset, WAYLAND_DISPLAY=unset\)$' \
    -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=nonexistent
check "a display that does not answer" 1 \
    '^korvelin: cannot open the window: .*DISPLAY=:65000' \
    -u WAYLAND_DISPLAY $display_ok DISPLAY=:65000
check "Wayland asked for, no compositor" 1 \
    '^korvelin: cannot open the window: .*WAYLAND_DISPLAY=wayland-none.*SDL_VIDEODRIVER=wayland' \
    $display_ok SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$work"
check "an unknown video driver" 1 \
    '^korvelin: cannot open the window: .*SDL_VIDEODRIVER=nonexistent' \
    $display_ok SDL_VIDEODRIVER=nonexistent

# Started from a terminal (script(1) gives it one), the display's message ends
# with what to run there, whatever the sound.
status=0
script -qec "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=nonexistent '$korvelin'" /dev/null \
    </dev/null >"$work/tty" 2>&1 || status=$?
if [ "$status" != 1 ] ||
    ! grep -qE '^korvelin: cannot open the window: .*; in this terminal: korvelin --terminal'$'\r''?$' "$work/tty"; then
    echo "FAIL (no display, started from a terminal): status $status" >&2
    sed 's/^/  terminal: /' "$work/tty" >&2
    failures=$((failures + 1))
else
    echo "ok (no display, started from a terminal): 1, the --terminal hint"
fi

# Without its SDL module beside it, the program cannot make the window.
mkdir -p "$work/bin"
cp "$korvelin" "$work/bin/korvelin"
korvelin=$work/bin/korvelin check "SDL module missing" 1 \
    '^korvelin: cannot open the window: .*/korvelin-sdl\.so: cannot open' $display_ok

# The program itself links no SDL: its libraries are mapped only when the
# window or the sound is needed, not at every start.
if readelf --dynamic "$korvelin" | grep -qi 'NEEDED.*sdl'; then
    echo "FAIL (no SDL linked): $(readelf --dynamic "$korvelin" | grep -i 'NEEDED.*sdl')" >&2
    failures=$((failures + 1))
else
    echo "ok (no SDL linked)"
fi

# Asked for by name, the off-screen driver is the user's choice: the program
# runs (until the timeout ends it).
status=0
timeout 2 env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$korvelin" </dev/null \
    >/dev/null 2>"$work/err" || status=$?
if [ "$status" != 124 ]; then
    echo "FAIL (offscreen asked for): ended by itself with status $status" >&2
    failures=$((failures + 1))
else
    echo "ok (offscreen asked for): runs"
fi

[ "$failures" = 0 ] || exit 1
echo "korvelin start-up test passed"
