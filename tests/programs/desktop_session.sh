# Sourced by the desktop tests: a private Xvfb on a free display, ended with the test, and helpers
# that wait with a limit (a test never hangs).
# Needs: work (a scratch directory).

started_pids=()
# Ends what the test started, and what those started (a message box runs in a child process); a
# process that does not end on request is killed.
end_process() {
    local pid=$1 child
    for child in $(pgrep -P "$pid" 2>/dev/null); do end_process "$child"; done
    kill "$pid" 2>/dev/null || return 0
    wait_exit 2 "$pid" || kill -KILL "$pid" 2>/dev/null || true
}
end_session() {
    local pid
    for pid in "${started_pids[@]}"; do end_process "$pid"; done
    rm -rf "$work"
}
trap end_session EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -n ${xvfb_pid:-} ]] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "(the X server had ended: $(cat "$work/xvfb.log" 2>/dev/null))" >&2
    fi
    exit 1
}

start_xvfb() {
    local displayfd=$work/display
    # -noreset: between two programs of a test no client is connected, and a server that resets then
    # refuses the next one for a moment.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$displayfd" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    started_pids+=($xvfb_pid)
    local i
    for i in $(seq 100); do
        [[ -s $displayfd ]] && break
        sleep 0.1
    done
    [[ -s $displayfd ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(head -n1 "$displayfd")
}

# wait_for SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
wait_for() {
    local tries=$(($1 * 10))
    shift
    local i
    for i in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# wait_exit SECONDS PID: true once PID has ended; its exit code (when it is our child) is left in exit_code.
# A show that SIGTERM ended does its take-down, then ends by the signal: the status a shell reports.
sigterm_status=$((128 + 15))
wait_exit() {
    local tries=$(($1 * 10)) pid=$2 i
    for i in $(seq "$tries"); do
        if ! kill -0 "$pid" 2>/dev/null || [[ $(ps -o stat= -p "$pid" 2>/dev/null) == Z* ]]; then
            exit_code=0
            wait "$pid" 2>/dev/null || exit_code=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The id of the first top-level window with this exact title (xdotool does not match UTF-8 titles).
window_named() {
    LC_ALL=C.UTF-8 xwininfo -root -children 2>/dev/null | LC_ALL=C awk -v title="\"$1\": (" 'index($0, title) { print $1; exit }'
}

# The text of a key in one of our language files (the line after "#key#").
language_text() {
    awk -v key="#$2#" '{ sub(/\r$/, "") } found { print; exit } tolower($0) == key { found = 1 }' "$1"
}

# The same text as a window title shows it: without its access key's "&".
caption_text() { language_text "$1" "$2" | sed 's/&\(.\)/\1/'; }

# start_show ARCHIVE ARGUMENTS...: vantor3d (the test's $exe) with the test's settings folder; sets
# show_pid, show_log and show_out. The settings are written beforehand with store_settings.
start_show() {
    local archive=$1
    shift
    show_log=$work/show.log
    show_out=$work/show.out
    rm -f "$show_log"
    XDG_CONFIG_HOME=$work/config VANTOR3D_LOG=$show_log LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 CI=true \
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/audio.raw \
        "$exe" --archive "$archive" "$@" >"$show_out" 2>&1 &
    show_pid=$!
    started_pids+=($show_pid)
}
store_settings() {
    mkdir -p "$work/config/vantor3d"
    printf '%s\n' "$@" >"$work/config/vantor3d/settings.conf"
}
# The show's main loop runs and has had a moment to draw.
show_running() { grep -aq "Starting main loop" "$show_log" 2>/dev/null; }
wait_for_show() {
    wait_for 90 show_running || fail "the show did not start: $(cat "$show_out")"
    sleep 1
}

# In the sanitizer build, LeakSanitizer's own tracer now and then crashes as a show drawing into a
# host's window ends ("Tracer caught signal 11"), which would fail a sound run; the windowed tests
# check the same code for leaks, so the hosted tests call this before they start a show.
without_leak_check() {
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
}
