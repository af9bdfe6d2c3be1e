# Shared by the tests that drive a real program in a real X server ($DISPLAY,
# e.g. from scripts/with-xvfb). Source it from a bash script running with
# `set -euo pipefail`; it gives:
#   $wt_work                      a scratch folder, removed at exit
#   wt_fail MESSAGE               fails the test, showing the program's output
#   wt_start TITLE PROGRAM [VAR=VALUE...]
#                                 starts the program without standard input,
#                                 waits for its window whose title matches the
#                                 regular expression TITLE, sets $wt_pid and
#                                 $wt_window and gives the window the focus
#   wt_expect_exit WHAT           waits for the program ($wt_pid) to end by
#                                 itself and fails unless it ends with status
#                                 0 and its window (if wt_start found one) is
#                                 gone
# A program still running at exit is ended. Set wt_name to prefix messages;
# define wt_on_fail to print more evidence when a test fails.

wt_work=$(mktemp -d)
wt_pid=
wt_window=
wt_title=
wt_name=${wt_name:-$(basename "$0")}

wt_cleanup() {
    if [ -n "$wt_pid" ] && kill -0 "$wt_pid" 2>/dev/null; then
        kill "$wt_pid" 2>/dev/null || true
        wait "$wt_pid" 2>/dev/null || true
    fi
    rm -rf "$wt_work"
}
trap wt_cleanup EXIT

wt_fail() {
    echo "FAIL ($wt_name): $*" >&2
    local status=0
    if [ -n "$wt_pid" ] && ! kill -0 "$wt_pid" 2>/dev/null; then
        wait "$wt_pid" || status=$?
        wt_pid=
        echo "--- the program has ended, with status $status" >&2
    fi
    if declare -F wt_on_fail >/dev/null; then
        wt_on_fail
    fi
    if [ -s "$wt_work/program.log" ]; then
        echo "--- the program's output:" >&2
        cat "$wt_work/program.log" >&2
    fi
    exit 1
}

wt_start() {
    wt_title=$1
    local program=$2
    shift 2
    env "$@" "$program" </dev/null >"$wt_work/program.log" 2>&1 &
    wt_pid=$!
    wt_window=$(timeout 15 xdotool search --sync --onlyvisible --pid "$wt_pid" --name "$wt_title" |
        head -n 1) || true
    [ -n "$wt_window" ] || wt_fail "the window did not appear"
    # No window manager gives it the focus: give it ourselves.
    xdotool windowfocus --sync "$wt_window"
}

wt_expect_exit() {
    local what=$1 status=0
    for _ in $(seq 100); do
        kill -0 "$wt_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$wt_pid" 2>/dev/null && wt_fail "$what: the program did not end"
    wait "$wt_pid" || status=$?
    wt_pid=
    [ "$status" = 0 ] || wt_fail "$what: the program ended with status $status"
    # A program not started by wt_start (e.g. on Wayland) has no X window to look for.
    [ -z "$wt_title" ] || ! xdotool search --name "$wt_title" >/dev/null 2>&1 ||
        wt_fail "$what: the window is still there"
}
