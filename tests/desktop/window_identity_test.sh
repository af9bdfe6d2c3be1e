#!/usr/bin/env bash
# A program's window as the desktop sees it, in a real X server (run it under
# scripts/with-xvfb): the class in WM_CLASS is the StartupWMClass of the
# program's desktop entry, so that docks and task switchers match the window
# with the entry, and the window carries the program's icon at 16, 32 and
# 48 pixels (_NET_WM_ICON). Closing the window ends the program with status 0.
#
#   window_identity_test.sh PROGRAM DESKTOP_ENTRY TITLE CLOSE_WINDOW [VAR=VALUE...]
set -euo pipefail

program=$1
entry=$2
title=$3
close_window=$4
shift 4

wt_name="identity of $(basename "$program")"
# shellcheck source=../lib/window_test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/window_test.sh"
fail() { wt_fail "$@"; }

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "$entry has no StartupWMClass"

wt_start "$title" "$program" "$@"
window=$wt_window

# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the window's class is '$class', the entry's StartupWMClass '$wm_class'"

xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u >"$wt_work/icons"
for size in 16 32 48; do
    grep -qx "Icon ($size x $size)" "$wt_work/icons" ||
        fail "no $size x $size icon on the window: $(tr '\n' ' ' <"$wt_work/icons")"
done

"$close_window" "$window" || fail "could not ask the window to close"
wt_expect_exit "closing the window"
echo "window identity of $(basename "$program") passed"
