#!/bin/bash
# Settings from the registry under Wine: a REG_DWORD stored with `wine reg add` is honoured
# (WideScreen 0: the scene reaches the top of the screen; MouseExit 1), and a value of the wrong type
# costs only itself.
set -u
build=$1 archive=$2 work=$3
source "$(dirname "$0")/wine_session.sh"
start_wine

# show_top bars|open: runs the show until its backdrop is up; the top eighth of the screen stays black
# (the wide-screen bar) or shows the scene's dust and objects.
show_top() {
    show_start /s --archive "$(windows_path "$archive")" --no-music --no-galaxy
    show_wait_running
    wait_for 30 pixel_is red 400 300 || fail "no red backdrop at the centre: $(screen_pixel 400 300)"
    if [[ $1 == open ]]; then
        wait_for 20 top_strip_lit || fail "the top of the screen stayed black"
    else
        for i in 1 2 3 4 5 6; do
            top_strip_lit && fail "no black bar at the top"
            sleep 0.5
        done
    fi
    kill -TERM "$show_pid"
    wait_exit 30 "$show_pid" || fail "the show outlived SIGTERM"
}

reg_add WideScreen REG_DWORD 0
reg_add Volume REG_SZ loud
show_top open
grep -q 'Volume: not a 32-bit number, ignored' "$work/show.log" || fail "the text value of Volume went unremarked"

# The same value as text: only WideScreen falls back to its default, the bars.
reg_add WideScreen REG_SZ 0
show_top bars
grep -q 'WideScreen: not a 32-bit number, ignored' "$work/show.log" || fail "the text value of WideScreen went unremarked"
# MouseExit: the pointer sits in the lower right corner as the windows appear, which is no move of the
# user's and does not end the show; a hundred pixels to the right do.
reg_add MouseExit REG_DWORD 1
xdotool mousemove 795 595 2>/dev/null
show_start /s --archive "$(windows_path "$archive")" --no-music
show_wait_running
sleep 2
kill -0 "$show_pid" 2>/dev/null || fail "where the pointer was as the windows appeared ended the show"
xdotool mousemove 500 300 2>/dev/null
wait_exit 30 "$show_pid" || fail "a hundred pixels to the right did not end the show with MouseExit"
[[ $exit_code -eq 0 ]] || fail "the show ended on a move with $exit_code"
echo "ok"
