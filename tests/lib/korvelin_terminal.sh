# Shared by the tests that drive `korvelin --terminal` in a real terminal
# emulator: a detached tmux session on a private server, keys typed with
# send-keys, the screen read back with capture-pane and the cursor with
# display. Source it from a bash script running with `set -euo pipefail`
# after setting $work (a scratch folder) and $screens (the expected screens);
# call kt_stop when the script ends. It gives:
#   kt_start COLUMNS ROWS [TERM]  a terminal with a shell in it (no user
#                                 configuration, UTF-8, SDL's dummy sound
#                                 unless $SOUND names another driver); a
#                                 bell touches $work/bell
#   kt_keys KEY...                send-keys
#   kt_type_line TEXT             TEXT (if any), then Enter
#   kt_program_pid                the process the terminal's shell runs now
#   kt_pane FORMAT                display -p
#   kt_within COMMAND...          retries a check for up to 8 seconds
#   kt_expect_screen FILE ["ROW COLUMN" [SGR]]
#                                 waits for the screen of FILE (in $screens
#                                 unless a path), the cursor shown there (as
#                                 sessions.tsv gives it for FILE when empty) and
#                                 every cell, blanks included, in the colours
#                                 that SGR turns on (bright white on blue
#                                 unless told), else fails and keeps the
#                                 text shown beside FILE (korvelin_screen.sh)
#   kt_fail WHO MESSAGE           fails, showing what the terminal shows
# Each kt_start gets a server of its own: a server that was just told to end
# may still answer on its socket, and a new session there would die with it.
# shellcheck source=korvelin_screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/korvelin_screen.sh"

kt_servers=0
kt_socket=korvelin-test-$$-$kt_servers

kt_stop() {
    tmux -L "$kt_socket" kill-server 2>/dev/null || true
}

kt_fail() {
    echo "FAIL ($1): $2" >&2
    if tmux -L "$kt_socket" has-session 2>/dev/null; then
        echo "--- the terminal shows:" >&2
        tmux -L "$kt_socket" capture-pane -p >&2 || true
    fi
    exit 1
}

kt_start() {
    local columns=$1 rows=$2 term=${3:-tmux-256color}
    kt_servers=$((kt_servers + 1))
    kt_socket=korvelin-test-$$-$kt_servers
    tmux -L "$kt_socket" -f /dev/null new-session -d -x "$columns" -y "$rows" \
        "env -i PATH=$PATH HOME=$work TERM=$term LANG=C.UTF-8 PS1='$ ' HISTFILE=/dev/null \
         SDL_AUDIODRIVER=${SOUND:-dummy} bash --norc --noprofile"
    tmux -L "$kt_socket" set-option -g status off
    tmux -L "$kt_socket" set-window-option -g window-size manual
    tmux -L "$kt_socket" set-hook -g alert-bell "run-shell 'touch $work/bell'"
}

kt_keys() { tmux -L "$kt_socket" send-keys "$@"; }
kt_type_line() {
    if [ -n "$1" ]; then
        kt_keys "$1"
    fi
    kt_keys Enter
}
kt_program_pid() { pgrep -n -P "$(kt_pane '#{pane_pid}')" || true; }
kt_pane() { tmux -L "$kt_socket" display -p "$1"; }

kt_within() {
    local deadline=$((${EPOCHREALTIME/./} + 8000000))
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# The colours used on the screen: the SGR sequences of a capture, sorted.
kt_colors() {
    tmux -L "$kt_socket" capture-pane -p -e -N | grep -o $'\e\\[[0-9;]*m' | sort -u |
        tr -d '\033' | tr '\n' ' '
}

kt_shows_screen() {
    local expected=$1 cursor=$2 colors=$3
    tmux -L "$kt_socket" capture-pane -p >"$work/text"
    [ "$(kt_pane '#{alternate_on} #{cursor_flag} #{cursor_y} #{cursor_x}')" = \
        "1 1 $((${cursor% *} - 1)) $((${cursor#* } - 1))" ] &&
        cmp -s "$work/text" "$expected" &&
        [ "$(kt_colors)" = "$colors" ] &&
        [ "$(tmux -L "$kt_socket" capture-pane -p -N | awk 'length($0) != 80' | wc -l)" = 0 ]
}

kt_expect_screen() {
    local expected=$1 cursor=${2:-} colors=${3:-"[44m [97m "}
    [ -n "$cursor" ] || cursor=$(korvelin_cursor "$1") || fail "$1: no cursor for it"
    case $expected in /*) ;; *) expected=$screens/$1 ;; esac
    if ! kt_within kt_shows_screen "$expected" "$cursor" "$colors"; then
        cmp -s "$expected" "$work/text" ||
            echo "--- the text shown is kept in $(korvelin_keep_actual "$expected" "$work/text")" >&2
        echo "--- alternate screen, cursor (flag, row, column from 0): $(kt_pane '#{alternate_on} #{cursor_flag} #{cursor_y} #{cursor_x}')" >&2
        echo "--- colours: $(kt_colors)" >&2
        fail "$1: the terminal does not show the expected screen, colours ($colors) and cursor ($cursor)"
    fi
    korvelin_forget_actual "$expected"
}
