# Shared by the soak tests; source it after setting wt_name. On top of the
# window-test library it gives: $work (scratch folder), $sent_log (where a
# soak writes what it sends, shown when it fails), fail, a trap that names an
# unexpected failure, now_us, and `add WEIGHT KEY...` to build $alphabet, the
# keys to draw from by weight (a key listed twice comes twice as often).

# shellcheck source=../lib/window_test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/window_test.sh"
work=$wt_work
sent_log=$work/sent
wt_on_fail() {
    if [ -s "$sent_log" ]; then
        echo "--- the last input sent:" >&2
        tail -n 4 "$sent_log" >&2
    fi
}
fail() { wt_fail "$@"; }
# A command failing where no check expected it: mostly xdotool finding the
# window gone because the program ended.
unexpected_failure() {
    if [ -n "$wt_pid" ] && ! kill -0 "$wt_pid" 2>/dev/null; then
        fail "the program ended (during batch ${batches:-0} or the checks after it)"
    fi
    fail "unexpected failure at line $1"
}
trap 'unexpected_failure $LINENO' ERR

now_us() { echo "${EPOCHREALTIME/./}"; }

alphabet=()
add() {
    local weight=$1 key
    shift
    for key in "$@"; do
        for ((w = 0; w < weight; w++)); do alphabet+=("$key"); done
    done
}
