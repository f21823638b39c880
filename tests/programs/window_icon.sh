#!/usr/bin/env bash
# The show's window carries the program's icon (64 x 64, from the embedded picture) on a private Xvfb.
# Usage: window_icon.sh VANTOR3D
set -euo pipefail
exe=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
export XDG_CONFIG_HOME=$work/config
start_xvfb
"$exe" --window=320x240 --no-music 2>"$work/show.err" &
show_pid=$!
started_pids+=($show_pid)
find_show() { show=$(window_named "Vantor 3D ScreenSaver") && [[ -n $show ]]; }
wait_for 60 find_show || fail "the show's window did not appear: $(cat "$work/show.err")"
has_icon() { xprop -id "$show" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (64 x 64)'; }
wait_for 20 has_icon || fail "the show's window has no 64 x 64 icon: $(xprop -id "$show" _NET_WM_ICON 2>&1 | head -c 200)"
echo "window icon: all checks passed"
