#!/usr/bin/env bash
# Explore mode under a private Xvfb, flown from the keyboard as an author would: two captured keys with
# a flight between them make a scene file the show reads back, the lines over the picture are drawn,
# and Escape leaves.
# Usage: explore_desktop.sh VANTOR3D VANTOR3D_TOOL SHOW_FOLDER
set -euo pipefail
exe=$1
tool=$2
source_show=$3
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/show_session.sh"
cp -r "$source_show" "$work/show"
flight=$work/show/worlds/green/green1plt/scenes/flight.txt

start_xvfb
start_show --explore --dir "$work/show" --world green1plt --scene plt0.txt --window=480x360 --step 4
sleep 0.5

# The lines stand at the top left: bright strokes in the first rows.
lines_drawn() {
    awk -v m="$(import -window "$window" -crop 300x20+0+0 +repage -format '%[fx:maxima.r]' info: 2>/dev/null)" \
        'BEGIN { exit !(m > 0.8) }'
}
wait_for 10 lines_drawn || fail "no lines over the picture"

xdotool key --window "$window" c
wait_for 10 test -s "$flight" || fail "the first key was not written to $flight"
xdotool keydown --window "$window" w
sleep 0.5
xdotool keyup --window "$window" w
xdotool key --window "$window" c
has_two_keys() { [[ $(grep -ac '^keyframe' "$flight") -eq 2 ]]; }
wait_for 10 has_two_keys || fail "the second key was not written: $(cat "$flight")"
grep -aq $'^time 4.000000\r$' "$flight" || fail "the second key is not one step (4 s) later: $(cat "$flight")"

# The captured flight is a scene the show plays.
"$tool" render --dir "$work/show" --world green1plt --scene flight.txt --time 2 --size 64x48 -o "$work/still.png" \
    >"$work/render.txt" 2>&1 || fail "the captured flight does not play: $(cat "$work/render.txt")"
xdotool key --window "$window" p
sleep 0.5
# The window goes with the key press, before xdotool sends its release.
xdotool key --window "$window" Escape 2>/dev/null || true
wait_exit 10 "$show_pid" || fail "Escape did not end explore mode"
[[ $exit_code -eq 0 ]] || fail "explore mode ended with $exit_code: $(cat "$work/show.out")"
"$tool" check --dir "$work/show" >"$work/check.txt" || fail "check finds faults after explore: $(cat "$work/check.txt")"
echo "explore: keys captured into a scene file, lines drawn, Escape left"
