#!/usr/bin/env bash
# The show under a Wayland compositor (sway, headless, two outputs): SDL's Wayland driver draws it on
# the compositor's first output and a black cover lies on the other; the stored mode is not switched;
# a key ends it at once, and SIGTERM cleanly, also after outputs came and went; the brightness is
# asked of the compositor's gamma control, and not with "leave alone". The settings dialog opens as a
# Wayland window.
# Usage: wayland_show.sh VANTOR3D SHOW_ARCHIVE
set -euo pipefail
exe=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/wayland_session.sh"
need_programs sway grim wtype
session_archive "$2"

start_sway "output HEADLESS-1 resolution 640x480 position 0 0" "output HEADLESS-2 resolution 480x360 position 640 0"

# wait_for_show_on_outputs WHAT: the show draws on HEADLESS-1 (the planet on its grey backdrop, neither
# black nor the compositor's own grey), the other output is black.
wait_for_show_on_outputs() {
    wait_for 90 show_running || fail "$1: the show did not start: $(tail -c 2000 "$show_out")"
    local first second
    shown() {
        first=$(output_mean HEADLESS-1)
        second=$(output_mean HEADLESS-2)
        awk -v f="$first" -v s="$second" 'BEGIN { exit !(f > 0.05 && f < 0.95 && s < 0.01) }'
    }
    wait_for 20 shown || fail "$1: HEADLESS-1 at $first (the show), HEADLESS-2 at $second (black): $(tail -c 2000 "$show_out")"
}

# ended_well WHAT SECONDS [STATUS]: the show ended with STATUS (0 unless given) and its take-down
# within SECONDS.
ended_well() {
    wait_exit "$2" "$show_pid" || fail "$1: the show still runs after $2 s"
    [[ $exit_code == "${3:-0}" ]] || fail "$1: the show ended with $exit_code: $(tail -c 2000 "$show_out")"
    grep -aq '\.\.\.Exit' "$show_log" || fail "$1: the show ended without its take-down"
}

# A key ends the show within a second; the stored mode is not switched; the ramp is asked for.
store_session_settings UseDesktop=0 Width=800 Height=600 EnableMusic=0 MouseExit=0 DefGamma=0 Gamma=100
show_env=(WAYLAND_DEBUG=1)
start_session_show --archive "$archive" /s
wait_for_show_on_outputs "key"
grep -aq 'get_gamma_control' "$show_out" || fail "the gamma control was not asked for"
grep -aq 'mode.*is not switched' "$show_log" || fail "the stored mode went unmentioned: $(tail -c 500 "$show_log")"
press_key
ended_well "a key" 1
echo "key: the show on HEADLESS-1, black on HEADLESS-2, ended within a second"

# SIGTERM ends it cleanly; with "leave alone" no gamma control is asked for.
store_session_settings UseDesktop=1 EnableMusic=0 MouseExit=0 DefGamma=1
start_session_show --archive "$archive" /s
wait_for_show_on_outputs "SIGTERM"
# An output added and the covered one taken away under the show: it goes on, on its own output.
as_session swaymsg create_output >/dev/null || fail "sway made no output"
as_session swaymsg output HEADLESS-2 disable >/dev/null || fail "sway kept HEADLESS-2"
sleep 1
kill -0 "$show_pid" 2>/dev/null || fail "the show ended as the outputs changed: $(tail -c 1000 "$show_out")"
mean=$(output_mean HEADLESS-1)
awk -v m="$mean" 'BEGIN { exit !(m > 0.05 && m < 0.95) }' || fail "the show left HEADLESS-1 (mean $mean)"
kill -TERM "$show_pid"
ended_well "SIGTERM" 5 "$sigterm_status"
grep -aq 'get_gamma_control' "$show_out" && fail "the gamma control was asked for with \"leave alone\""
echo "SIGTERM: ended cleanly after outputs came and went; \"leave alone\" left the gamma control alone"

# The settings dialog is a Wayland window of its own (the compositor runs no XWayland here); Return
# presses OK, which stores the settings and ends it with 0.
store_session_settings UseDesktop=1 EnableMusic=0
start_session_show
dialog_up() { as_session swaymsg -t get_tree | grep -q '"app_id": "vantor3d"'; }
wait_for 30 dialog_up || fail "no settings dialog on the compositor: $(cat "$show_out")"
as_session wtype -s 1500 -k Return
wait_exit 3 "$show_pid" || fail "Return did not close the settings dialog"
[[ $exit_code == 0 ]] || fail "the settings dialog ended with $exit_code: $(cat "$show_out")"
grep -q '^EnableMusic=0' "$session_home/config/vantor3d/settings.conf" || fail "the dialog stored no settings"
echo "the settings dialog: a Wayland window, closed with OK"
