#!/usr/bin/env bash
# The preview paints its picture into a window of another program and ends when that window goes;
# without a usable window number it reports "Cannot creat window!", in a box only where someone can
# answer it (not with CI set), and a box never outlives a signal to end.
# Usage: preview_desktop.sh VANTOR3D PREVIEW_PICTURE
set -euo pipefail
exe=$1
picture=$2
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
export XDG_CONFIG_HOME=$work/config

# No number, and no display at all: the message on standard error, then the end.
status=0
(unset DISPLAY; timeout 20 "$exe" /p) 2>"$work/no-number.err" || status=$?
[[ $status == 1 ]] || fail "/p without a number ended with $status, not 1 (124: it did not end)"
grep -q "Cannot creat window!" "$work/no-number.err" || fail "no error for /p without a number"

start_xvfb

# A window of another program to preview in.
xlogo -geometry 300x200+0+0 &
xlogo_pid=$!
started_pids+=($xlogo_pid)
find_parent() { parent=$(xdotool search --class xlogo 2>/dev/null | head -n1) && [[ -n $parent ]]; }
wait_for 20 find_parent || fail "the parent window did not appear"

"$exe" /p "$parent" 2>"$work/preview.err" &
preview_pid=$!
started_pids+=($preview_pid)

find_child() {
    child=$(xwininfo -children -id "$parent" | awk '/"ORBX"/ { print $1; exit }') && [[ -n $child ]]
}
wait_for 20 find_child || fail "no ORBX child window in the parent"
xprop -id "$child" WM_CLASS | grep -q '"ORBXPreview"' || fail "the child window's class is not ORBXPreview"
read -r width height < <(xwininfo -id "$child" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
[[ $width == 300 && $height == 200 ]] || fail "the child is ${width}x${height}, not the parent's 300x200"

# The picture unscaled at the top-left, black around it.
painted() {
    import -window "$parent" "$work/shot.png" 2>/dev/null || return 1
    convert "$work/shot.png" -crop 155x115+0+0 +repage "$work/corner.png"
    local differing
    differing=$(compare -metric AE "$work/corner.png" "$picture" null: 2>&1 || true)
    [[ $differing == 0 ]]
}
wait_for 20 painted || fail "the parent does not show the preview picture (differing pixels: $(compare -metric AE "$work/corner.png" "$picture" null: 2>&1))"
for point in 160+10 10+120 299+199; do
    colour=$(convert "$work/shot.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+${point}" info:)
    [[ $colour == 0,0,0 ]] || fail "pixel $point beside the picture is $colour, not black"
done

# Covered and shown again: painted again.
xdotool windowunmap --sync "$parent"
xdotool windowmap --sync "$parent"
wait_for 20 painted || fail "the picture is not painted again after an expose"

# The parent goes: the preview ends on its own.
kill "$xlogo_pid"
wait_exit 20 "$preview_pid" || fail "the preview did not end when its parent went away"
[[ $exit_code == 0 ]] || fail "the preview ended with $exit_code"

# No number, or a window that does not exist: the error, then the end (a desktop message box is
# answered).
for arguments in "/p" "/p 536870911"; do
    # shellcheck disable=SC2086
    "$exe" $arguments 2>"$work/missing.err" &
    missing_pid=$!
    started_pids+=($missing_pid)
    answer_box() {
        local box
        box=$(window_named ERROR)
        if [[ -n $box ]]; then
            xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
        fi
        wait_exit 1 "$missing_pid"
    }
    wait_for 20 answer_box || fail "'$arguments' did not end"
    grep -q "Cannot creat window!" "$work/missing.err" || fail "no error for '$arguments'"
    [[ $exit_code != 0 ]] || fail "'$arguments' made no window and still ended with 0"
done
# With CI set nobody answers a box: none is shown, and the error ends the run at once.
status=0
CI=true timeout 20 "$exe" /p 2>"$work/ci.err" || status=$?
[[ $status == 1 ]] || fail "/p without a number and CI set ended with $status, not 1 (124: it waited)"
[[ -z $(window_named ERROR) ]] || fail "a box was left on the screen with CI set"

# A box that waits goes with a signal to end, and so does the process that waits on it.
env -u CI "$exe" /p 2>"$work/box.err" &
box_pid=$!
started_pids+=($box_pid)
box_shown() { [[ -n $(window_named ERROR) ]]; }
wait_for 20 box_shown || fail "no box for /p without a number"
kill -TERM "$box_pid"
wait_exit 10 "$box_pid" || fail "the process waiting on its box outlived SIGTERM"
box_gone() { [[ -z $(window_named ERROR) ]]; }
wait_for 10 box_gone || fail "the box outlived SIGTERM"
echo "preview: all checks passed"
