#!/usr/bin/env bash
# The show follows its window's size: a window of its own that the user (here xdotool, as a window
# manager would) resizes, and a host's window that changes size. The next frames fill the new size
# with the right aspect (the show's planet, straight ahead, stays round), and the wide-screen bars sit
# at the new top and bottom.
# Usage: desktop_resize.sh VANTOR3D SHOW_ARCHIVE
set -euo pipefail
exe=$1
archive=$2
work=$(mktemp -d)
source "$(dirname "$0")/desktop_session.sh"
without_leak_check
start_xvfb
store_settings UseDesktop=1 EnableMusic=0 MouseExit=0 WideScreen=1 Galaxy=1

# mean_of WINDOW WxH+X+Y: the mean brightness of that part of the window.
mean_of() {
    import -window "$1" -crop "$2" +repage -colorspace gray -format '%[fx:mean]' info: 2>/dev/null
}
window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# planet_box WINDOW: WxH+X+Y of the planet's pure red in the window.
planet_box() {
    import -window "$1" "$work/window.png" 2>/dev/null
    convert "$work/window.png" -fx 'r > 0.6 && g < 0.2' -trim -format '%wx%h%O' info:
}

# check_fills WINDOW W H: the band spans the whole width, the bars sit at the top and bottom eighths,
# and the planet straight ahead is round and in the middle.
check_fills() {
    local window=$1 w=$2 h=$3 bar top bottom left right box pw ph px py
    bar=$((h / 8))
    sleep 1
    [[ $(window_size "$window") == "${w}x$h" ]] || fail "the window is $(window_size "$window"), not ${w}x$h"
    top=$(mean_of "$window" "${w}x$((bar - 4))+0+0")
    bottom=$(mean_of "$window" "${w}x$((bar - 4))+0+$((h - bar + 4))")
    awk -v t="$top" -v b="$bottom" 'BEGIN { exit !(t < 0.01 && b < 0.01) }' ||
        fail "${w}x$h: the bars are not at the top and bottom (means $top, $bottom)"
    # The backdrop is even: both edges of the band as bright, so it is drawn to the new width.
    left=$(mean_of "$window" "$((w / 8))x$((h / 2))+0+$((h / 4))")
    right=$(mean_of "$window" "$((w / 8))x$((h / 2))+$((w - w / 8))+$((h / 4))")
    awk -v l="$left" -v r="$right" 'BEGIN { exit !(l > 0.2 && r > 0.2 && r > l * 0.9 && r < l * 1.1) }' ||
        fail "${w}x$h: the band does not fill the window (left edge $left, right edge $right)"
    box=$(planet_box "$window")
    IFS='x+' read -r pw ph px py <<<"$box"
    awk -v pw="$pw" -v ph="$ph" 'BEGIN { d = pw - ph; if (d < 0) d = -d; exit !(pw > 10 && d <= 2 + pw * 0.04) }' ||
        fail "${w}x$h: the planet is not round ($box)"
    awk -v c="$((px + pw / 2))" -v w="$w" 'BEGIN { d = c - w / 2; if (d < 0) d = -d; exit !(d <= 3) }' ||
        fail "${w}x$h: the planet is not in the middle ($box)"
    echo "${w}x$h: filled, bars at the top and bottom, the planet round ($box)"
}

# A window of its own, grown and shrunk.
start_show "$archive" --window=400x300
wait_for_show
window=$(window_named "Vantor 3D ScreenSaver")
[[ -n $window ]] || fail "no show window"
check_fills "$window" 400 300
xdotool windowsize "$window" 640 240
check_fills "$window" 640 240
xdotool windowsize "$window" 300 400
check_fills "$window" 300 400
kill "$show_pid"
wait_exit 30 "$show_pid" || fail "the show did not end"
[[ $exit_code == "$sigterm_status" ]] || fail "the show ended with $exit_code"

# A host's window.
xlogo -geometry 320x240+0+0 -bg black -fg black &
xlogo_pid=$!
started_pids+=($xlogo_pid)
# The picture goes to the program's inner window, which follows the size of its top-level one.
find_host() {
    top=$(window_named xlogo) && [[ -n $top ]] &&
        host=$(xwininfo -children -id "$top" | awk '/^ +0x/ { print $1; exit }') && [[ -n $host ]]
}
wait_for 20 find_host || fail "no host window"
start_show "$archive" --window-id "$host"
wait_for_show
check_fills "$host" 320 240
xdotool windowsize "$top" 560 300
check_fills "$host" 560 300
kill "$show_pid"
wait_exit 30 "$show_pid" || fail "the show did not end"
[[ $exit_code == "$sigterm_status" ]] || fail "the show in the host's window ended with $exit_code"
end_process "$xlogo_pid"
echo "resize: all checks passed"
