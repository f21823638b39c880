#!/usr/bin/env bash
# A host's window taken away under the show: the host destroying it, SIGTERM, or both at once end the
# show the ordinary way (its take-down done, no X error printed), at once; the show then exits 0, or
# ends by the SIGTERM that ended it.
# Usage: desktop_host_window.sh VANTOR3D SHOW_ARCHIVE
set -euo pipefail
exe=$1
archive=$2
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
without_leak_check
start_xvfb
store_settings UseDesktop=1 EnableMusic=0 MouseExit=0

for end in destroy SIGTERM both; do
    # The host: a program whose inner window the show draws into; ending it destroys that window.
    xlogo -geometry 320x240+0+0 -bg black -fg black &
    host_pid=$!
    started_pids+=($host_pid)
    find_host() {
        local top
        top=$(window_named xlogo) && [[ -n $top ]] &&
            host=$(xwininfo -children -id "$top" | awk '/^ +0x/ { print $1; exit }') && [[ -n $host ]]
    }
    wait_for 20 find_host || fail "no host window"
    start_show "$archive" --window-id "$host" --no-music
    wait_for_show
    started=$(date +%s%N)
    case $end in
    destroy) kill -KILL "$host_pid" ;;
    SIGTERM) kill "$show_pid" ;;
    both)
        kill "$show_pid"
        kill -KILL "$host_pid"
        ;;
    esac
    # It ends within a second on a machine of its own; a loaded test machine gets some room.
    wait_exit 3 "$show_pid" || fail "$end: the show still runs"
    took=$((($(date +%s%N) - started) / 1000000))
    expected=0
    [[ $end != destroy ]] && expected=$sigterm_status
    [[ $exit_code == "$expected" ]] || fail "$end: the show ended with $exit_code, not $expected: $(cat "$show_out")"
    grep -q "X Error" "$show_out" && fail "$end: an X error was printed: $(cat "$show_out")"
    grep -q "take-down" "$show_out" && fail "$end: $(cat "$show_out")"
    grep -aq '\.\.\.Exit' "$show_log" || fail "$end: the show ended without its take-down"
    end_process "$host_pid"
    echo "$end: the show ended cleanly, in $took ms"
done
echo "host window: all checks passed"
