#!/usr/bin/env bash
# Reload on save, under a private Xvfb: vantor3d plays a copy of the small show as a folder in a window;
# the test edits the scene being played and reads the window's pixels back. A new flight shows within
# a second or two; a half-written file keeps the show running on the last good data and names its line
# in the log, and the finished file is read on the next change. An empty folder is refused at start.
# Usage: reload_desktop.sh VANTOR3D SHOW_FOLDER
set -euo pipefail
exe=$1
source_show=$2
work=$(mktemp -d)
source "$(dirname "$0")/show_session.sh"

cp -r "$source_show" "$work/show"
scene=$work/show/worlds/green/green1plt/scenes/plt0.txt

# scene_text QUATERNION: a scene that holds the camera at the origin, turned by QUATERNION.
scene_text() {
    local key="keyframe\r\ntime %s\r\nposition V(0 0 0)\r\nquaternion Q($1)\r\nend\r\n\r\n"
    printf "scene\r\nKEYFRAMES\r\n$key$key""ENDKEYS\r\nend" 0 60
}
# write_scene QUATERNION: written beside the scene and renamed over it, as editors save.
write_scene() {
    scene_text "$1" > "$scene.new"
    mv "$scene.new" "$scene"
}
# Towards +z nothing stands; towards -z the red backdrop picture (env V(0 0 -100)) fills the middle.
away="0 -0.707107 0 0.707107"
towards="0 0.707107 0 0.707107"
write_scene "$away"

start_xvfb
# A folder that cannot play is refused at once, with one message, instead of a black window.
mkdir "$work/empty"
status=0
timeout 60 "$exe" --dir "$work/empty" --window=160x120 --no-music >"$work/empty.out" 2>&1 || status=$?
[[ $status == 1 ]] || fail "an empty folder ended with $status, not 1 (124: it played on): $(cat "$work/empty.out")"
grep -q "^vantor3d: the data has no world to play" "$work/empty.out" || fail "no message for an empty folder: $(cat "$work/empty.out")"

start_show --dir "$work/show" --world green1plt --scene plt0.txt --window=320x240 --no-music --no-clock

# The mean red of the window's middle, 0 to 1.
middle_red() { import -window "$window" -crop 40x40+140+100 +repage -format '%[fx:mean.r]' info: 2>/dev/null; }
middle_is_red() { awk -v r="$(middle_red)" 'BEGIN { exit !(r > 0.4) }'; }
middle_is_dark() { awk -v r="$(middle_red)" 'BEGIN { exit !(r < 0.1) }'; }
wait_for 30 middle_is_dark || fail "the first flight does not look away from the backdrop (red $(middle_red))"

sleep 0.1
write_scene "$towards"
wait_for 30 middle_is_red || fail "the edited flight did not show (red $(middle_red)); log: $(tail -c 400 "$VANTOR3D_LOG")"
log_has "Reload the data folder: world green1plt, scene plt0.txt" || fail "no reload in the log"

# Saved while the editor is still writing: the first half of a file that turns the camera away.
sleep 0.1
scene_text "$away" | head -c 60 > "$scene.half"
mv "$scene.half" "$scene"
wait_for 30 log_has 'Reload kept the last good data: worlds\green\green1plt\scenes\plt0.txt:' ||
    fail "the half-written scene was not refused with its file and line: $(tail -c 400 "$VANTOR3D_LOG")"
kill -0 "$show_pid" 2>/dev/null || fail "the show ended on a broken edit"
sleep 0.5
middle_is_red || fail "a broken edit changed the picture (red $(middle_red))"

# The editor finishes the file: the next change is read whole.
sleep 0.1
write_scene "$away"
wait_for 30 middle_is_dark || fail "the finished file was not read again (red $(middle_red))"

kill -TERM "$show_pid"
wait_exit 10 "$show_pid" || fail "the show did not end on SIGTERM"
[[ $exit_code -eq $sigterm_status ]] || fail "the show ended with $exit_code: $(cat "$work/show.out")"
echo "reload: new flight shown, broken edit refused with its line, finished edit read"
