#!/usr/bin/env bash
# The idle watcher under sway (its org_kde_kwin_idle): with a short idle time the show appears without
# any input, a key ends it, it appears again after the next idle time, and SIGTERM to the watcher
# ends it and its show, leaving nothing running. A show that cannot start is reported once for each
# idle time, and a compositor that goes away ends the watcher and its show.
# Usage: wayland_idle.sh VANTOR3D SHOW_ARCHIVE
set -euo pipefail
exe=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/wayland_session.sh"
need_programs sway grim wtype
session_archive "$2"

start_sway "output HEADLESS-1 resolution 640x480 position 0 0"
store_session_settings UseDesktop=1 EnableMusic=0 MouseExit=0 DefGamma=1

# The watcher passes its own options on to each show (--archive here, and --no-galaxy).
start_session_show --idle 0.05 --archive "$archive" --no-galaxy
watcher_pid=$show_pid
watcher_out=$show_out
grep_out() { grep -aq "$1" "$watcher_out"; }
wait_for 10 grep_out "idle time from org_kde_kwin_idle" || fail "the watcher did not start: $(cat "$watcher_out")"

# show_pids: the shows the watcher runs (its children).
show_pids() { pgrep -P "$watcher_pid" -f -- "--archive $archive" || true; }
runs_since() { [[ $(grep -ac "Starting main loop" "$show_log" 2>/dev/null) -ge $1 ]]; }
for run in 1 2; do
    wait_for 120 runs_since "$run" || fail "run $run: no show after the idle time: $(tail -c 2000 "$watcher_out")"
    shown() {
        mean=$(output_mean HEADLESS-1)
        awk -v m="$mean" 'BEGIN { exit !(m > 0.05 && m < 0.95) }'
    }
    wait_for 20 shown || fail "run $run: the show is not on the output (mean $mean)"
    [[ $(show_pids | wc -l) == 1 ]] || fail "run $run: not one show: $(show_pids)"
    pid=$(show_pids)
    press_key
    gone() { ! kill -0 "$pid" 2>/dev/null || [[ $(ps -o stat= -p "$pid") == Z* ]]; }
    wait_for 3 gone || fail "run $run: the key did not end the show"
    echo "run $run: shown after the idle time, ended by a key"
done

# Once more shown, then SIGTERM to the watcher: it and its show end, nothing is left.
wait_for 120 runs_since 3 || fail "run 3: no show after the idle time"
pid=$(show_pids)
[[ -n $pid ]] || fail "run 3: no show process"
kill -TERM "$watcher_pid"
wait_exit 5 "$watcher_pid" || fail "the watcher still runs after SIGTERM"
[[ $exit_code == 0 ]] || fail "the watcher ended with $exit_code: $(tail -c 2000 "$watcher_out")"
kill -0 "$pid" 2>/dev/null && fail "the show outlived the watcher"
grep -aq '\.\.\.Exit' "$show_log" || fail "the last show ended without its take-down"
grep -a "the show ended with" "$watcher_out" && fail "a show ended badly"
echo "SIGTERM: the watcher and its show ended, nothing left running"

# A show that cannot start (here: no video driver) is reported once for each idle time, not again and
# again while the session stays idle.
show_env=(SDL_VIDEODRIVER=none)
start_session_show --idle 0.05 --archive "$archive"
watcher_pid=$show_pid
watcher_out=$show_out
reports() { grep -ac "the show ended with" "$watcher_out" || true; }
reported() { [[ $(reports) -ge $1 ]]; }
wait_for 60 reported 1 || fail "a failed show went unreported: $(tail -c 1000 "$watcher_out")"
sleep 3
[[ $(reports) == 1 ]] || fail "a failed show was tried again without input: $(tail -c 1000 "$watcher_out")"
press_key
wait_for 60 reported 2 || fail "no new attempt after input and the idle time: $(tail -c 1000 "$watcher_out")"
kill -TERM "$watcher_pid"
wait_exit 5 "$watcher_pid" || fail "the watcher still runs after SIGTERM"
show_env=()
echo "a show that cannot start: reported once for each idle time"

# A compositor that goes away ends the watcher and its show within a second or so.
start_session_show --idle 0.05 --archive "$archive" --no-galaxy
watcher_pid=$show_pid
watcher_out=$show_out
wait_for 120 runs_since 1 || fail "no show after the idle time: $(tail -c 2000 "$watcher_out")"
pid=$(show_pids)
kill -TERM "$sway_pid"
wait_exit 3 "$watcher_pid" || fail "the watcher still runs after its compositor ended"
[[ $exit_code != 0 ]] || fail "the watcher took the compositor's end for a clean one"
wait_for 3 gone || fail "the show outlived its compositor"
echo "compositor gone: the watcher and its show ended"
