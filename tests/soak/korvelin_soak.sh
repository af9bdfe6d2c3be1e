#!/usr/bin/env bash
# Soak of the korvelin program in a real X server (run it under
# scripts/with-xvfb): a few thousand random key presses drawn from a fixed
# seed, then the program must still be running, show only bright white on
# blue, answer a short typed session with the right screens, and end with
# status 0 when its window is closed as a window manager's close box does.
#
#   korvelin_soak.sh KORVELIN SCREEN_READER CLOSE_WINDOW SCREENS_DIR
#
# SOAK_SEED     the key stream (default 1; the log names it, and the same
#               seed sends the same keys again)
# SOAK_KEYS     how many keys to send (default 3000)
# SOAK_SECONDS  the most time spent sending them (default 25)
#
# The stream never holds "x", "X" or "4" (nor the keypad): "x" or "X" at the
# continue prompt and "4" at the menu end the program. Keys that arrive while
# the program beeps or pauses wait in its 15-key type-ahead buffer and the
# ones beyond are lost, so the reply a line of keys makes cannot be known
# from here; leaving those characters out is the only sure way to keep the
# program running. Ctrl+M is Enter and Ctrl+H Backspace, so those keys come
# in both ways.
set -euo pipefail

korvelin=$1
reader=$2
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

# --- The keys, by weight ---
add 4 0 1 2 3 5 6 7 8 9
add 3 period minus plus E e ampersand quotedbl comma space
add 1 {a..w} y z {A..W} Y Z
add 1 exclam at numbersign dollar percent asciicircum asterisk parenleft parenright underscore \
    equal bracketleft bracketright braceleft braceright semicolon colon apostrophe grave \
    asciitilde backslash bar less greater slash question
add 10 BackSpace
add 2 Tab Escape
add 1 Up Down Left Right Home End Insert Delete Prior Next F{1..12}
add 1 ctrl+{a..f} ctrl+{h..l} ctrl+{n..z}

# Enter (a rejected reply beeps for a quarter second) and Ctrl+G (a quarter
# second's pause) hold the program up. They come one key in a hundred, as
# often again as part of a reply (below); each ends a batch, and the next
# batch waits until the program is nearly free again (its type-ahead buffer
# takes the first keys), so few keys are lost. Within a batch keys go 2 ms
# apart: a few for each look the program takes at its buffer.
hold_up_keys=(Return KP_Enter ctrl+m ctrl+g)
holds_up() {
    case $1 in Return | KP_Enter | ctrl+m | ctrl+g) return 0 ;; esac
    return 1
}
hold_up_pause=0.22

# Adds a reply the dialogue may take to the batch: a menu choice 1 to 3, or a
# number of up to five digits (a Gm in range, a switch position), after
# Backspaces that take back what the line held. Enter ends it. (It adds to
# the batch rather than printing: a subshell would draw from a fresh seed.)
digits_but_4=(0 1 2 3 5 6 7 8 9)
add_reply() {
    local erase
    for ((erase = 0; erase < 12; erase++)); do batch+=(BackSpace); done
    if ((RANDOM % 2)); then
        batch+=($((1 + RANDOM % 3)))
    else
        local count=$((1 + RANDOM % 5)) d
        for ((d = 0; d < count; d++)); do
            batch+=("${digits_but_4[RANDOM % ${#digits_but_4[@]}]}")
        done
    fi
    batch+=(Return)
}

RANDOM=$seed
echo "korvelin soak: SOAK_SEED=$seed, up to $key_count keys in at most $seconds s"

# --- Start ---
export SDL_AUDIODRIVER=dummy
wt_start '^Untitled$' "$korvelin"
window=$wt_window

# --- The soak ---
start=$(now_us)
deadline=$((start + seconds * 1000000))
sent=0
batches=0
while [ "$sent" -lt "$key_count" ] && [ "$(now_us)" -lt "$deadline" ]; do
    batch=()
    while [ $((sent + ${#batch[@]})) -lt "$key_count" ] && [ ${#batch[@]} -lt 200 ]; do
        pick=$((RANDOM % 100))
        if ((pick == 0)); then
            add_reply
        elif ((pick == 1)); then
            batch+=("${hold_up_keys[RANDOM % ${#hold_up_keys[@]}]}")
        else
            batch+=("${alphabet[RANDOM % ${#alphabet[@]}]}")
        fi
        holds_up "${batch[-1]}" && break
    done
    sent=$((sent + ${#batch[@]}))
    batches=$((batches + 1))
    echo "batch $batches: ${batch[*]}" >>"$sent_log"
    xdotool key --delay 2 "${batch[@]}"
    if holds_up "${batch[-1]}"; then
        sleep "$hold_up_pause"
    fi
    kill -0 "$wt_pid" 2>/dev/null || fail "the program ended during batch $batches"
done
elapsed_ms=$((($(now_us) - start) / 1000))
echo "korvelin soak: sent $sent keys in $batches batches in $elapsed_ms ms"
kill -0 "$wt_pid" 2>/dev/null || fail "the program ended after the soak"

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
    "$reader" --text "$work/shot.ppm" >"$work/text" &&
        "$reader" --attributes "$work/shot.ppm" >"$work/attributes" &&
        [ "$(wc -l <"$work/attributes")" = 25 ] &&
        ! grep -qvE '^(1F|1\?){80}$' "$work/attributes"
}

# The characters of FILE (trailing blanks dropped), every character bright
# white on blue and every blank a blue blank, and the cursor at "ROW COLUMN"
# (its underline makes that blank read "1F").
shows_screen() {
    local expected=$1 cursor=$2
    [ "$("$reader" --cursor "$work/shot.ppm")" = "$cursor" ] &&
        "$reader" --text "$work/shot.ppm" | sed 's/ *$//' >"$work/text" &&
        cmp -s "$work/text" "$expected" &&
        "$reader" --attributes "$work/shot.ppm" >"$work/attributes" &&
        korvelin_expected_attributes "$expected" "$cursor" | cmp -s - "$work/attributes"
}

if ! until_screen bright_white_on_blue; then
    grep -nvE '^(1F|1\?){80}$' "$work/attributes" >&2 || true
    fail "after the soak the screen is not all bright white on blue"
fi

# --- Still answering: a typed session from wherever the soak left off ---
# Backspaces empty the entry; then the replies 3, 1, 3, 3 end at the Gm prompt
# from every prompt (continue: 3 goes on; Gm: 3 and 1 are refused; menu: 1
# asks for an X Select position, 3 is one, and 3 at the menu asks for a new
# tube; SIG: 3 is refused, 1 is taken), 5000 computes a tube, and 3 at its
# menu clears the screen for a new one. Keys typed while a beep still holds
# the program up may be lost, so the whole is tried again if the screen is
# not the expected one.
reply() {
    xdotool key --delay 40 "$@" Return
    sleep "$hold_up_pause"
}
backspaces=()
for _ in {1..256}; do backspaces+=(BackSpace); done
back_at_gm_prompt=
for attempt in 1 2 3 4; do
    kill -0 "$wt_pid" 2>/dev/null || fail "the program ended while being brought back"
    sleep "$hold_up_pause"
    xdotool key --delay 4 "${backspaces[@]}"
    for line in 3 1 3 3 "5 0 0 0" 3; do
        # shellcheck disable=SC2086 # a line is several keys
        reply $line
    done
    if until_screen shows_screen "$screens/gm_prompt.txt" "1 50"; then
        back_at_gm_prompt=yes
        break
    fi
    echo "korvelin soak: not back at the Gm prompt after attempt $attempt; again" >&2
done
if [ -z "$back_at_gm_prompt" ]; then
    diff "$screens/gm_prompt.txt" "$work/text" >&2 || true
    fail "the program no longer answers keys as it should"
fi
reply 5 0 0 0
until_screen shows_screen "$screens/results_5000.txt" "17 26" ||
    fail "5000 after the soak does not show the expected results"

# --- Closing the window ends the program with status 0 ---
"$close_window" "$window" || fail "could not ask the window to close"
wt_expect_exit "closing the window"
echo "korvelin soak passed: $sent random keys (seed $seed), still answering, status 0 on close"
