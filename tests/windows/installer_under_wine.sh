#!/usr/bin/env bash
# The setup program in silent mode: the screen saver into the 64-bit system folder, an uninstaller in
# the list of installed programs, and (when asked) Vantor 3D as the current screen saver; the
# uninstaller, silent too, takes all of it away, the settings key and the desktop's values the setup
# program set included.
# Usage: installer_under_wine.sh SETUP_EXE
set -euo pipefail
setup=$1
work=$(mktemp -d)
source "$(dirname "$0")/wine_session.sh"
show_message_boxes

start_wine
drive=$WINEPREFIX/drive_c
saver=$drive/windows/system32/vantor3d.scr
folder="$drive/Program Files/Vantor 3D"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor3D'
desktop_key='HKCU\Control Panel\Desktop'
settings_key='HKCU\Software\Vantor 3D Screensaver'
installed() { [[ -f $saver && -f $folder/uninstall.exe ]] && [[ -n $(registry_value "$uninstall_key" DisplayName) ]]; }
gone() {
    [[ ! -e $saver && ! -e $folder ]] && ! wine reg query "$uninstall_key" >/dev/null 2>&1 &&
        ! wine reg query "$settings_key" >/dev/null 2>&1
}
uninstall() {
    # The uninstaller runs on from a copy of itself, so its end is seen in what it removes.
    timeout 60 wine "$folder/uninstall.exe" /S || fail "the uninstaller failed"
    wait_for 60 gone || fail "the uninstaller left: $(ls "$saver" "$folder" 2>&1; wine reg query "$uninstall_key" 2>&1; wine reg query "$settings_key" 2>&1)"
}

# Asked to: installed and the current screen saver.
timeout 120 wine "$setup" /S /CURRENT || fail "the silent install failed"
wait_for 30 installed || fail "the silent install put nothing in place"
cmp -s "$saver" "$(dirname "$setup")/vantor3d.scr" || fail "the installed screen saver is not the one built"
[[ $(registry_value "$desktop_key" SCRNSAVE.EXE) == 'C:\windows\system32\vantor3d.scr' ]] ||
    fail "not the current screen saver: '$(registry_value "$desktop_key" SCRNSAVE.EXE)'"
for value in DisplayName DisplayVersion DisplayIcon UninstallString EstimatedSize; do
    [[ -n $(registry_value "$uninstall_key" $value) ]] || fail "the list of programs has no $value"
done
size=$(registry_value "$uninstall_key" EstimatedSize)
(( size * 1024 >= $(stat -c %s "$saver") )) || fail "the listed size $((size)) KiB is smaller than the screen saver"

# The user's settings, then the silent uninstall: nothing of ours is left, nor is it the screen saver.
wine reg add "$settings_key" /v Volume /t REG_DWORD /d 40 /f >/dev/null
uninstall
[[ -z $(registry_value "$desktop_key" SCRNSAVE.EXE) ]] || fail "the desktop still names the removed screen saver"
[[ -z $(registry_value "$desktop_key" ScreenSaveActive) ]] || fail "the uninstaller left ScreenSaveActive, which the setup program set"
# The uninstaller's own copy asks to go at the next start of the system, once it has ended.
copy_marked() {
    wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null |
        grep -q 'Un\.exe'
}
# The copy of ours in this prefix still running, if any (other tests may run uninstallers of their own).
copy_running() {
    local pid
    for pid in $(pgrep -f 'Un\.exe'); do
        grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && return 0
    done
    return 1
}
wait_for 30 copy_marked || fail "the uninstaller's copy of itself is not marked for removal"
copy_ended() { ! copy_running; }
wait_for 30 copy_ended || fail "the uninstaller's copy did not end"
timeout 60 wineboot -r >/dev/null 2>&1 || fail "the system's start-up work failed"
# Wine leaves the copy's folder, empty, where it runs the removals in the order the uninstaller asked.
leftovers=$(find "$drive" -iname '*vantor*' -o -type f -path '*/Temp/~nsu*' | head)
[[ -z $leftovers ]] || fail "left in the prefix: $leftovers"

# Not asked to: the desktop's own choice stays.
wine reg add "$desktop_key" /v SCRNSAVE.EXE /d 'C:\windows\system32\other.scr' /f >/dev/null
timeout 120 wine "$setup" /S || fail "the silent install failed"
wait_for 30 installed || fail "the second silent install put nothing in place"
[[ $(registry_value "$desktop_key" SCRNSAVE.EXE) == 'C:\windows\system32\other.scr' ]] ||
    fail "a silent install without /CURRENT changed the screen saver to '$(registry_value "$desktop_key" SCRNSAVE.EXE)'"
uninstall
[[ $(registry_value "$desktop_key" SCRNSAVE.EXE) == 'C:\windows\system32\other.scr' ]] ||
    fail "the uninstaller took away another screen saver"
echo "installer under Wine: all checks passed"
