#!/usr/bin/env bash
# Soak of the korvelin program in a real X server (run it under
# scripts/with-xvfb): a few thousand random key presses drawn from a fixed
# seed, then the program must still be running, show only bright white on
# blue, answer a short typed session with the right screens, and end with
# status 0 when its window is closed as a window manager's close box does.
#
#   korvelin_soak.sh KORVELIN SCREENSHOT_TEXT CLOSE_WINDOW SCREENS_DIR
#
# SOAK_SEED     the key stream (default 1; the log names it, and the same
#               seed sends the same keys again)
# SOAK_KEYS     how many keys to send (default 3000)
# SOAK_SECONDS  the most time spent sending them (default 25)
#
# The keys come from korvelin_key_stream.sh.
set -euo pipefail

korvelin=$1
screenshot_text=$2
close_window=$3
screens=$4
seed=${SOAK_SEED:-1}
key_count=${SOAK_KEYS:-3000}
seconds=${SOAK_SECONDS:-25}

wt_name="korvelin soak, SOAK_SEED=$seed"
# shellcheck source=soak_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/soak_common.sh"
# shellcheck source=../lib/korvelin_screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/korvelin_screen.sh"
# shellcheck source=korvelin_key_stream.sh
source "$(dirname "${BASH_SOURCE[0]}")/korvelin_key_stream.sh"

RANDOM=$seed
echo "korvelin soak: SOAK_SEED=$seed, up to $key_count keys in at most $seconds s"

# --- Start ---
export SDL_AUDIODRIVER=dummy
wt_start '^Untitled$' "$korvelin"
window=$wt_window

# --- The soak ---
send_batch() { xdotool key --delay 2 "$@"; }
soak "$key_count" "$seconds"

# --- Checks on the screen ---
screenshot() {
    xwd -id "$window" -silent 2>/dev/null | convert xwd:- ppm:- >"$work/shot.ppm" 2>/dev/null
}

# Retries a check on fresh screenshots for up to 8 seconds: keys take a
# moment, and the cursor blinks. The random pause keeps the tries from falling
# into step with the blink.
until_screen() {
    local until=$(($(now_us) + 8000000))
    while [ "$(now_us)" -lt "$until" ]; do
        if screenshot && "$@"; then
            return 0
        fi
        sleep "0.$((RANDOM % 4))"
    done
    return 1
}

# Every cell reads as a glyph, bright white on blue (a blue blank reads "1?").
bright_white_on_blue() {
    "$screenshot_text" --text "$work/shot.ppm" >"$work/text" &&
        "$screenshot_text" --attributes "$work/shot.ppm" >"$work/attributes" &&
        [ "$(wc -l <"$work/attributes")" = 25 ] &&
        ! grep -qvE '^(1F|1\?){80}$' "$work/attributes"
}

# The screenshot's characters, trailing blanks dropped, as the expected
# screens hold them.
read_text() { "$screenshot_text" --text "$work/shot.ppm" | sed 's/ *$//' >"$work/text"; }

# The characters of FILE (trailing blanks dropped), every character bright
# white on blue and every blank a blue blank, and the cursor at "ROW COLUMN"
# (its underline makes that blank read "1F").
shows_screen() {
    local expected=$1 cursor=$2
    [ "$("$screenshot_text" --cursor "$work/shot.ppm")" = "$cursor" ] &&
        read_text && cmp -s "$work/text" "$expected" &&
        "$screenshot_text" --attributes "$work/shot.ppm" >"$work/attributes" &&
        korvelin_expected_attributes "$expected" "$cursor" | cmp -s - "$work/attributes"
}

if ! until_screen bright_white_on_blue; then
    grep -nvE '^(1F|1\?){80}$' "$work/attributes" >&2 || true
    fail "after the soak the screen is not all bright white on blue"
fi

# --- Still answering: a typed session from wherever the soak left off ---
erase_entry() { xdotool key --delay 4 "${backspaces[@]}"; }
reply() {
    xdotool key --delay 40 "$@" Return
    sleep "$hold_up_pause"
}
at_gm_prompt() { until_screen shows_screen "$screens/gm_prompt.txt" "$(korvelin_cursor gm_prompt.txt)"; }
if ! back_to_gm_prompt at_gm_prompt; then
    read_text || true
    fail "the program no longer answers keys as it should; it showed $(korvelin_keep_actual "$screens/gm_prompt.txt" "$work/text")"
fi
reply 5 0 0 0
until_screen shows_screen "$screens/results_5000.txt" "$(korvelin_cursor results_5000.txt)" || {
    read_text || true
    fail "5000 after the soak does not show the expected results; it showed $(korvelin_keep_actual "$screens/results_5000.txt" "$work/text")"
}

# --- Closing the window ends the program with status 0 ---
"$close_window" "$window" || fail "could not ask the window to close"
wt_expect_exit "closing the window"
echo "korvelin soak passed: $sent random keys (seed $seed), still answering, status 0 on close"
