#!/usr/bin/env bash
# vantor3d.scr --help and a wrong option as a user at a command prompt meets them: printed in the
# console, through cmd and, started with no standard streams of its own as Windows starts a windows
# program, through the console of the program that started it; the text names vantor3d.scr and only
# what Windows offers. Started with no console at all, the help is a box of its own in columns.
# Usage: help_under_wine.sh VANTOR3D_SCR SAVER_HOST_EXE
set -euo pipefail
saver_file=$1
host=$2
work=$(mktemp -d)
source "$(dirname "$0")/wine_session.sh"
show_message_boxes
start_wine
saver=$(windows_path "$saver_file")

# The console's text as a user reads it: a terminal's cursor steps made spaces again, its other
# controls and the line ends' carriage returns dropped.
readable() { perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[a-zA-Z]//g; s/\r//g' "$1"; }
# in_console FILE COMMAND...: runs COMMAND under Wine on a terminal of its own, so that it has a console.
in_console() {
    local out=$1
    shift
    timeout 120 script -qec "$(printf '%q ' wine "$@")" /dev/null </dev/null >"$work/raw.txt" 2>&1 || true
    readable "$work/raw.txt" >"$out"
}
check_help() {
    local text=$1 where=$2
    grep -q '^Usage: vantor3d.scr \[switch\] \[options\]$' "$text" || fail "$where: no usage line naming vantor3d.scr: $(cat "$text")"
    grep -q -- '--camera-speed N' "$text" || fail "$where: the help stops short: $(cat "$text")"
    grep -q 'see AUTHORING.txt beside vantor3d-tool.exe' "$text" || fail "$where: the authors are not sent to the guide that ships"
    ! grep -q -- '--window-id\|--root\|XSCREENSAVER\|--idle' "$text" || fail "$where: the help lists what Windows does not offer: $(grep -- '--window-id\|--root\|XSCREENSAVER\|--idle' "$text")"
    return 0
}

# From cmd, whose standard streams the saver is given; cmd takes the path in Windows' own form.
timeout 120 wine cmd /c "${saver//\//\\}" --help </dev/null 2>&1 | tr -d '\r' >"$work/cmd.txt" || true
check_help "$work/cmd.txt" "wine cmd /c"

# With no standard streams of its own: the console of the program that started it.
in_console "$work/attached.txt" "$host" console "$saver" --help
check_help "$work/attached.txt" "the parent's console"
grep -q '^exit: 0$' "$work/attached.txt" || fail "--help in the parent's console ended with: $(tail -n 1 "$work/attached.txt")"
in_console "$work/fault.txt" "$host" console "$saver" --brightness 3
grep -q '^vantor3d.scr: unknown option --brightness (see vantor3d.scr --help)$' "$work/fault.txt" ||
    fail "a wrong option in the parent's console says: $(cat "$work/fault.txt")"
grep -q '^exit: 2$' "$work/fault.txt" || fail "a wrong option ended with: $(tail -n 1 "$work/fault.txt")"

# No console anywhere: a box of its own, whose lines have room without a horizontal scroll bar (the
# test's screen, 800 x 600, is shorter than the text, which scrolls there).
wine "$host" console "$saver" --help >"$work/boxed.txt" 2>&1 &
boxed_pid=$!
started_pids+=($boxed_pid)
find_box() { box=$(window_named vantor3d.scr) && [[ -n $box ]] && xwininfo -id "$box" | grep -q IsViewable; }
wait_for 60 find_box || fail "no help box without a console: $(cat "$work/boxed.txt")"
wine "$host" texts vantor3d.scr | tr -d '\r' >"$work/box.txt"
grep -q '^control: Edit hscroll=0 ' "$work/box.txt" || fail "the box's text does not fit: $(grep '^control:' "$work/box.txt")"
check_help "$work/box.txt" "the box"
# The box is as wide as the text: far wider than a message box's line.
width=$(xwininfo -id "$box" | awk '/Width:/ { print $2 }')
(( width > 600 )) || fail "the box is $width px wide"
xdotool windowfocus --sync "$box" key Return
wait_exit 30 "$boxed_pid" || fail "the box did not close on Return"
tr -d "\r" <"$work/boxed.txt" | grep -q "^exit: 0$" || fail "the boxed help ended with: $(cat "$work/boxed.txt")"
echo "help under Wine: all checks passed"
