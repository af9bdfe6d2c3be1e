#!/usr/bin/env bash
# Each program natively on a real Wayland compositor: weston inside the
# private X server of scripts/with-xvfb (tests/lib/weston.sh). The program
# runs with DISPLAY unset, so it can only be on Wayland. Checks that its first frame appears and that closing the window
# with the close box of its title bar ends it with status 0.
#
# Input: weston's x11 backend takes the pointer from its X window, so the
# clicks xdotool makes there reach the program. Typing is not checked here:
# key presses through a nested compositor follow its keymap and focus rules,
# and the X11 tests cover the keys.
#
#   wayland_smoke_test.sh korvelin KORVELIN SCREENSHOT_TEXT SCREENS_DIR
#   wayland_smoke_test.sh tessaly TESSALY
set -euo pipefail

kind=$1
program=$2
wt_name="wayland $kind"
# shellcheck source=../lib/window_test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/window_test.sh"
work=$wt_work
weston_pid=
stop_weston() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
}
trap 'stop_weston; wt_cleanup' EXIT
wt_on_fail() {
    local log=$work/runtime/weston.log
    [ -s "$log" ] && { echo "--- weston.log:" >&2; tail -20 "$log" >&2; }
    return 0
}
fail() { wt_fail "$@"; }

# shellcheck source=../lib/weston.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/weston.sh"
weston_start "$work/runtime" || fail "weston did not start"
background=$weston_background
output=$weston_output
socket=$weston_socket

screenshot() {
    import -window "$output" "$work/shot.png" 2>/dev/null &&
        mogrify -fill "$background" -draw 'rectangle 1220,900 1279,959' "$work/shot.png"
}
# "W H X Y" of the part of the screenshot not in colour $1 (any colour but
# it with "+opaque"), or of the part in it with "-opaque".
extent() {
    convert "$work/shot.png" -fill black "$1" "$2" -fill white +opaque black -trim \
        -format '%w %h %X %Y\n' info: 2>/dev/null | tr -d +
}
click() {
    xdotool mousemove --window "$output" "$1" "$2"
    sleep 0.2
    xdotool click 1
}
# The pointer in the bottom right corner of weston's output, where the
# cursor weston draws is out of the way (screenshots leave that corner out).
# weston takes the pointer's position only when it enters weston's window and
# follows motion relative to that; the pointer is inside that window from its
# start, and weston can miss that entry while it starts, keeping its cursor at
# 0,0 wherever the pointer goes. So the pointer comes in from below the window
# (the X screen is taller) until the screen shows only the desktop.
placed=
for _ in $(seq 50); do
    xdotool mousemove 1270 1000
    xdotool mousemove --window "$output" 1270 950
    sleep 0.2
    if screenshot && [ "$(convert "$work/shot.png" -format '%k %[hex:p{0,0}]' info:)" = "1 ${background#\#}" ]; then
        placed=yes
        break
    fi
done
[ -n "$placed" ] || fail "weston's cursor did not come to the corner"

case $kind in
korvelin)
    screenshot_text=$3
    screens=$4
    env -u DISPLAY WAYLAND_DISPLAY=$socket SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy \
        "$program" </dev/null >"$work/program.log" 2>&1 &
    wt_pid=$!
    # The first frame: the introduction, read back from the screen's blue
    # area (its glyphs are white on blue, so the blue area is the screen).
    shown=
    for _ in $(seq 100); do
        kill -0 "$wt_pid" 2>/dev/null || fail "the program ended"
        if screenshot && read -r w h x y < <(extent -opaque '#0000AA') && [ "$w $h" = "640 400" ]; then
            convert "$work/shot.png" -crop "640x400+$x+$y" +repage ppm:"$work/screen.ppm"
            if "$screenshot_text" --text "$work/screen.ppm" | sed 's/ *$//' | cmp -s - "$screens/introduction.txt"; then
                shown=yes
                break
            fi
        fi
        sleep 0.1
    done
    [ -n "$shown" ] || fail "the introduction did not appear in a 640 x 400 screen"
    # The close box at the right of the title bar that SDL draws above the
    # screen (through libdecor).
    click $((x + 640 - 15)) $((y - 13))
    wt_expect_exit "closing the window"
    ;;
tessaly)
    env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
        "$program" </dev/null >"$work/program.log" 2>&1 &
    wt_pid=$!
    # The first frame: the form, with the title bar Qt draws, the same on
    # two screenshots in a row.
    shown= last=
    for _ in $(seq 100); do
        kill -0 "$wt_pid" 2>/dev/null || fail "the program ended"
        if screenshot && read -r w h x y < <(extent +opaque "$background") &&
            [ "$w" -ge 600 ] && [ "$h" -ge 300 ]; then
            [ "$last" = "$w $h $x $y" ] && { shown=yes; break; }
            last="$w $h $x $y"
        fi
        sleep 0.1
    done
    [ -n "$shown" ] || fail "the form did not appear (last seen: ${last:-nothing})"
    # The close box at the right of Qt's title bar.
    click $((x + w - 16)) $((y + 12))
    wt_expect_exit "closing the window"
    ;;
*)
    fail "unknown program kind"
    ;;
esac
echo "wayland smoke test of $kind passed"
