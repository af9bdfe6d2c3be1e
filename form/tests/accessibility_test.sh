#!/usr/bin/env bash
# What a screen reader sees of Tessaly: starts a private session bus (whose
# accessibility bus starts on demand) and runs accessibility_tree.py against
# the real program in the X server of $DISPLAY (e.g. from scripts/with-xvfb).
#   accessibility_test.sh TESSALY
# Exit status 77 (a skip for CTest) only when the accessibility bus cannot
# start.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The buses keep their sockets here, apart from any other run.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Qt offers its widgets on the accessibility bus without a screen reader
# having asked for it; figures grouped with "," whatever the caller's locale.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8

status=0
# Debian's Python, which holds pyatspi, whatever python3 comes first in PATH.
dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$1" || status=$?
exit "$status"
