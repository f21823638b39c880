#!/usr/bin/env bash
# vantor3d as a hack of the real xscreensaver daemon on a private X server: activating shows the show;
# deactivating and cycling to the next hack end it cleanly and at once (its ordinary take-down, no X
# error in the daemon's log, and no "exited abnormally": the hack ends by the daemon's SIGTERM), and
# cycling back starts it again.
# The daemon refuses to run hacks as root: as root, the test runs it as "nobody".
# Usage: xscreensaver_daemon.sh VANTOR3D SHOW_ARCHIVE
set -euo pipefail
exe=$1
archive=$2
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/xorg_dummy_session.sh"
without_leak_check
command -v xscreensaver >/dev/null || fail "xscreensaver is not installed"

start_xorg_dummy 1024 768
xrandr --output DUMMY0 --mode 1024x768

# The daemon's user, with a scratch home holding its settings, the hack and its show: a checkout may
# lie where that user cannot reach (a clone under /root).
home=$work/home
mkdir -p "$home"
chmod 755 "$work"
cp "$archive" "$home/show.rar"
cp "$exe" "$home/vantor3d"
exe=$home/vantor3d
as_user=()
if [[ $(id -u) == 0 ]]; then
    as_user=(runuser -u nobody --)
fi
hack_log=$home/show.log
# No fading and no splash: the test watches the hack, not the daemon's effects. The hack's line is the
# one the documents give, with the program where a user has "vantor3d": the daemon names the child
# after the program, and the hack's environment comes from the daemon's.
cat >"$home/.xscreensaver" <<SETTINGS
mode: one
selected: 0
timeout: 0:30:00
lock: False
fade: False
unfade: False
splash: False
dpmsEnabled: False
programs: \\
  GL: "Vantor 3D" $exe --archive $home/show.rar --no-music --galaxy \\n\\
  popsquares --root \\n
SETTINGS
[[ ${#as_user[@]} == 0 ]] || chown -R nobody "$home"
as_daemon_user() {
    "${as_user[@]}" env HOME="$home" DISPLAY="$DISPLAY" VANTOR3D_LOG="$hack_log" LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 "$@"
}

as_daemon_user xscreensaver -no-splash -verbose >"$work/daemon.log" 2>&1 &
started_pids+=($!)
daemon_up() { as_daemon_user xscreensaver-command -time >/dev/null 2>&1; }
wait_for 30 daemon_up || fail "the daemon did not start: $(cat "$work/daemon.log")"
command_daemon() { as_daemon_user xscreensaver-command "$@" >/dev/null 2>&1 || fail "xscreensaver-command $* failed"; }

# The hack's process (its guardian, forked from it, carries the same command line and is younger); the
# one before it may linger a moment as a zombie.
hack_pid() { pgrep -o -r R,S,D -f -- "--archive $home/show.rar" || true; }
runs_since() { [[ $(grep -ac "Starting main loop" "$hack_log" 2>/dev/null) -ge $1 ]]; }

# check_shown RUN: the hack's RUNth start is drawing on the screen: the middle of the screen is the
# planet on its grey backdrop, neither black nor white.
check_shown() {
    wait_for 90 runs_since "$1" || fail "the hack did not start: $(tail -n 20 "$work/daemon.log")"
    shown() {
        mean=$(mean_gray 512x384+256+192)
        awk -v m="$mean" 'BEGIN { exit !(m > 0.05 && m < 0.95) }'
    }
    wait_for 20 shown || fail "run $1: the show is not on the screen (mean $mean)"
}

# check_ended HOW RUN: the hack ended with its take-down, soon, and left no X error behind.
check_ended() {
    local how=$1 pid=$2 ends started took
    started=$(date +%s%N)
    # Ended once it is a zombie: the daemon's helper that would reap it may itself be ending.
    gone() { ! kill -0 "$pid" 2>/dev/null || [[ $(ps -o stat= -p "$pid" 2>/dev/null) == Z* ]]; }
    # It ends within a second on a machine of its own; a loaded test machine gets some room.
    wait_for 3 gone || fail "$how: the hack still runs ($(ps -o pid=,stat=,args= -p "$pid")); its log ends: $(tail -c 200 "$hack_log")
the daemon's log ends: $(tail -n 12 "$work/daemon.log")"
    took=$((($(date +%s%N) - started) / 1000000))
    ends=$(grep -ac '\.\.\.Exit' "$hack_log")
    [[ $ends -ge $3 ]] || fail "$how: the hack ended without its take-down: $(tail -c 300 "$hack_log")"
    grep -q "X Error" "$work/daemon.log" && fail "$how: an X error: $(grep -A4 "X Error" "$work/daemon.log")"
    grep -q "take-down" "$work/daemon.log" && fail "$how: $(grep "take-down" "$work/daemon.log")"
    grep -q "vantor3d.*exited abnormally" "$work/daemon.log" && fail "$how: the hack failed: $(cat "$work/daemon.log")"
    echo "$how: the hack ended cleanly, $took ms after xscreensaver-command returned"
}

command_daemon -select 1
check_shown 1
pid=$(hack_pid)
[[ -n $pid ]] || fail "no hack process"
command_daemon -deactivate
check_ended deactivate "$pid" 1

command_daemon -select 1
check_shown 2
pid=$(hack_pid)
command_daemon -next
check_ended "next hack" "$pid" 2
other() { pgrep -f "popsquares --root" >/dev/null; }
wait_for 20 other || fail "the next hack did not start"
command_daemon -prev
check_shown 3
pid=$(hack_pid)
command_daemon -deactivate
check_ended "back, then deactivate" "$pid" 3
echo "xscreensaver: all checks passed"
