#!/usr/bin/env bash
# On a server with real display modes and gamma ramps: the show switches the mode and brightens the
# ramp of its display, and every way out gives both back as they were (the mode by the show itself or,
# after a crash or a kill, by its guardian); with "leave the gamma alone" the ramp is never touched.
# No window manager runs: the switched output is covered to its corners by the show all the same.
# Usage: desktop_modes.sh VANTOR3D SHOW_ARCHIVE
set -euo pipefail
exe=$1
archive=$2
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/xorg_dummy_session.sh"

start_xorg_dummy 1600 1200
xrandr --output DUMMY0 --mode 1600x1200 || fail "no 1600x1200 mode"
# A ramp of the user's own, not a linear one: it is what must come back.
xrandr --output DUMMY0 --gamma 0.7:0.8:0.9
before=$(randr_state)
desktop_gamma=$(output_gamma DUMMY0)
# A white desktop: wherever the show's window is not, it shows.
xsetroot -solid white

# check_covered HOW: the four corners of the 1024 x 768 output are the show's black bars, not the
# desktop, and its clock stands at the bottom right of the output (four glyphs' width from the edge).
check_covered() {
    local corner brightest
    for corner in 8x8+0+0 8x8+1016+0 8x8+0+760 8x8+1016+760; do
        brightest=$(import -window root -crop "$corner" +repage -colorspace gray -format '%[fx:maxima]' info:)
        awk -v b="$brightest" 'BEGIN { exit !(b < 0.1) }' || fail "$1: the corner $corner shows the desktop (brightest $brightest)"
    done
    brightest=$(import -window root -crop 400x80+560+688 +repage -colorspace gray -format '%[fx:maxima]' info:)
    awk -v b="$brightest" 'BEGIN { exit !(b > 0.5) }' || fail "$1: no clock at the output's bottom right (brightest $brightest)"
}

store_settings UseDesktop=0 Width=1024 Height=768 EnableMusic=0 MouseExit=0 DefGamma=0 Gamma=100
guardian_word="the show ended without its take-down"
for end in key SIGTERM SIGKILL SIGSEGV; do
    start_show "$archive" /s
    wait_for_show
    [[ $(output_geometry DUMMY0) == 1024x768+0+0 ]] || fail "$end: the mode is $(output_geometry DUMMY0), not 1024x768"
    check_covered "$end"
    shown_gamma=$(output_gamma DUMMY0)
    awk -v shown="$shown_gamma" -v desktop="$desktop_gamma" 'BEGIN { exit !(shown < 0.9 && shown < desktop) }' ||
        fail "$end: the ramp is not brightened (exponent $shown_gamma, the desktop's $desktop_gamma)"
    if [[ $end == key ]]; then
        xdotool key a
    else
        kill -"${end#SIG}" "$show_pid"
    fi
    wait_exit 30 "$show_pid" || fail "$end: the show did not end"
    case $end in
    key | SIGTERM)
        expected=0
        [[ $end == SIGTERM ]] && expected=$sigterm_status
        [[ $exit_code == "$expected" ]] || fail "$end: the show ended with $exit_code: $(cat "$show_out")"
        grep -q "$guardian_word" "$show_out" && fail "$end: the take-down was skipped: $(cat "$show_out")"
        ;;
    *)
        # The guardian acts once it sees the show gone; it reports on the show's standard error.
        guardian_done() { grep -q "$guardian_word" "$show_out"; }
        wait_for 30 guardian_done || fail "$end: the guardian did not act: $(cat "$show_out")"
        grep -q "modes and gamma are put back" "$show_out" || fail "$end: $(cat "$show_out")"
        ;;
    esac
    after=$(randr_state)
    [[ $after == "$before" ]] || fail "$end: the screen is not as before:
$(diff <(echo "$before") <(echo "$after"))"
    echo "$end: mode and gamma back"
done

# Leave the gamma alone: the ramp stays the user's all through the show, also at the desktop's mode.
store_settings UseDesktop=1 EnableMusic=0 MouseExit=0 DefGamma=1 Gamma=100
start_show "$archive" /s
wait_for_show
[[ $(output_gamma DUMMY0) == "$desktop_gamma" ]] || fail "leave alone: the ramp was changed to $(output_gamma DUMMY0)"
[[ $(randr_state) == "$before" ]] || fail "leave alone: the screen changed during the show"
kill "$show_pid"
wait_exit 30 "$show_pid" || fail "leave alone: the show did not end"
[[ $(randr_state) == "$before" ]] || fail "leave alone: the screen is not as before"
echo "modes: all checks passed"
