#!/usr/bin/env bash
# The Windows settings dialog under Wine, driven from the keyboard as a user would: labels from the
# text table (German under a German locale), OK (Return) stores in the registry, Escape and Cancel
# store nothing, the volume bar follows arrow keys, Home, End and pages, a brightness far out of range
# shows and stores the bar's end, About opens and closes, /c names the owner, and a key
# that cannot be written is reported while the dialog stays open.
# Usage: dialog_under_wine.sh VANTOR3D_SCR SAVER_HOST_EXE LANGUAGE_EN LANGUAGE_DE
set -euo pipefail
saver_file=$1
host=$2
english=$3
german=$4
work=$(mktemp -d)
source "$(dirname "$0")/wine_session.sh"
show_message_boxes
key='HKCU\Software\Vantor 3D Screensaver'

start_wine
saver=$(windows_path "$saver_file")
dialog_command=(wine "$saver")
source "$(dirname "$0")/../programs/dialog_session.sh"
english_title=$(language_text "$english" screensaver_configuration)


# control_state ID FIELD: text, enabled, checked or position of a control of the open dialog.
control_state() { wine "$host" control "$1" | tr -d '\r' | awk -F= -v field="$2" '$1 == field { sub(/^[^=]*=/, ""); print; exit }'; }
focus_control() { wine "$host" focus "$1" >/dev/null; xdotool windowfocus --sync "$dialog"; }

# Focus starts on the first control that takes it: with the desktop's mode in use that is the
# "use desktop" box, and the next one down is VSync.
run_dialog "$english_title" space Tab space Return
[[ $(registry_value "$key" UseDesktop) == 0x0 ]] || fail "UseDesktop is '$(registry_value "$key" UseDesktop)' after toggling it, not 0x0"
[[ $(registry_value "$key" VSync) == 0x1 ]] || fail "VSync is '$(registry_value "$key" VSync)' after toggling it, not 0x1"
[[ $(registry_value "$key" Volume) == 0x4b ]] || fail "Volume changed to '$(registry_value "$key" Volume)'"

# The volume bar is four steps down the focus chain (VSync, default gamma, music, volume; the gamma
# bar is disabled). Arrow keys are line steps, Home and End the bar's ends (1 and 100), Page Down a page: each
# moves the bar, the label with it, and OK stores where it stands.
wine reg delete "$key" /f >/dev/null
volume_keys=(
    "Left Left Right:74"
    "Home:1"
    "End:100"
    "Page_Down Left:84"
)
for case in "${volume_keys[@]}"; do
    moves=${case%:*}
    expected=${case#*:}
    label_follows() {
        [[ $(control_state 1026 position) == "$expected" ]] || fail "after $moves the volume bar stands at '$(control_state 1026 position)', not $expected"
        [[ $(control_state 1017 text) == "$(language_text "$english" volume) ($expected%)" ]] || fail "after $moves the volume label says '$(control_state 1017 text)'"
        xdotool key Return
    }
    # shellcheck disable=SC2086
    after_keys=label_follows run_dialog "$english_title" Tab Tab Tab Tab $moves
    [[ $(registry_value "$key" Volume) == "$(printf '0x%x' "$expected")" ]] || fail "$moves stored the volume '$(registry_value "$key" Volume)', not $expected"
    wine reg delete "$key" /f >/dev/null
done

# A brightness far beyond its bar (as wine reg add can store it): the label shows the bar's end,
# and OK stores that end.
wine reg add "$key" /v Gamma /t REG_DWORD /d 4000000000 /f >/dev/null
brightness_at_end() {
    [[ $(control_state 1030 text) == "$(language_text "$english" brightness) (150%)" ]] || fail "with Gamma 4000000000 the brightness label says '$(control_state 1030 text)'"
}
before_keys=brightness_at_end run_dialog "$english_title" Return
[[ $(registry_value "$key" Gamma) == 0x64 ]] || fail "OK stored the brightness '$(registry_value "$key" Gamma)', not the bar's end 100 (0x64)"

# About... opens a dialog of its own; Return closes it, Escape then the settings dialog.
show_about() {
    focus_control 1008
    xdotool key Return
    find_about() {
        about=$(window_named "$(caption_text "$english" about)") && [[ -n $about ]] && xwininfo -id "$about" | grep -q IsViewable
    }
    wait_for 20 find_about || fail "the About dialog did not open"
    xdotool windowfocus --sync "$about" key Return
    wait_for 20 bash -c "! xwininfo -id $about 2>/dev/null | grep -q IsViewable" || fail "the About dialog did not close"
    xdotool windowfocus --sync "$dialog" key Escape
}
before_keys=show_about run_dialog "$english_title"

# Escape, and the Cancel button, after a change: the registry stays as it was.
wine reg query "$key" >"$work/before.txt"
run_dialog "$english_title" space Escape
wine reg query "$key" | cmp -s - "$work/before.txt" || fail "Escape changed the stored settings"
press_cancel() { focus_control 2; xdotool key space; }
after_keys=press_cancel run_dialog "$english_title" space
wine reg query "$key" | cmp -s - "$work/before.txt" || fail "Cancel changed the stored settings"

# A value of the wrong type costs only that value: the dialog shows its default.
wine reg add "$key" /v Volume /t REG_SZ /d loud /f >/dev/null
wrong_type() {
    # Asked again for a while: on a busy machine the first answer can come before the dialog's labels.
    volume_label_is_default() { [[ $(control_state 1017 text) == "$(language_text "$english" volume) (75%)" ]]; }
    wait_for 10 volume_label_is_default || fail "with a text Volume the label says '$(control_state 1017 text)'"
    [[ $(control_state 1003 checked) == 1 ]] || fail "the other values were lost with the bad one"
}
before_keys=wrong_type run_dialog "$english_title" Escape
wine reg delete "$key" /f >/dev/null

# The German texts under a German locale, umlauts and all; nothing stored without OK.
german_texts() {
    [[ $(control_state 1003 text) == "$(language_text "$german" enable_music)" ]] || fail "the music box says '$(control_state 1003 text)'"
    [[ $(control_state 1017 text) == "$(language_text "$german" volume) (75%)" ]] || fail "the volume label says '$(control_state 1017 text)'"
    [[ $(control_state 2 text) == "$(language_text "$german" cancel)" ]] || fail "the Cancel button says '$(control_state 2 text)'"
}
LC_ALL=de_DE.UTF-8 before_keys=german_texts run_dialog "$(language_text "$german" screensaver_configuration)" Escape
stored_values() { wine reg query "$key" 2>/dev/null | grep -c REG_ || true; }
[[ $(stored_values) == 0 ]] || fail "Escape stored the settings"

# /c:HANDLE and /c HANDLE make the dialog owned by that window; a number that names no window, or
# garbage after the switch, by none.
for form in colon space none garbage; do
    wine "$host" owner "$saver" "$form" >"$work/owner.txt" 2>&1 || fail "/c ($form): $(cat "$work/owner.txt")"
done

# A key that cannot be written: the box names it, the dialog stays open until Escape.
wine "$host" lock || fail "the settings key could not be locked for the test"
wine "$host" answer "$saver" >"$work/answered.txt" 2>&1 &
answer_pid=$!
started_pids+=($answer_pid)
find_dialog() { dialog=$(window_named "$english_title") && [[ -n $dialog ]] && xwininfo -id "$dialog" | grep -q IsViewable; }
wait_for 60 find_dialog || fail "no dialog with the key locked"
xdotool windowfocus --sync "$dialog" key Return
wait_for 20 grep -q '^box:' "$work/answered.txt" || fail "OK on a locked key showed no message"
box_gone() { [[ -z $(window_named "Vantor 3D") ]]; }
wait_for 20 box_gone || fail "the message box was not answered"
[[ $(grep -c '^box:' "$work/answered.txt") == 1 ]] || fail "more than one message: $(cat "$work/answered.txt")"
grep -q '^box: .*HKEY_CURRENT_USER\\Software\\Vantor 3D Screensaver' "$work/answered.txt" ||
    fail "the message does not name the key: $(cat "$work/answered.txt")"
xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable || fail "the dialog closed although nothing was stored"
xdotool windowfocus --sync "$dialog" key Escape
wait_exit 20 "$answer_pid" || fail "the dialog did not close on Escape after the failed store"
echo "dialog under Wine: all checks passed"
