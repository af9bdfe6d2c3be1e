#!/usr/bin/env bash
# End-to-end tests of `korvelin --terminal` in a real terminal emulator: a
# detached tmux session of 80 x 25 running an interactive shell, keys typed
# with send-keys, the screen read back with capture-pane (characters and
# colours) and the cursor with display. Expected screens are the ones the
# window test reads back from pixels.
#
#   korvelin_terminal_test.sh SCENARIO KORVELIN SCREENS_DIR
#
# Scenarios:
#   session       a whole session (continue, 5000, X Select 5, another run
#                 with 48000, menu 4), in 16 colours and then in 8
#   bell          a refused key, then a Gm below range without a sound
#                 device: the terminal's bell rings and the prompt comes again
#   small         a 70 x 20 terminal shows the size message, wrapped and
#                 whole at 40 x 10 and 20 x 5; keys typed meanwhile are kept,
#                 and the screen appears after a resize
#   endings       Ctrl+C, SIGHUP, SIGTERM, Ctrl+Z and fg, a closed terminal:
#                 status 0 and the terminal as it was
#   no_terminal   standard input or output redirected: one line, status 1;
#                 and no window at a terminal: the line suggests --terminal
#   dumb          TERM=dumb (no cursor addressing): one line naming TERM,
#                 status 1
#   locale        a non-ASCII key is typed under UTF-8; under LANG=C it is
#                 refused and the keys typed with it in the same burst are kept
#   cursor_shape  the raw output asks for a blinking underline while line
#                 input waits and gives the terminal's shape back at Ctrl+Z
#                 and at the end; a terminal without Ss/Se is asked nothing
#   paste         200 characters pasted at the introduction, bracketed and
#                 then plain, reach their screen with no key lost (no bell);
#                 bracketed paste is asked for and turned off at the end
set -euo pipefail

scenario=$1
korvelin=$2
screens=$3

work=$(mktemp -d)
# shellcheck source=../../../tests/lib/korvelin_terminal.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/lib/korvelin_terminal.sh"
trap 'kt_stop; rm -rf "$work" 2>/dev/null || true' EXIT
fail() { kt_fail "terminal $scenario" "$1"; }

# Types a shell command line that runs korvelin between two records of the
# terminal's modes, and its status afterwards into work/status.
run_korvelin() {
    rm -f "$work/status"
    kt_keys "clear; echo BEFORE-KORVELIN; stty -g >$work/modes-before; $korvelin --terminal $*; echo \$? >$work/status; stty -g >$work/modes-after" Enter
}

# expect_ended WHAT: korvelin ended with status 0 and left the terminal as it
# was: its modes, the shell's screen (not the alternate one), the cursor
# shown.
expect_ended() {
    kt_within test -s "$work/modes-after" || fail "$1: korvelin did not end"
    [ "$(cat "$work/status")" = 0 ] || fail "$1: status $(cat "$work/status"), not 0"
    cmp -s "$work/modes-before" "$work/modes-after" || fail "$1: the terminal's modes were not restored"
    [ "$(kt_pane '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
        fail "$1: the alternate screen is still on or the cursor hidden"
    tmux -L "$kt_socket" capture-pane -p | grep -q '^BEFORE-KORVELIN$' ||
        fail "$1: the shell's screen was not given back"
    rm -f "$work/modes-after"
}

# Screen files made here: the rows given, then blank rows to 25.
screen_file() {
    local file=$work/$1
    shift
    printf '%s\n' "$@" >"$file"
    for _ in $(seq $((25 - $#))); do echo; done >>"$file"
    echo "$file"
}

# expect_size_message COLUMNS ROWS LINE...: the terminal, resized, shows the
# lines centred across and down, and nothing else.
expect_size_message() {
    local columns=$1 rows=$2
    shift 2
    local top=$(((rows - $#) / 2)) row text
    for ((row = 0; row < rows; row++)); do
        text=
        if ((row >= top && row - top < $#)); then
            text=${*:row-top+1:1}
            text="$(printf '%*s' $(((columns - ${#text}) / 2)) '')$text"
        fi
        printf '%s\n' "$text"
    done >"$work/size-message"
    tmux -L "$kt_socket" resize-window -x "$columns" -y "$rows"
    if ! kt_within sh -c "tmux -L $kt_socket capture-pane -p | cmp -s - $work/size-message"; then
        tmux -L "$kt_socket" capture-pane -p | diff "$work/size-message" - >&2 || true
        fail "$columns x $rows: not the size message expected"
    fi
}

# The escape sequences that set the cursor's shape (DECSCUSR) in the raw
# output, in order, without their Esc.
cursor_shapes() {
    grep -ao $'\e\\[[0-9]* q' "$work/raw" 2>/dev/null | tr -d '\033' | tr '\n' ' ' || true
}

# The requests to turn bracketed paste on and off in the raw output, in
# order, without their Esc.
paste_modes() {
    grep -ao $'\e\\[?2004[hl]' "$work/raw" 2>/dev/null | tr -d '\033' | tr '\n' ' ' || true
}

# expect_no_bell WHAT: no bell has rung. tmux marks the window when it
# handles a bell, right after reading it and before any later command of
# ours, so once the screen that followed a bell shows, the mark is there
# (the hook that touches work/bell runs as a process of its own, maybe later).
expect_no_bell() {
    [ "$(kt_pane '#{window_bell_flag}')" = 0 ] || fail "$1: a bell rang: a key was lost or doubled on the way"
}

gm_prompt=$(korvelin_prompt gm_prompt.txt)

case $scenario in
session)
    for colors in 16 8; do
        if [ "$colors" = 16 ]; then
            kt_start 80 25
            sgr="[44m [97m "
        else
            kt_start 80 25 screen  # 8 colours: bright white is bold white
            sgr="[1m [37m [44m "
        fi
        run_korvelin
        expect_in_colors() { kt_expect_screen "$1" "" "$sgr"; }
        korvelin_walk results_48000.txt kt_type_line expect_in_colors
        kt_keys 4 Enter
        expect_ended "menu choice 4 in $colors colours"
        tmux -L "$kt_socket" kill-server
    done
    ;;
bell)
    SOUND=none kt_start 80 25  # no sound device opens
    run_korvelin
    korvelin_walk gm_prompt.txt kt_type_line kt_expect_screen
    # Refused: a letter, a second point, a cursor key, Delete and F1 change
    # nothing.
    kt_keys 3 a 7 . 5 . Left Delete F1
    kt_expect_screen "$(screen_file entry.txt "${gm_prompt}37.5")" "1 54"
    kt_keys BSpace BSpace BSpace BSpace 374 Enter
    kt_expect_screen gm_rejected_374.txt
    kt_within test -e "$work/bell" || fail "no bell rang for the Gm out of range"
    kt_keys 4 Escape  # Esc is refused at a number prompt
    kt_expect_screen "$(screen_file refused_escape.txt "${gm_prompt}374" "${gm_prompt}4")" "2 51"
    kt_keys C-c
    expect_ended "Ctrl+C after the bell"
    ;;
small)
    kt_start 70 20
    run_korvelin
    expect_size_message 70 20 'Korvelin needs a terminal of at least 80 x 25; this one is 70 x 20.'
    [ "$(kt_pane '#{cursor_flag}')" = 0 ] || fail "the cursor shows beside the size message"
    kt_keys Enter  # kept until the screen can be shown
    expect_size_message 40 10 "Korvelin needs a terminal of at least" "80 x 25; this one is 40 x 10."
    expect_size_message 20 5 "Korvelin needs a" "terminal of at least" "80 x 25; this one is" "20 x 5."
    tmux -L "$kt_socket" resize-window -x 80 -y 25
    kt_expect_screen gm_prompt.txt
    # Larger: the screen stays top-left, nothing beside or below it.
    tmux -L "$kt_socket" resize-window -x 100 -y 30
    larger() {
        tmux -L "$kt_socket" capture-pane -p -N >"$work/text"
        [ "$(awk 'NR > 1 && NR <= 25 && substr($0, 1, 80) != sprintf("%80s", "") ||
                  substr($0, 81) != sprintf("%20s", "") || NR > 25 && $0 != sprintf("%100s", "")' \
                 "$work/text" | wc -l)" = 0 ] &&
            [ "$(head -n 1 "$work/text" | sed "s/ *$//")" = "${gm_prompt%  }" ] &&
            [ "$(kt_pane '#{cursor_y} #{cursor_x}')" = "0 49" ]
    }
    kt_within larger || fail "the screen is not drawn top-left, alone, in a larger terminal"
    ;;
endings)
    kt_start 80 25
    run_korvelin
    kt_expect_screen introduction.txt
    kt_keys C-c
    expect_ended "Ctrl+C"

    for signal in HUP TERM; do
        run_korvelin
        kt_expect_screen introduction.txt
        kt_keys Enter 50
        kt_expect_screen "$(screen_file gm_50.txt "${gm_prompt}50")" "1 52"
        kill -"$signal" "$(kt_program_pid)"
        expect_ended "SIG$signal"
    done

    # Ctrl+Z gives the shell its screen back; fg draws the program again,
    # with the entry typed before the suspension.
    kt_keys "clear; echo BEFORE-KORVELIN; stty -g >$work/modes-before" Enter
    kt_keys "$korvelin --terminal" Enter
    kt_expect_screen introduction.txt
    kt_keys Enter 12
    kt_expect_screen "$(screen_file gm_12.txt "${gm_prompt}12")" "1 52"
    kt_keys C-z
    kt_within sh -c "tmux -L $kt_socket capture-pane -p | grep -q Stopped" || fail "Ctrl+Z did not stop korvelin"
    [ "$(kt_pane '#{alternate_on} #{cursor_flag}')" = "0 1" ] || fail "the stopped program kept the terminal"
    kt_keys "fg; echo \$? >$work/status; stty -g >$work/modes-after" Enter
    kt_expect_screen "$(screen_file gm_12_again.txt "${gm_prompt}12")" "1 52"
    kt_keys 34 Enter 4 Enter  # 1234, then menu choice 4
    expect_ended "leaving after fg"

    # The terminal goes away (as when an SSH connection drops): korvelin
    # ends with status 0. The shell dies with the terminal, so a subshell that
    # ignores the hang-up (korvelin sets its own handler) waits for korvelin
    # and records its status; an orphan would stay a zombie until the system
    # reaped it, and look alive to kill -0 meanwhile.
    rm -f "$work/status"
    kt_keys "clear; (trap '' HUP; $korvelin --terminal; echo \$? >$work/status)" Enter
    kt_expect_screen introduction.txt
    pid=$(pgrep -n -P "$(kt_program_pid)" || true)  # korvelin, in the subshell
    tmux -L "$kt_socket" kill-server
    if ! kt_within test -s "$work/status"; then
        kill -KILL "$pid" 2>/dev/null || true  # not left spinning after the test
        fail "korvelin still runs after its terminal closed"
    fi
    [ "$(cat "$work/status")" = 0 ] || fail "closed terminal: status $(cat "$work/status"), not 0"
    ;;
no_terminal)
    for redirect in stdout stdin; do
        status=0
        if [ $redirect = stdout ]; then
            script -qec "$korvelin --terminal >$work/out 2>$work/err" /dev/null >/dev/null || status=$?
        else
            "$korvelin" --terminal </dev/null >"$work/out" 2>"$work/err" || status=$?
        fi
        [ "$status" = 1 ] || fail "$redirect redirected: status $status, not 1"
        [ "$(wc -l <"$work/err")" = 1 ] && grep -q terminal "$work/err" ||
            fail "$redirect redirected: not one line about the terminal: $(cat "$work/err")"
        [ ! -s "$work/out" ] || fail "$redirect redirected: output on standard output"
    done
    # Started at a terminal where no window can be made: the one line about
    # the window suggests the terminal mode.
    status=0
    script -qec "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy $korvelin 2>$work/err" \
        /dev/null >/dev/null || status=$?
    [ "$status" = 1 ] || fail "no window at a terminal: status $status, not 1"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q 'cannot open the window: .*korvelin --terminal' "$work/err" ||
        fail "no window at a terminal: not one line suggesting korvelin --terminal: $(cat "$work/err")"
    ;;
dumb)
    kt_start 80 25 dumb
    kt_keys "$korvelin --terminal 2>$work/err; echo \$? >$work/status" Enter
    kt_within test -s "$work/status" || fail "korvelin did not end on a dumb terminal"
    [ "$(cat "$work/status")" = 1 ] || fail "status $(cat "$work/status"), not 1"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q 'TERM=dumb .*cursor addressing' "$work/err" ||
        fail "not one line naming TERM and cursor addressing: $(cat "$work/err")"
    ;;
locale)
    kt_start 80 25
    # Under UTF-8 the same key is typed (at a text prompt) as any other.
    run_korvelin
    kt_expect_screen introduction.txt
    kt_keys -l 'é'
    kt_within sh -c "tmux -L $kt_socket capture-pane -p | sed -n 13p | grep -q 'é\$'" ||
        fail "é typed under UTF-8 is not shown at the prompt"
    kt_keys C-c
    expect_ended "Ctrl+C under UTF-8"
    kt_keys "clear; echo BEFORE-KORVELIN; stty -g >$work/modes-before; LANG=C LC_ALL=C $korvelin --terminal; echo \$? >$work/status; stty -g >$work/modes-after" Enter
    korvelin_walk gm_prompt.txt kt_type_line kt_expect_screen
    kt_keys -l 'é5000'  # one burst: two bytes the C locale cannot read, then the digits
    kt_expect_screen "$(screen_file gm_5000.txt "${gm_prompt}5000")" "1 54"
    kt_keys Enter
    kt_expect_screen results_5000.txt
    kt_keys 4 Enter
    expect_ended "menu choice 4 under LANG=C"
    ;;
cursor_shape)
    kt_start 80 25
    tmux -L "$kt_socket" pipe-pane -o "cat >>$work/raw"
    kt_keys "clear; echo BEFORE-KORVELIN; stty -g >$work/modes-before" Enter
    kt_keys "$korvelin --terminal" Enter
    kt_expect_screen introduction.txt
    kt_keys C-z
    kt_within sh -c "tmux -L $kt_socket capture-pane -p | grep -q Stopped" || fail "Ctrl+Z did not stop korvelin"
    kt_keys "fg; echo \$? >$work/status; stty -g >$work/modes-after" Enter
    kt_expect_screen introduction.txt
    kt_keys C-c
    expect_ended "Ctrl+C"
    # tmux-256color: Ss is "Esc [ n q" (3: blinking underline), Se "Esc [ 2 q".
    asked_and_given_back() { [ "$(cursor_shapes)" = "[3 q [2 q [3 q [2 q " ]; }
    kt_within asked_and_given_back ||
        fail "cursor shapes asked and given back: '$(cursor_shapes)', not '[3 q [2 q [3 q [2 q '"
    tmux -L "$kt_socket" kill-server

    kt_start 80 25 screen  # no Ss or Se in its description
    rm -f "$work/raw"
    tmux -L "$kt_socket" pipe-pane -o "cat >>$work/raw"
    run_korvelin
    kt_expect_screen introduction.txt "" "[1m [37m [44m "
    kt_keys C-c
    expect_ended "Ctrl+C without Ss"
    [ -z "$(cursor_shapes)" ] || fail "a terminal without Ss was asked for a shape: $(cursor_shapes)"
    ;;
paste)
    korvelin_paste_text >"$work/paste"
    # The shell asks for bracketed paste at its own prompt unless told not
    # to; then every request in the raw output is korvelin's.
    echo 'set enable-bracketed-paste off' >"$work/.inputrc"
    # tmux sends the whole text at once, each line end as a carriage return
    # as a terminal pastes it: with -p between the brackets of a bracketed
    # paste (only when the program asked for them), without -p bare, as
    # typing faster than the program reads.
    for paste in "paste-buffer -p" "paste-buffer"; do
        SOUND=none kt_start 80 25  # a refused reply rings the terminal's bell
        rm -f "$work/raw"
        tmux -L "$kt_socket" pipe-pane -o "cat >>$work/raw"
        run_korvelin
        kt_expect_screen introduction.txt
        tmux -L "$kt_socket" load-buffer "$work/paste"
        # shellcheck disable=SC2086 # the command and its option
        tmux -L "$kt_socket" $paste -d
        kt_expect_screen x_select_8_sig_1_for_5000.txt
        expect_no_bell "$paste"
        kt_keys 4 Enter
        expect_ended "menu choice 4 after $paste"
        [[ "$(paste_modes)" == "[?2004h "*"[?2004l " ]] ||
            fail "$paste: bracketed paste not asked for, or not turned off at the end: '$(paste_modes)'"
        tmux -L "$kt_socket" kill-server
    done
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "korvelin terminal test '$scenario' passed"
