#!/usr/bin/env bash
# Several outputs side by side: the show draws on the primary display, black covers lie over the
# others, only the show's display changes its mode and ramp, and every output is as before afterwards.
# Layouts: two outputs with the primary at the origin; three with one left of the primary, so that the
# primary does not start at the origin.
# Usage: desktop_outputs.sh VANTOR3D SHOW_ARCHIVE
set -euo pipefail
exe=$1
archive=$2
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/xorg_dummy_session.sh"

start_xorg_dummy 4000 1200
# A white desktop: a display left uncovered shows it.
xsetroot -solid white

# middle_of WxH+X+Y: the middle half of that area, both ways.
middle_of() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$1"
    echo "$((w / 2))x$((h / 2))+$((x + w / 4))+$((y + h / 4))"
}

# check_layout NAME SHOW_GEOMETRY: runs the show at a switched mode and at the desktop's, ending it
# with a key and with SIGKILL, and checks the picture and the outputs each time.
check_layout() {
    local name=$1 outputs output geometry during
    outputs=$(xrandr | awk '$2 == "connected" { print $1 }')
    xrandr --output DUMMY0 --gamma 0.8:0.8:0.8
    local before
    before=$(randr_state)
    declare -A desktop_geometry desktop_gamma
    for output in $outputs; do
        desktop_geometry[$output]=$(output_geometry "$output")
        desktop_gamma[$output]=$(output_gamma "$output")
    done
    local settings show_geometry end
    for settings in "UseDesktop=0 Width=1024 Height=768" "UseDesktop=1"; do
        # shellcheck disable=SC2086
        store_settings $settings EnableMusic=0 MouseExit=0 DefGamma=0 Gamma=100 Galaxy=1
        for end in key SIGKILL; do
            start_show "$archive" /s
            wait_for_show
            show_geometry=$(output_geometry DUMMY0)
            [[ $settings == UseDesktop=1 || ${show_geometry%%+*} == 1024x768 ]] ||
                fail "$name: the show's display is at $show_geometry, not at 1024x768"
            # The show on its display: the middle of the band is the planet on its grey backdrop, neither
            # the black of nothing drawn nor the white of a window nothing reaches.
            shown() {
                during=$(mean_gray "$(middle_of "$show_geometry")")
                awk -v m="$during" 'BEGIN { exit !(m > 0.05 && m < 0.95) }'
            }
            wait_for 20 shown || fail "$name ($settings): no show on DUMMY0 (mean $during)"
            for output in $outputs; do
                [[ $output == DUMMY0 ]] && continue
                geometry=$(output_geometry "$output")
                [[ $geometry == "${desktop_geometry[$output]}" ]] ||
                    fail "$name: $output changed from ${desktop_geometry[$output]} to $geometry"
                [[ $(output_gamma "$output") == "${desktop_gamma[$output]}" ]] || fail "$name: $output's ramp changed"
                during=$(mean_gray "$geometry")
                awk -v m="$during" 'BEGIN { exit !(m < 0.01) }' || fail "$name ($settings): $output is not black (mean $during)"
            done
            if [[ $end == key ]]; then
                xdotool key a
                wait_exit 30 "$show_pid" || fail "$name: the show did not end on a key"
                [[ $exit_code == 0 ]] || fail "$name: the show ended with $exit_code: $(cat "$show_out")"
            else
                kill -KILL "$show_pid"
                wait_exit 30 "$show_pid" || fail "$name: the show did not end on SIGKILL"
                guardian_done() { grep -q "the show ended without its take-down" "$show_out"; }
                wait_for 30 guardian_done || fail "$name: the guardian did not act"
            fi
            [[ $(randr_state) == "$before" ]] || fail "$name ($settings, $end): the outputs are not as before:
$(diff <(echo "$before") <(randr_state))"
            echo "$name ($settings, $end): show on DUMMY0, the others black, all back"
        done
    done
}

xrandr --output DUMMY0 --mode 1600x1200 --pos 0x0 --primary
add_output DUMMY1 1024x768 --right-of DUMMY0
check_layout "two outputs"

# The primary one in the middle: an output left of it takes the origin.
xrandr --output DUMMY1 --left-of DUMMY0
add_output DUMMY2 800x600 --right-of DUMMY0
[[ $(output_geometry DUMMY0) == 1600x1200+1024+0 ]] || fail "the three outputs are not laid out: $(xrandr)"
check_layout "three outputs"
echo "outputs: all checks passed"
