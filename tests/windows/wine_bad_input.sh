#!/bin/bash
# Hostile data under Wine: vantor3d-tool.exe check finds nothing in the shipped data and names file and
# line in a damaged copy of the small show; --root is refused; a damaged --archive is one message box
# and a failure.
set -u
build=$1 show=$2 work=$3
source "$(dirname "$0")/wine_session.sh"
start_wine
tool=$build/vantor3d-tool.exe

timeout 120 wine "$tool" check >"$work/report.txt" 2>&1
status=$?
report=$(tr -d '\r' <"$work/report.txt")
[[ $status -eq 0 && $report =~ ^checked\ [0-9]+\ files:\ 0\ problems,\ 0\ notes$ ]] ||
    fail "check of the shipped data said ($status): $report"

copy=$work/damaged-show
cp -r "$show" "$copy"
sed -i 's/time 10.000000/time -1/' "$copy/worlds/galaxy/scenes/scene2.txt"
timeout 120 wine "$tool" check --dir "$(windows_path "$copy")" >"$work/report.txt" 2>&1
status=$?
report=$(tr -d '\r' <"$work/report.txt")
[[ $status -ne 0 ]] || fail "check exited 0 on damaged data"
grep -qxF 'worlds\galaxy\scenes\scene2.txt:9: key times do not rise' <<<"$report" || fail "check did not name the fault: $report"

# The options that draw into X windows are refused with a reason.
VANTOR_MESSAGE_BOXES=stderr timeout 60 wine "$build/vantor3d.scr" --root >"$work/root.txt" 2>&1 </dev/null
status=$?
[[ $status -eq 2 ]] || fail "--root ended with $status"
grep -qF -- '--window-id and --root draw into an X window' "$work/root.txt" || fail "--root: $(cat "$work/root.txt")"

# A damaged archive: the box is the only window, and closing it ends the program with a failure.
printf 'Rar!\x1a\x07\x00 not an archive' >"$work/damaged.rar"
env -u CI -u VANTOR_MESSAGE_BOXES wine "$build/vantor3d.scr" /s --archive "$(windows_path "$work/damaged.rar")" \
    >"$work/output.txt" 2>&1 </dev/null &
pid=$!
started_pids+=($pid)
box_up() { [[ -n $(xdotool search --name '^vantor3d$' 2>/dev/null) ]]; }
wait_for 60 box_up || fail "no message box for the damaged archive: $(cat "$work/output.txt")"
[[ $(xdotool search --name '^vantor3d$' 2>/dev/null | wc -l) -eq 1 ]] || fail "more than one box"
[[ -z $(xdotool search --name "Vantor 3D ScreenSaver" 2>/dev/null) ]] || fail "the show opened despite the damaged archive"
xdotool windowfocus --sync "$(xdotool search --name '^vantor3d$' | head -n 1)" key Return 2>/dev/null
wait_exit 30 "$pid" || fail "closing the box did not end the program"
[[ $exit_code -ne 0 ]] || fail "a damaged archive ended with exit 0"
echo "ok"
