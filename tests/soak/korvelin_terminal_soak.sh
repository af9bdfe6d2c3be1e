#!/usr/bin/env bash
# Soak of `korvelin --terminal` in tmux: the window soak's random keys (from
# a fixed seed) typed into the terminal, then the program must still be
# running, show only bright white on blue, answer a short typed session with
# the right screens, and end with status 0 on Ctrl+C.
#
#   korvelin_terminal_soak.sh KORVELIN SCREENS_DIR
#
# SOAK_SEED, SOAK_KEYS, SOAK_SECONDS as for the window's soak. Ctrl+C and
# Ctrl+Z, which end and suspend the program in a terminal, are left out.
set -euo pipefail

korvelin=$1
screens=$2
seed=${SOAK_SEED:-1}
key_count=${SOAK_KEYS:-3000}
seconds=${SOAK_SECONDS:-25}

wt_name="korvelin terminal soak, SOAK_SEED=$seed"
# shellcheck source=soak_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/soak_common.sh"
# shellcheck source=korvelin_key_stream.sh
source "$(dirname "${BASH_SOURCE[0]}")/korvelin_key_stream.sh"
# shellcheck source=../lib/korvelin_terminal.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/korvelin_terminal.sh"
trap 'kt_stop; wt_cleanup' EXIT
fail() { kt_fail "$wt_name" "$1"; }

# A key of the stream (xdotool's name) as tmux's send-keys names it, in $tk;
# nothing for the keys left out. (A variable, not output: a subshell for each
# key would slow the stream down.)
tmux_key() {
    tk=
    case $1 in
    ctrl+c | ctrl+z) ;;
    ctrl+?) tk="C-${1#ctrl+}" ;;
    Return) tk=Enter ;;
    KP_Enter) tk=KPEnter ;;
    BackSpace) tk=BSpace ;;
    Insert) tk=IC ;;
    Delete) tk=DC ;;
    Prior) tk=PPage ;;
    Next) tk=NPage ;;
    space) tk=Space ;;
    period) tk=. ;; minus) tk=- ;; plus) tk=+ ;; ampersand) tk='&' ;;
    quotedbl) tk='"' ;; comma) tk=, ;; exclam) tk='!' ;; at) tk=@ ;;
    numbersign) tk='#' ;; dollar) tk='$' ;; percent) tk=% ;;
    asciicircum) tk='^' ;; asterisk) tk='*' ;; parenleft) tk='(' ;;
    parenright) tk=')' ;; underscore) tk=_ ;; equal) tk== ;;
    bracketleft) tk='[' ;; bracketright) tk=']' ;; braceleft) tk='{' ;;
    braceright) tk='}' ;; semicolon) tk='\;' ;; colon) tk=: ;;
    apostrophe) tk="'" ;; grave) tk='`' ;; asciitilde) tk='~' ;;
    backslash) tk='\' ;; bar) tk='|' ;; less) tk='<' ;; greater) tk='>' ;;
    slash) tk=/ ;; question) tk='?' ;;
    *) tk="$1" ;;
    esac
}

type_keys() {
    local key names=()
    for key in "$@"; do
        tmux_key "$key"
        [ -z "$tk" ] || names+=("$tk")
    done
    [ ${#names[@]} = 0 ] || kt_keys "${names[@]}"
}

RANDOM=$seed
echo "korvelin terminal soak: SOAK_SEED=$seed, up to $key_count keys in at most $seconds s"

# --- Start ---
kt_start 80 25
kt_keys "$korvelin --terminal; echo \$? >$work/status" Enter
kt_expect_screen introduction.txt
wt_pid=$(kt_program_pid)  # the shared libraries' checks and clean-up follow it

# --- The soak ---
send_batch() { type_keys "$@"; }
soak "$key_count" "$seconds"

# --- Every cell bright white on blue ---
all_bright_white_on_blue() { [ "$(kt_colors)" = "[44m [97m " ]; }
kt_within all_bright_white_on_blue || fail "after the soak the screen is not all bright white on blue ($(kt_colors))"

# --- Still answering: a typed session from wherever the soak left off ---
erase_entry() { type_keys "${backspaces[@]}"; }
reply() {
    type_keys "$@" Return
    sleep "$hold_up_pause"
}
at_gm_prompt() { kt_within kt_shows_screen "$screens/gm_prompt.txt" "$(korvelin_cursor gm_prompt.txt)" "[44m [97m "; }
back_to_gm_prompt at_gm_prompt ||
    fail "the program no longer answers keys as it should; it showed $(korvelin_keep_actual "$screens/gm_prompt.txt" "$work/text")"
reply 5 0 0 0
kt_expect_screen results_5000.txt

# --- Ctrl+C ends it with status 0 ---
kt_keys C-c
kt_within test -s "$work/status" || fail "Ctrl+C did not end the program"
[ "$(cat "$work/status")" = 0 ] || fail "Ctrl+C: status $(cat "$work/status"), not 0"
wt_pid=
echo "korvelin terminal soak passed: $sent random keys (seed $seed), still answering, status 0 on Ctrl+C"
