# Sourced by the Wayland tests (after desktop_session.sh): sway's headless backend with a
# configuration of the test's own, on a runtime folder of its own. sway refuses to run as root, so a
# test run as root runs it, and every client of it, as "nobody".
# Needs: work (a scratch directory).

session_home=$work/home
mkdir -p "$session_home/run" "$session_home/config"
chmod 755 "$work"
chmod 700 "$session_home/run"
as_user=()
if [[ $(id -u) == 0 ]]; then
    chown -R nobody:nogroup "$session_home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# session_archive FILE: a copy of the show archive FILE that the session's user can read; sets archive.
session_archive() {
    archive=$session_home/show.rar
    cp "$1" "$archive"
    chmod 644 "$archive"
}

# The session's user with the session's environment, as a command prefix: "${as_session[@]}" COMMAND.
# Started in the background straight from the test's shell, $! is then the command's own process.
session_prefix() {
    as_session=("${as_user[@]}" env HOME="$session_home" XDG_RUNTIME_DIR="$session_home/run"
        XDG_CONFIG_HOME="$session_home/config" WAYLAND_DISPLAY="${WAYLAND_DISPLAY:-}"
        DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}")
}
# as_session COMMAND...: COMMAND in the foreground, as the session's user.
as_session() {
    session_prefix
    "${as_session[@]}" "$@"
}

# start_sway OUTPUT_LINES...: sway with one headless output per line of its configuration
# ("output HEADLESS-1 resolution 640x480 position 0 0"); sets WAYLAND_DISPLAY and SWAYSOCK.
# Fails the test unless every program named is installed.
need_programs() {
    local tool
    for tool in "$@"; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
}

start_sway() {
    local config=$session_home/sway.conf
    printf '%s\n' "$@" "xwayland disable" >"$config"
    session_prefix
    "${as_session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        WLR_HEADLESS_OUTPUTS=$# sway -c "$config" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    started_pids+=($sway_pid)
    sway_up() { compgen -G "$session_home/run/wayland-[0-9]" >/dev/null && compgen -G "$session_home/run/sway-ipc.*" >/dev/null; }
    wait_for 30 sway_up || fail "sway did not start: $(cat "$work/sway.log")"
    WAYLAND_DISPLAY=$(basename "$(compgen -G "$session_home/run/wayland-[0-9]" | head -n1)")
    SWAYSOCK=$(compgen -G "$session_home/run/sway-ipc.*" | head -n1)
    export WAYLAND_DISPLAY SWAYSOCK
}

# output_mean OUTPUT: the mean grey of what the output shows, from 0 (black) to 1 (white).
output_mean() {
    as_session grim -o "$1" - 2>/dev/null | convert png:- -colorspace gray -format '%[fx:mean]' info: 2>/dev/null
}

# start_session_show ARGUMENTS...: vantor3d (the test's $exe) as the session's user with the test's
# settings; sets show_pid, show_log and show_out. The settings are written beforehand with
# store_session_settings.
start_session_show() {
    show_log=$session_home/show.log
    show_out=$work/show.out
    as_session rm -f "$show_log"
    session_prefix
    "${as_session[@]}" VANTOR3D_LOG="$show_log" LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 CI=true \
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$session_home/audio.raw" ${show_env[@]+"${show_env[@]}"} \
        "$exe" "$@" >"$show_out" 2>&1 &
    show_pid=$!
    started_pids+=($show_pid)
}
store_session_settings() {
    as_session mkdir -p "$session_home/config/vantor3d"
    printf '%s\n' "$@" | as_session tee "$session_home/config/vantor3d/settings.conf" >/dev/null
}

# start_mutter WxH: GNOME's compositor, headless with one virtual monitor, on a session bus of its own;
# sets WAYLAND_DISPLAY and DBUS_SESSION_BUS_ADDRESS.
start_mutter() {
    session_prefix
    "${as_session[@]}" dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
    started_pids+=($!)
    bus_up() { [[ -s $work/bus ]]; }
    wait_for 10 bus_up || fail "no session bus: $(cat "$work/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    session_prefix
    "${as_session[@]}" mutter --headless --wayland --no-x11 --virtual-monitor "$1" >"$work/mutter.log" 2>&1 &
    mutter_pid=$!
    started_pids+=($mutter_pid)
    mutter_up() {
        as_session gdbus call --session --dest org.gnome.Mutter.IdleMonitor \
            --object-path /org/gnome/Mutter/IdleMonitor/Core \
            --method org.gnome.Mutter.IdleMonitor.GetIdletime >/dev/null 2>&1 &&
            compgen -G "$session_home/run/wayland-[0-9]" >/dev/null
    }
    wait_for 60 mutter_up || fail "mutter did not start: $(tail -n 20 "$work/mutter.log")"
    WAYLAND_DISPLAY=$(basename "$(compgen -G "$session_home/run/wayland-[0-9]" | head -n1)")
    export WAYLAND_DISPLAY
}

# press_key: types "a" on a virtual keyboard of wtype's. The seat has no keyboard until wtype makes
# one, and a client hears of it only after a moment: a key typed at once would go nowhere.
press_key() { as_session wtype -s 1500 a || fail "wtype could not type"; }
