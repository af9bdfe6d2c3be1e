#!/usr/bin/env bash
# Smoke test of the SDL window in a real X server (run it under
# scripts/with-xvfb): the demo's window opens with a 640 x 400 client area
# titled "Untitled", a screenshot reads back as the demo's screen, the cursor
# blinks, typed keys arrive once each with their codes, and closing the
# window ends the program with status 0. (What the program does when sound
# or window cannot be opened: console/app/tests/korvelin_startup_test.sh.)
#
#   sdl_window_smoke_test.sh DEMO SCREENSHOT_TEXT CLOSE_WINDOW EXPECTED_DIR
set -euo pipefail

demo=$1
screenshot_text=$2
close_window=$3
expected_dir=$4

# shellcheck source=../../../tests/lib/window_test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/lib/window_test.sh"
work=$wt_work
fail() { wt_fail "$@"; }

export SDL_AUDIODRIVER=dummy

# --- The window ---
wt_start '^Untitled$' "$demo"
window=$wt_window

xwininfo -id "$window" >"$work/info"
grep -q '^  Width: 640$' "$work/info" || fail "client area not 640 wide: $(cat "$work/info")"
grep -q '^  Height: 400$' "$work/info" || fail "client area not 400 high: $(cat "$work/info")"
xprop -id "$window" WM_NORMAL_HINTS >"$work/hints"
grep -q 'minimum size: 640 by 400' "$work/hints" && grep -q 'maximum size: 640 by 400' "$work/hints" ||
    fail "the window can be resized: $(cat "$work/hints")"

screenshot() {
    xwd -id "$window" -silent | convert xwd:- ppm:- >"$work/shot.ppm"
}

# Retries a check on fresh screenshots for up to 5 seconds: the first frame
# and typed keys take a moment, and the cursor blinks.
until_screen() {
    local tries=50
    while [ $tries -gt 0 ]; do
        screenshot
        if "$@"; then
            return 0
        fi
        tries=$((tries - 1))
        sleep 0.1
    done
    return 1
}

shows_demo_screen() {
    "$screenshot_text" --text "$work/shot.ppm" >"$work/text" &&
        "$screenshot_text" --attributes "$work/shot.ppm" >"$work/attributes" &&
        "$screenshot_text" --cursor "$work/shot.ppm" >"$work/cursor" &&
        cmp -s "$work/text" "$expected_dir/sdl_demo_screen.txt" &&
        cmp -s "$work/attributes" "$expected_dir/sdl_demo_attributes.txt" &&
        [ "$(cat "$work/cursor")" = none ]
}
if ! until_screen shows_demo_screen; then
    diff "$expected_dir/sdl_demo_screen.txt" "$work/text" >&2 || true
    diff "$expected_dir/sdl_demo_attributes.txt" "$work/attributes" >&2 || true
    fail "the window does not show the demo's screen"
fi

cursor_at_keys() {
    [ "$("$screenshot_text" --cursor "$work/shot.ppm")" = "15 7" ]
}
until_screen cursor_at_keys || fail "no blinking cursor seen in row 15, column 7"

# --- Keys: each press once, with its code ("x" before two-byte codes) ---
# A German layout has ä on a key of its own, so xdotool need not remap a key
# for it (which races with the program reading the press). Without
# setxkbmap (Debian x11-xkb-utils) only ASCII is typed.
typed='Ab '
expected_keys='KEYS: 65 98 32'
if command -v setxkbmap >/dev/null && setxkbmap de; then
    typed='Ab ä'
    expected_keys='KEYS: 65 98 32 132'
fi
xdotool windowfocus --sync "$window"
xdotool type --delay 30 "$typed"
xdotool key --delay 30 ctrl+g Up F12 Return Tab Escape BackSpace Delete F1 F10 F11 Home KP_Enter
expected_keys="$expected_keys 7 x72 x134 13 9 27 8 x83 x59 x68 x133 x71 13"
shows_keys() {
    [ "$("$screenshot_text" --text "$work/shot.ppm" | sed -n 15p | sed 's/ *$//')" = "$expected_keys" ]
}
if ! until_screen shows_keys; then
    fail "keys row reads '$("$screenshot_text" --text "$work/shot.ppm" | sed -n 15p)', not '$expected_keys'"
fi

# --- Closing the window ends the program with status 0 ---
"$close_window" "$window" || fail "could not ask the window to close"
wt_expect_exit "closing the window"
echo "SDL window smoke test passed"
