#!/usr/bin/env bash
# The real program in a real X server ($DISPLAY, e.g. from scripts/with-xvfb):
# types 5000 and Enter into the factory-fresh Gm box, copies the full-scale
# read-out to the clipboard as a user would and expects "6,000" there, then
# clicks QUIT and expects the program to end with status 0.
#   real_window_test.sh TESSALY [SCREENSHOT.png]
# With SCREENSHOT, the window after START is also saved there as a PNG.
set -euo pipefail
program=$1
screenshot=${2:-}

# Figures grouped with "," whatever the caller's locale.
export LC_ALL=C.UTF-8

# Points on the form, in pixels from its top-left corner (15 twips a pixel):
# the middle of txt_MtrFsGm (24, 144, 161 x 25) and of btn_Quit (464, 344, 145 x 33).
full_scale_box=(104 156)
quit_button=(536 360)

# shellcheck source=../../tests/lib/window_test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/window_test.sh"
fail() { wt_fail "$@"; }

wt_start '^TT-1B Setup and Gm Computation Program$' "$program"
window=$wt_window

xdotool type --delay 40 5000
xdotool key Return

if [ -n "$screenshot" ]; then
    sleep 1  # START has filled the read-outs by then
    xwd -id "$window" -silent | convert xwd:- "png:$screenshot"
fi

copied=
for _ in $(seq 20); do
    sleep 0.25
    xdotool mousemove --window "$window" "${full_scale_box[@]}" click 1
    xdotool key ctrl+a ctrl+c
    copied=$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)
    [ "$copied" = "6,000" ] && break
done
[ "$copied" = "6,000" ] || fail "full-scale Gm read back as '$copied', expected '6,000'"

xdotool mousemove --window "$window" "${quit_button[@]}" click 1
wt_expect_exit "QUIT"
echo "real_window_test: typed 5000, read back 6,000, QUIT ended with status 0"
