# Sourced by the Windows tests: a private Xvfb (from the desktop tests' helpers) and a scratch Wine
# prefix of the test's own, both ended with the test, and helpers to run our programs under Wine.
# Needs: work (a scratch directory), build (the Windows build folder).
source "$(dirname "${BASH_SOURCE[0]}")/../programs/desktop_session.sh"

export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
# No prompts for the .NET and HTML engines a fresh prefix would offer to install.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2
unset XSCREENSAVER_WINDOW

end_wine_session() {
    # Ends the prefix's own server and every program in it; other prefixes are not touched.
    [[ -d $WINEPREFIX ]] && timeout 20 wineserver -k 2>/dev/null
    end_session
}
trap end_wine_session EXIT

start_wine() {
    mkdir -p "$work"
    start_xvfb
    timeout 120 wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
    timeout 60 wineserver -w
}

# The Windows form of a path of ours (Wine's Z: drive is the root of the Linux file system).
windows_path() { echo "Z:$1"; }

# show_start ARGS...: vantor3d.scr under Wine in the background, its log, standard output and audio
# in $work; show_pid is its process.
show_start() {
    rm -f "$work/show.log" "$work/audio.raw"
    # No SDL_DISKAUDIODELAY: SDL on Windows reads its variables into one shared buffer, and the delay
    # read after the file name would become the file name.
    VANTOR3D_LOG=$(windows_path "$work/show.log") SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$(windows_path "$work/audio.raw") \
        VANTOR_MESSAGE_BOXES=stderr \
        wine "$build/vantor3d.scr" "$@" >"$work/output.txt" 2>&1 </dev/null &
    show_pid=$!
    started_pids+=($show_pid)
}

show_log_has() { grep -qF "$1" "$work/show.log" 2>/dev/null; }

# Waits until the show's main loop runs and has drawn for a moment.
show_wait_running() {
    wait_for 120 show_log_has "Starting main loop" || fail "the show did not start: $(cat "$work/output.txt")"
    sleep 1
}

# One pixel of the X screen as "r g b", 0-255.
screen_pixel() {
    import -display "$DISPLAY" -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 2p | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

# pixel_is red|black X Y: the screen's pixel there is the fixture's red backdrop, or black.
pixel_is() {
    local r g b
    read -r r g b <<<"$(screen_pixel "$2" "$3")"
    case $1 in
    red) [[ ${r:-0} -gt 200 && ${g:-255} -lt 60 && ${b:-255} -lt 60 ]] ;;
    black) [[ ${r:-1} -eq 0 && ${g:-1} -eq 0 && ${b:-1} -eq 0 ]] ;;
    esac
}

# The top eighth of the screen, where wide-screen bars sit, shows anything but black.
top_strip_lit() {
    local rows=$(($(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[2]; exit }') / 8 - 2))
    local lit
    lit=$(import -display "$DISPLAY" -window root -crop "10000x$rows+0+0" +repage -format '%[fx:maxima]' info: 2>/dev/null)
    [[ -n $lit && $lit != 0 ]]
}

# reg_add NAME TYPE DATA: one value of the saver's key in the prefix's registry.
reg_add() {
    timeout 60 wine reg add 'HKCU\Software\Vantor 3D Screensaver' /v "$1" /t "$2" /d "$3" /f >/dev/null 2>&1 ||
        fail "wine reg add $*"
}

# registry_value KEY NAME: the value as "reg query" prints it (0x4b for a DWORD), empty when missing.
registry_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { print $3 }'
}
