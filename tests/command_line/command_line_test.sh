#!/usr/bin/env bash
# Both programs' command lines with no display at all: each row runs a program
# and checks its exit status and the first line it prints (on standard output
# when the status is 0, else on standard error), and for a failure to start
# that this is the only line; arguments may begin with VAR=VALUE words for
# the environment. --help and --version must be answered without a window,
# so a program that tried to open one would fail its row. Then the help and
# the version into a full disk: status 1 and one line saying so.
#   command_line_test.sh korvelin=PATH tessaly=PATH   (either may be left out)
set -uo pipefail
declare -A program
for pair in "$@"; do program[${pair%%=*}]=${pair#*=}; done

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy

# program | arguments | status | first line (a shell pattern) | only line?
rows=(
    "korvelin|--help|0|Usage: korvelin *"
    "korvelin|-h|0|Usage: korvelin *"
    "korvelin|--version|0|korvelin [0-9]*.[0-9]*"
    "korvelin|--bogus|2|korvelin: unknown option '--bogus'"
    "korvelin|--help=x|2|korvelin: option '--help' doesn't allow an argument"
    "korvelin|-V extra|2|korvelin: unexpected argument 'extra'"
    "korvelin|KORVELIN_SCALE=bad -t|1|korvelin: the terminal mode needs a terminal: *|only"
    "korvelin|KORVELIN_SCALE=bad|2|korvelin: invalid KORVELIN_SCALE 'bad'*"
    "korvelin|--scale 0|2|korvelin: invalid scale '0'*"
    "korvelin|--scale 9|2|korvelin: invalid scale '9'*"
    "korvelin|--scale x|2|korvelin: invalid scale 'x'*"
    "korvelin|--scale|2|korvelin: option '--scale' needs a value"
    "korvelin|extra|2|korvelin: unexpected argument 'extra'"
    "tessaly|--help|0|Usage: tessaly *"
    "tessaly|--version|0|tessaly [0-9]*.[0-9]*"
    "tessaly|-V|0|tessaly [0-9]*.[0-9]*"
    "tessaly|--bogus|2|tessaly: Unknown option '--bogus'."
    "tessaly|-platform offscreen|2|tessaly: Unknown option '-platform'."
    "tessaly|extra|2|tessaly: Unexpected argument 'extra'."
    "tessaly|-V extra|2|tessaly: Unexpected argument 'extra'."
    "korvelin||1|korvelin: cannot open the window: * (DISPLAY=unset, WAYLAND_DISPLAY=unset)|only"
    "tessaly||1|tessaly: cannot open a display: * (DISPLAY=unset, WAYLAND_DISPLAY=unset)|only"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
ran=0
for row in "${rows[@]}"; do
    IFS='|' read -r name arguments want_status want_line only <<<"$row"
    [ -n "${program[$name]:-}" ] || continue
    read -ra argv <<<"$arguments"
    environment=()
    while ((${#argv[@]})) && [[ ${argv[0]} =~ ^[A-Z_]+= ]]; do
        environment+=("${argv[0]}")
        argv=("${argv[@]:1}")
    done
    timeout 20 env "${environment[@]}" "${program[$name]}" "${argv[@]}" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    if [ "$status" -eq 0 ]; then stream=$work/out; else stream=$work/err; fi
    line=$(head -n 1 "$stream")
    ran=$((ran + 1))
    # shellcheck disable=SC2053 # the expected line is a pattern
    lines=$(wc -l <"$stream")
    if [ "$status" != "$want_status" ] || [[ $line != $want_line ]] ||
        { [ -n "$only" ] && [ "$lines" != 1 ]; }; then
        failures=$((failures + 1))
        echo "FAIL: $name $arguments: status $status (want $want_status), $lines lines, first: $line"
        echo "  want: $want_line"
        sed 's/^/  stderr: /' "$work/err"
    else
        echo "ok: $name $arguments -> $status: $line"
    fi
done
for name in "${!program[@]}"; do
    for option in --help --version; do
        status=0
        timeout 20 "${program[$name]}" "$option" >/dev/full 2>"$work/err" </dev/null || status=$?
        if [ "$status" = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] &&
            grep -qx "$name: cannot write to standard output: .*" "$work/err"; then
            echo "ok: $name $option >/dev/full -> 1: $(cat "$work/err")"
        else
            failures=$((failures + 1))
            echo "FAIL: $name $option >/dev/full: status $status (want 1)"
            sed 's/^/  stderr: /' "$work/err"
        fi
    done
done
[ "$ran" -gt 0 ] || { echo "no program given" >&2; exit 1; }
exit $((failures > 0))
