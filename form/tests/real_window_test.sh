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

log=$(mktemp)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -f "$log"
}
trap cleanup EXIT
fail() {
    echo "real_window_test: $*" >&2
    cat "$log" >&2
    exit 1
}

"$program" >"$log" 2>&1 &
pid=$!

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^TT-1B Setup and Gm Computation Program$' |
    head -n 1) || fail "the window did not appear"
# No window manager gives it the focus: give it ourselves.
xdotool windowfocus --sync "$window"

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
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "QUIT did not end the program"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "real_window_test: typed 5000, read back 6,000, QUIT ended with status 0"
