# Sourced by the authoring desktop tests after desktop_session.sh: one vantor3d in a window of its own,
# with a private settings folder and log, software GL and no sound device.
# Needs: work, exe.
export XDG_CONFIG_HOME=$work/config LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy CI=true
export VANTOR3D_LOG=$work/show.log

log_has() { grep -aqF -- "$1" "$VANTOR3D_LOG" 2>/dev/null; }

# start_show ARGUMENTS...: starts vantor3d, waits for its main loop and its window (left in $window).
start_show() {
    "$exe" "$@" >"$work/show.out" 2>&1 &
    show_pid=$!
    started_pids+=($show_pid)
    wait_for 60 log_has "Starting main loop" || fail "the show did not start: $(cat "$work/show.out")"
    window=""
    find_window() { window=$(window_named "Vantor 3D ScreenSaver") && [[ -n $window ]]; }
    wait_for 20 find_window || fail "no show window"
}
