#!/usr/bin/env bash
# The idle watcher under GNOME's own compositor (mutter, headless, on a private session bus), which
# tells the idle time only on the bus: the show appears without input after the idle time, a key ends
# it, it appears again, and SIGTERM to the watcher ends it and its show.
# Usage: wayland_gnome.sh VANTOR3D SHOW_ARCHIVE
set -euo pipefail
exe=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/wayland_session.sh"
need_programs mutter dbus-daemon gdbus
session_archive "$2"
press_key() { as_session python3 "$(dirname "$0")/mutter_key.py" || fail "no key typed: the remote desktop refused"; }

start_mutter 640x480
store_session_settings UseDesktop=1 EnableMusic=0 MouseExit=0 DefGamma=0 Gamma=100

start_session_show --idle 0.05 --archive "$archive"
watcher_pid=$show_pid
watcher_out=$show_out
grep_out() { grep -aq "$1" "$watcher_out"; }
wait_for 10 grep_out "idle time from org.gnome.Mutter.IdleMonitor" ||
    fail "the watcher does not use mutter's idle monitor: $(cat "$watcher_out")"

show_pids() { pgrep -P "$watcher_pid" -f -- "--archive $archive" || true; }
runs_since() { [[ $(grep -ac "Starting main loop" "$show_log" 2>/dev/null) -ge $1 ]]; }
for run in 1 2; do
    wait_for 120 runs_since "$run" || fail "run $run: no show after the idle time: $(tail -c 2000 "$watcher_out")"
    pid=$(show_pids)
    [[ $(wc -w <<<"$pid") == 1 ]] || fail "run $run: not one show: $pid"
    press_key
    gone() { ! kill -0 "$pid" 2>/dev/null || [[ $(ps -o stat= -p "$pid") == Z* ]]; }
    wait_for 3 gone || fail "run $run: the key did not end the show"
    echo "run $run: shown after the idle time, ended by a key"
done
# Mutter offers no gamma control: the brightness is left alone, and said so.
grep -aq "no gamma control" "$watcher_out" || fail "the missing gamma control went unmentioned: $(tail -c 1000 "$watcher_out")"

wait_for 120 runs_since 3 || fail "run 3: no show after the idle time"
pid=$(show_pids)
kill -TERM "$watcher_pid"
wait_exit 5 "$watcher_pid" || fail "the watcher still runs after SIGTERM"
[[ $exit_code == 0 ]] || fail "the watcher ended with $exit_code"
wait_for 3 gone || fail "the show outlived the watcher"
grep -a "the show ended with" "$watcher_out" && fail "a show ended badly"
echo "SIGTERM: the watcher and its show ended"
