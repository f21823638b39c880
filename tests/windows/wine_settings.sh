#!/bin/bash
# Settings from the registry under Wine: a REG_DWORD stored with `wine reg add` is honoured
# (WideScreen 0: the scene reaches the top of the screen), and a value of the wrong type costs only itself.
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
echo "ok"
