#!/usr/bin/env bash
# The setup program as a user meets it, from the keyboard: welcome, licence, components, install
# folder, finish with its two choices (set as the screen saver, open the settings), each page seen: its
# heading, the size of its picture and a few of its pixels. Then the uninstaller's pages; afterwards
# the registry is as it was before the install, the screen saver the user had and its switch included.
# Usage: installer_pages_under_wine.sh SETUP_EXE SAVER_HOST_EXE [PICTURE_DIR]
# With PICTURE_DIR, each page's picture is kept there (docs/WINDOWS.md shows them).
set -euo pipefail
setup=$1
host=$2
pictures=${3:-}
work=$(mktemp -d)
source "$(dirname "$0")/wine_session.sh"
show_message_boxes

start_wine
desktop_key='HKCU\Control Panel\Desktop'
folder="$WINEPREFIX/drive_c/Program Files/Vantor 3D"
# The user's own screen saver, switched off, before the install.
wine reg add "$desktop_key" /v SCRNSAVE.EXE /d 'C:\windows\system32\other.scr' /f >/dev/null
wine reg add "$desktop_key" /v ScreenSaveActive /d 0 /f >/dev/null
# The keys a setup program may touch, without Wine's own scratch keys (below Software\Wine).
registry() {
    local key
    for key in 'HKCU\Control Panel' 'HKCU\Software' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'; do
        wine reg query "$key" /s 2>/dev/null | tr -d '\r' |
            awk '/^HKEY_/ { skip = index($0, "HKEY_CURRENT_USER\\Software\\Wine") == 1 } !skip'
    done
}
registry >"$work/registry-before.txt"

# The setup program's or uninstaller's window: titled "Vantor 3D <version> Setup" or "... Uninstall",
# from the second page on with a closing space; the uninstaller's question box has its title without.
wizard_window() {
    local ending=" $1 \": ("
    [[ $1 == Setup ]] && ending=" $1"
    LC_ALL=C xwininfo -root -children | awk -v ending="$ending" 'index($0, "\"Vantor 3D ") && index($0, ending) { print $1; exit }'
}
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
# is_colour PICTURE X Y white|grey|black|lit: white 255, the dialogs' grey 245, black, or anything else.
is_colour() {
    local r g b
    read -r r g b <<<"$(pixel "$1" "$2" "$3")"
    case $4 in
    white) [[ $r$g$b == 255255255 ]] ;;
    grey) [[ $r == 245 && $g == 245 && $b == 245 ]] ;;
    black) ((r < 30 && g < 30 && b < 30)) ;;
    lit) ((r + g + b > 90)) && ! [[ $r == "$g" && $g == "$b" ]] ;;
    esac
}
# see_page KIND NAME HEADING LAYOUT: waits for the page whose controls show HEADING, then checks its
# picture: 497 x 333; a full page (welcome, finish) has the side picture (black above the planet) and
# a white panel, a header page a white header with our icon over the grey dialog.
see_page() {
    local kind=$1 name=$2 heading=$3 layout=$4 window picture=$work/$2.png
    shows_heading() {
        window=$(wizard_window "$kind") && [[ -n $window ]] &&
            wine "$host" texts "Vantor 3D" 2>/dev/null | tr -d '\r' >"$work/texts.txt" && grep -qF "$heading" "$work/texts.txt"
    }
    wait_for 60 shows_heading || fail "the $name page did not show '$heading': $(cat "$work/texts.txt" 2>/dev/null)"
    sleep 0.5
    import -display "$DISPLAY" -window "$window" "$picture"
    [[ $(identify -format '%wx%h' "$picture") == 497x333 ]] || fail "the $name page is $(identify -format '%wx%h' "$picture")"
    if [[ $layout == full ]]; then
        is_colour "$picture" 10 10 black && is_colour "$picture" 82 150 lit && is_colour "$picture" 300 100 white ||
            fail "the $name page lacks its side picture or panel: $(pixel "$picture" 10 10), $(pixel "$picture" 82 150), $(pixel "$picture" 300 100)"
    else
        is_colour "$picture" 10 10 white && is_colour "$picture" 470 28 lit && is_colour "$picture" 5 320 grey ||
            fail "the $name page lacks its header or icon: $(pixel "$picture" 10 10), $(pixel "$picture" 470 28), $(pixel "$picture" 5 320)"
    fi
    [[ -z $pictures ]] || cp "$picture" "$pictures/windows-setup-$name.png"
    page_window=$window
}
press() { xdotool windowfocus --sync "$page_window" key --delay 200 "$@"; }

wine "$setup" >"$work/setup.log" 2>&1 &
setup_pid=$!
started_pids+=($setup_pid)
see_page Setup welcome "Welcome to Vantor 3D" full
press Return
see_page Setup licence "License Agreement" header
grep -q 'MIT License' "$work/texts.txt" || fail "the licence page does not show the MIT licence"
press Return
see_page Setup components "Choose Components" header
press Return
see_page Setup folder "Choose Install Location" header
press Return
see_page Setup finish "Open the screen saver's settings" full
[[ -f $folder/vantor3d-tool.exe && -f $folder/AUTHORING.txt && -f $folder/LICENSE.txt ]] ||
    fail "the install folder holds: $(ls "$folder")"
# Both choices: the first is ticked already, the second is ticked here.
wine "$host" click "Vantor 3D" "Open the screen saver's settings" >/dev/null || fail "the finish page has no choice to open the settings"
press Return
settings_title=$(caption_text "$(dirname "$0")/../../resources/text/language_en.txt" screensaver_configuration)
find_settings() { settings=$(window_named "$settings_title") && [[ -n $settings ]] && xwininfo -id "$settings" | grep -q IsViewable; }
wait_for 60 find_settings || fail "the finish page did not open the settings"
xdotool windowfocus --sync "$settings" key Escape
wait_exit 60 "$setup_pid" || fail "the setup program did not end after Finish"
[[ $(registry_value "$desktop_key" SCRNSAVE.EXE) == 'C:\windows\system32\vantor3d.scr' ]] ||
    fail "the finish page did not make it the screen saver: '$(registry_value "$desktop_key" SCRNSAVE.EXE)'"
[[ $(registry_value "$desktop_key" ScreenSaveActive) == 1 ]] || fail "the screen saver was not switched on"

# The uninstaller: confirm, answer Yes to removing the settings, close.
wine "$folder/uninstall.exe" >"$work/uninstall.log" 2>&1 &
started_pids+=($!)
see_page Uninstall uninstall "Remove Vantor 3D" header
press Return
# The question's box is titled as the uninstaller's window is, but for that one's closing space.
find_question() {
    question=$(LC_ALL=C xwininfo -root -children | awk 'index($0, "\"Vantor 3D ") && index($0, " Uninstall\": (") { print $1; exit }')
    [[ -n $question ]] && xwininfo -id "$question" | grep -q IsViewable
}
wait_for 60 find_question || fail "the uninstaller did not ask about the settings"
xdotool windowfocus --sync "$question" key Return
see_page Uninstall uninstalled "Uninstallation Complete" header
press Return
gone() { [[ ! -e $folder && -z $(wizard_window Uninstall) ]]; }
wait_for 60 gone || fail "the uninstaller left: $(ls "$folder" 2>&1)"
registry >"$work/registry-after.txt"
diff "$work/registry-before.txt" "$work/registry-after.txt" >"$work/registry.diff" ||
    fail "the registry is not as it was before the install: $(cat "$work/registry.diff")"
echo "installer pages under Wine: all checks passed"
