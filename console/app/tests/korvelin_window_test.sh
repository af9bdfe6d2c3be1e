#!/usr/bin/env bash
# End-to-end tests of the korvelin program in a real X server (run under
# scripts/with-xvfb): keys typed with xdotool, screenshots of the window read
# back into 80 x 25 characters and colours, compared with whole expected
# screens.
#
#   korvelin_window_test.sh SCENARIO KORVELIN SCREENSHOT_TEXT CLOSE_WINDOW SCREENS_DIR
#
# Scenarios:
#   session          a whole session by the keys of tests/screens/sessions.tsv:
#                    continue, 5000, X Select 5, another run with 48000, then
#                    leave through the menu (status 0)
#   close            closing the window at the continue prompt and in the
#                    middle of a Gm entry ends the program with status 0
#   rejected_gm      a Gm below range beeps (SDL's disk audio gets a loud
#                    tone) and the prompt comes again one row lower
#   scaled           at scales 2 and 3 (KORVELIN_SCALE) the window is 640 x 400
#                    times the scale, not resizable, and its screenshots read
#                    back as the same screens as at 1x (every scaled pixel a
#                    block of one colour: nothing blurred)
#   paste            Ctrl+V pastes 200 characters from the clipboard at the
#                    introduction, all taken (their screen, no beep);
#                    Shift+Insert pastes the clipboard and a middle click
#                    the primary selection at a Gm prompt
#
# Expected screens are 25 lines with trailing blanks dropped; the screenshot's
# rows are compared the same way. The blanks that end each prompt are checked
# through the cursor's column, and the colours through the attributes: every
# character bright white on blue ("1F"), every blank a blue blank ("1?").
# When the characters differ, the ones the window showed are kept beside the
# expected file as NAME-ACTUAL.txt, in the same format.
set -euo pipefail

scenario=$1
korvelin=$2
screenshot_text=$3
close_window=$4
screens=$5

wt_name=$scenario
# shellcheck source=../../../tests/lib/window_test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/lib/window_test.sh"
# shellcheck source=../../../tests/lib/korvelin_screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/lib/korvelin_screen.sh"
work=$wt_work
fail() { wt_fail "$@"; }

# Starts korvelin (extra environment as arguments) and waits for its window.
start_korvelin() {
    wt_start '^Untitled$' "$korvelin" "$@"
    window=$wt_window
}

# Four screenshots, 0.1 second apart, as work/shot-0.ppm to shot-3.ppm. The
# cursor blinks (about a quarter second shown, a quarter hidden); a burst that
# spans more than a quarter second shows it in at least one picture, however
# slowly the pictures are read afterwards.
screenshots() {
    local i
    for i in 1 2 3 4; do
        xwd -id "$window" -silent >"$work/shot-$i.xwd" 2>/dev/null || return 1
        sleep 0.1
    done
    convert "$work"/shot-[1-4].xwd "ppm:$work/shot-%d.ppm" 2>/dev/null
}

# Retries a check on bursts of screenshots for up to 8 seconds (the program
# takes a moment to act on keys); the check reads work/shot.ppm, each picture
# of the burst in turn.
until_screen() {
    local deadline=$((${EPOCHREALTIME/./} + 8000000)) i
    while [ "${EPOCHREALTIME/./}" -lt "$deadline" ]; do
        if screenshots; then
            for i in 0 1 2 3; do
                if mv "$work/shot-$i.ppm" "$work/shot.ppm" 2>/dev/null && "$@"; then
                    return 0
                fi
            done
        fi
        sleep 0.05
    done
    return 1
}

# The screenshot's characters, trailing blanks dropped; fails when a cell
# matches no glyph (pipefail passes the tool's status on).
read_text() {
    "$screenshot_text" --text "$work/shot.ppm" | sed 's/ *$//' >"$work/text"
}

# shows_screen FILE "ROW COLUMN": the characters of FILE, every character
# bright white on blue ("1F") and every blank a blue blank ("1?"), and the
# cursor shown at ROW, COLUMN (its underline makes that blank read "1F").
shows_screen() {
    local expected=$1 cursor=$2 seen
    seen=$("$screenshot_text" --cursor "$work/shot.ppm") || return 1
    [ "$seen" = none ] || echo "$seen" >"$work/cursor_seen"
    [ "$seen" = "$cursor" ] && read_text && cmp -s "$work/text" "$expected" &&
        "$screenshot_text" --attributes "$work/shot.ppm" >"$work/attributes" &&
        korvelin_expected_attributes "$expected" "$cursor" >"$work/expected_attributes" &&
        cmp -s "$work/expected_attributes" "$work/attributes"
}

# expect_screen FILE ["ROW COLUMN"]: waits for the screen of shows_screen;
# without a cursor, the one tests/screens/sessions.tsv gives FILE.
expect_screen() {
    local expected=$1 cursor=${2:-}
    [ -n "$cursor" ] || cursor=$(korvelin_cursor "$1") || fail "$1: no cursor for it"
    rm -f "$work/attributes" "$work/cursor_seen"
    case $expected in /*) ;; *) expected=$screens/$1 ;; esac
    if ! until_screen shows_screen "$expected" "$cursor"; then
        read_text || true
        if ! cmp -s "$work/text" "$expected"; then
            fail "$1: the window does not show the expected screen; it showed $(korvelin_keep_actual "$expected" "$work/text")"
        fi
        if [ -f "$work/attributes" ]; then
            diff "$work/expected_attributes" "$work/attributes" >&2 || true
        fi
        fail "$1: the colours differ, or the cursor is not at '$cursor' (last seen at '$(cat "$work/cursor_seen" 2>/dev/null || echo nowhere)')"
    fi
    korvelin_forget_actual "$expected"
}

type_line() {
    if [ -n "$1" ]; then
        xdotool type --delay 30 "$1"
    fi
    xdotool key Return
}

export SDL_AUDIODRIVER=dummy

# SDL's disk driver writes the sound output, silence included, to a file at
# the pace of playing: 48000 frames of two 16-bit samples a second, as the
# program asks for them.
sound=$work/sound.raw
start_with_sound_file() { start_korvelin SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound"; }
silent() { [ "$(tr -d '\000' <"$sound" | head -c 1 | wc -c)" = 0 ]; }
# The largest magnitude of a 16-bit sample so far.
loudest() {
    od -An -v -td2 -w2 "$sound" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}
# Waits until another second of sound has been written, five times the
# beep's length: a beep asked for before has been written by then.
another_second_of_sound() {
    local until=$(($(stat -c %s "$sound") + 48000 * 4))
    for _ in $(seq 300); do
        [ "$(stat -c %s "$sound")" -lt "$until" ] || return 0
        sleep 0.1
    done
    return 1
}

# offer SELECTION FILE: xclip owns the X selection (clipboard or primary)
# with FILE's text, as an application that copied it would, until withdraw;
# waits until the selection reads back as FILE. Should the test fail in
# between, xclip ends with the X server.
offer() {
    xclip -quiet -selection "$1" -i "$2" >/dev/null 2>&1 &
    offer_pid=$!
    for _ in $(seq 100); do
        if xclip -o -selection "$1" 2>/dev/null | cmp -s - "$2"; then
            return 0
        fi
        sleep 0.1
    done
    fail "the $1 selection does not read back as $2"
}
withdraw() {
    kill "$offer_pid"
    wait "$offer_pid" || true
}

case $scenario in
session)
    start_korvelin
    korvelin_walk results_48000.txt type_line expect_screen
    type_line 4
    wt_expect_exit "menu choice 4"
    ;;
close)
    start_korvelin
    expect_screen introduction.txt
    "$close_window" "$window" || fail "could not ask the window to close"
    wt_expect_exit "closed at the continue prompt"

    start_korvelin
    korvelin_walk gm_prompt.txt type_line expect_screen
    xdotool type --delay 30 50
    echo "$(korvelin_prompt gm_prompt.txt)50" >"$work/gm_entry_50.txt"
    for _ in $(seq 24); do echo; done >>"$work/gm_entry_50.txt"
    expect_screen "$work/gm_entry_50.txt" "1 52"
    "$close_window" "$window" || fail "could not ask the window to close"
    wt_expect_exit "closed in the middle of a Gm entry"
    ;;
rejected_gm)
    start_with_sound_file
    korvelin_walk gm_prompt.txt type_line expect_screen
    silent || fail "sound before any beep"
    type_line 374
    expect_screen gm_rejected_374.txt
    # The beep reaches full amplitude (a quiet or missing tone fails).
    # Polled, since the driver writes at the pace of playing.
    heard_beep=
    for _ in $(seq 50); do
        if [ "$(loudest)" -ge 32000 ]; then
            heard_beep=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$heard_beep" ] || fail "no beep in the sound output (loudest sample $(loudest))"
    "$close_window" "$window" || fail "could not ask the window to close"
    wt_expect_exit "closed at the repeated Gm prompt"
    ;;
scaled)
    for scale in 2 3; do
        start_korvelin KORVELIN_SCALE=$scale
        xwininfo -id "$window" >"$work/info"
        grep -q "^  Width: $((640 * scale))\$" "$work/info" && grep -q "^  Height: $((400 * scale))\$" "$work/info" ||
            fail "scale $scale: the window is not $((640 * scale)) x $((400 * scale)): $(grep -E 'Width|Height' "$work/info")"
        xprop -id "$window" WM_NORMAL_HINTS | grep -q "maximum size: $((640 * scale)) by $((400 * scale))" ||
            fail "scale $scale: the window can be resized"
        korvelin_walk gm_prompt.txt type_line expect_screen
        "$close_window" "$window" || fail "could not ask the window to close"
        wt_expect_exit "closed at scale $scale"
    done
    ;;
paste)
    start_with_sound_file
    expect_screen introduction.txt
    korvelin_paste_text >"$work/paste"
    offer clipboard "$work/paste"
    xdotool key ctrl+v
    expect_screen x_select_8_sig_1_for_5000.txt
    withdraw
    another_second_of_sound || fail "the sound output stopped"
    silent || fail "a beep during the paste: a key was lost or doubled (loudest sample $(loudest))"
    # At the next tube's Gm prompt each: the selection, its Gm and the
    # screen of the results, and how xdotool pastes it.
    for paste in "clipboard 5000 results_5000.txt key shift+Insert" \
        "primary 48000 results_48000.txt mousemove --window $window 320 200 click 2"; do
        read -r selection gm screen how <<<"$paste"
        type_line 3
        expect_screen gm_prompt.txt
        echo "$gm" >"$work/gm"
        offer "$selection" "$work/gm"
        # shellcheck disable=SC2086 # the command and its arguments
        xdotool $how
        expect_screen "$screen"
        withdraw
    done
    type_line 4
    wt_expect_exit "menu choice 4 after the pastes"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "korvelin window test '$scenario' passed"
