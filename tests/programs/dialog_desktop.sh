#!/usr/bin/env bash
# The settings dialog on a private Xvfb, driven from the keyboard as a user would: labels from the
# text table, OK (Return) stores what was toggled, Cancel (Escape) stores nothing, /c:N stays above N;
# the bars follow the arrow keys, Home and End; the access keys in both languages; Cancel, then OK at
# the right; odd stored values shown and stored at the nearest sensible value.
# Usage: dialog_desktop.sh VANTOR3D LANGUAGE_EN LANGUAGE_DE
set -euo pipefail
exe=$1
english=$2
german=$3
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
dialog_command=("$exe")
source "$(dirname "$0")/dialog_session.sh"
export XDG_CONFIG_HOME=$work/config
store=$XDG_CONFIG_HOME/vantor3d/settings.conf
unset LC_ALL LC_MESSAGES
export LANG=C

start_xvfb

stored_value() { tr -d '\r' <"$store" | awk -F= -v name="$1" '$1 == name { print $2 }'; }

# Focus starts on the first control that takes it: with the desktop's mode in use that is the
# "use desktop" box, and the next one down is VSync.
run_dialog "$(language_text "$english" screensaver_configuration)" space Tab space Return
[[ -f $store ]] || fail "OK stored nothing"
[[ $(stored_value UseDesktop) == 0 ]] || fail "UseDesktop is '$(stored_value UseDesktop)' after toggling it, not 0"
[[ $(stored_value VSync) == 1 ]] || fail "VSync is '$(stored_value VSync)' after toggling it, not 1"
[[ $(stored_value Volume) == 75 ]] || fail "Volume changed to '$(stored_value Volume)'"

# The volume bar is four steps down the focus chain (VSync, default gamma, music, volume; the gamma
# bar is disabled). Arrow keys move it by one, Page Down by a page, Home and End to its ends.
volume_after() {
    rm -f "$store"
    run_dialog "$(language_text "$english" screensaver_configuration)" "$@" Return
    stored_value Volume
}
[[ $(volume_after Tab Tab Tab Tab Left Left Right) == 74 ]] || fail "arrow keys took the volume to '$(stored_value Volume)', not 74"
volume=$(volume_after Tab Tab Tab Tab Page_Down Left)
[[ $volume == 64 || $volume == 84 ]] || fail "a page step and an arrow key took the volume to '$volume', not 75 +- 10 - 1"
[[ $(volume_after Tab Tab Tab Tab End) == 100 ]] || fail "End took the volume to '$(stored_value Volume)', not 100"
[[ $(volume_after Tab Tab Tab Tab Home Right) == 2 ]] || fail "Home and an arrow key took the volume to '$(stored_value Volume)', not 2"
# The volume label's access key moves to the bar.
[[ $(volume_after alt+u Right) == 76 ]] || fail "Alt+U and an arrow key took the volume to '$(stored_value Volume)', not 76"

# GNOME's button order: backwards from the first control, the focus wraps to OK, at the right, then
# to Cancel before it.
rm -f "$store"
run_dialog "$(language_text "$english" screensaver_configuration)" shift+Tab space
[[ -f $store ]] || fail "the last button is not OK"
rm -f "$store"
run_dialog "$(language_text "$english" screensaver_configuration)" shift+Tab shift+Tab space
[[ ! -e $store ]] || fail "the button before OK is not Cancel"

# Odd stored values: a brightness far beyond its bar, the fastest camera, a mode this display does not
# offer. OK stores the brightness at the bar's end and keeps the speed and the mode.
store_settings Gamma=4000000000 DefGamma=0 TimeScale=3 UseDesktop=0 Width=1024 Height=768 Depth=32
run_dialog "$(language_text "$english" screensaver_configuration)" Return
for expected in Gamma=100 TimeScale=3 Width=1024 Height=768 Depth=32; do
    [[ $(stored_value "${expected%%=*}") == "${expected#*=}" ]] || fail "odd values: ${expected%%=*} is '$(stored_value "${expected%%=*}")', not ${expected#*=}"
done
rm -f "$store"

# About... is the last control of the right-hand column; Return on a push button presses it.
show_about() {
    find_about() {
        about=$(window_named "$(caption_text "$english" about)") && [[ -n $about ]] &&
            xwininfo -id "$about" | grep -q IsViewable
    }
    wait_for 20 find_about || fail "the About dialog did not open"
    xdotool windowfocus --sync "$about" key Return
    wait_for 20 bash -c "! xwininfo -id $about >/dev/null 2>&1" || fail "the About dialog did not close"
    xdotool windowfocus --sync "$dialog" key Escape
}
about_keys=(Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return)
after_keys=show_about run_dialog "$(language_text "$english" screensaver_configuration)" "${about_keys[@]}"

# Cancel with Escape after a change: the file stays as it was.
rm -f "$store"
run_dialog "$(language_text "$english" screensaver_configuration)" Return
cp "$store" "$work/before.conf"
run_dialog "$(language_text "$english" screensaver_configuration)" space Escape
cmp -s "$store" "$work/before.conf" || fail "Cancel changed the settings file"

# The German texts under a German locale, with their own access keys; nothing stored without OK.
rm -f "$store"
LANG=de_DE.UTF-8 run_dialog "$(language_text "$german" screensaver_configuration)" alt+l Left Escape
[[ ! -e $store ]] || fail "Escape stored the settings"
LANG=de_DE.UTF-8 run_dialog "$(language_text "$german" screensaver_configuration)" alt+l Left Return
[[ $(stored_value Volume) == 74 ]] || fail "in German, Alt+L and an arrow key took the volume to '$(stored_value Volume)', not 74"

# /c:N keeps the dialog above window N.
xlogo -geometry 200x100+0+0 &
started_pids+=($!)
find_parent() { parent=$(xdotool search --class xlogo 2>/dev/null | head -n1) && [[ -n $parent ]]; }
wait_for 20 find_parent || fail "the parent window did not appear"
check_transient() {
    local owner
    owner=$(xprop -id "$dialog" WM_TRANSIENT_FOR | awk '{ print $NF }')
    [[ $((owner)) == $((parent)) ]] || fail "the dialog is transient for '$owner', not for $parent"
}
before_keys=check_transient run_dialog "$(language_text "$english" screensaver_configuration)" Escape -- "/c:$parent"
echo "dialog: all checks passed"
