#!/bin/bash
# vantor3d.scr /s under Wine with the small show (its planet world first): its red backdrop reaches the X screen between the
# wide-screen bars, a second show ends at once, a middle click does not end it, a key does (exit 0),
# and SIGTERM leaves nothing.
set -u
build=$1 archive=$2 work=$3
source "$(dirname "$0")/wine_session.sh"
start_wine

show_start /s --archive "$(windows_path "$archive")" --no-music --no-galaxy
show_wait_running
# The scene fades in from black over its first five seconds.
wait_for 30 pixel_is red 400 300 || fail "no red backdrop at the centre: $(screen_pixel 400 300)"
for i in 1 2 3 4 5; do
    top_strip_lit && fail "no black bar at the top"
    sleep 0.5
done

# A second /s while the show runs ends at once; the first goes on.
timeout 60 wine "$build/vantor3d.scr" /s --archive "$(windows_path "$archive")" --no-music >"$work/second.txt" 2>&1 </dev/null ||
    fail "the second show failed: $(cat "$work/second.txt")"
[[ $(xdotool search --name "Vantor 3D ScreenSaver" | wc -l) -eq 1 ]] || fail "a second show window opened"
kill -0 "$show_pid" 2>/dev/null || fail "the second show ended the first"

window=$(xdotool search --name "Vantor 3D ScreenSaver" | head -n 1)
[[ -n $window ]] || fail "no show window"
xdotool mousemove 400 300 click 2 2>/dev/null
sleep 1
kill -0 "$show_pid" 2>/dev/null || fail "a middle click ended the show: $(cat "$work/output.txt")"
xdotool key --window "$window" a 2>/dev/null
wait_exit 30 "$show_pid" || fail "a key did not end the show"
[[ $exit_code -eq 0 ]] || fail "the show ended on a key with $exit_code: $(cat "$work/output.txt")"

# SIGTERM to the Wine process: nothing of the show is left running or on the screen.
show_start /s --archive "$(windows_path "$archive")" --no-music --no-galaxy
show_wait_running
kill -TERM "$show_pid"
wait_exit 30 "$show_pid" || fail "the show outlived SIGTERM"
sleep 1
[[ -z $(xdotool search --name "Vantor 3D ScreenSaver" 2>/dev/null) ]] || fail "a show window outlived SIGTERM"
echo "ok"
