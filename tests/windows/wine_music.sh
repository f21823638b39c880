#!/bin/bash
# Music under Wine through SDL's disk audio driver: the track sounds with EnableMusic, and nothing
# sounds without it.
set -u
build=$1 archive=$2 work=$3
source "$(dirname "$0")/wine_session.sh"
start_wine

# Samples of the disk audio file that are not silence (16-bit, little-endian).
sounding_samples() {
    [[ -s $work/audio.raw ]] || { echo 0; return; }
    od -An -v -t d2 "$work/audio.raw" | awk '{ for (i = 1; i <= NF; i++) if ($i > 64 || $i < -64) n++ } END { print n + 0 }'
}

# play_for_a_while: the show until its main loop has run two seconds, then a key ends it.
play_for_a_while() {
    show_start /s --archive "$(windows_path "$archive")"
    show_wait_running
    sleep 2
    xdotool key --window "$(xdotool search --name "Vantor 3D ScreenSaver" | head -n 1)" a 2>/dev/null
    wait_exit 30 "$show_pid" || fail "a key did not end the show"
}

reg_add EnableMusic REG_DWORD 1
reg_add Volume REG_DWORD 75
play_for_a_while
loud=$(sounding_samples)
[[ $loud -gt 1000 ]] || fail "the music was silent ($loud sounding samples)"

reg_add EnableMusic REG_DWORD 0
play_for_a_while
quiet=$(sounding_samples)
[[ $quiet -eq 0 ]] || fail "music sounded without EnableMusic ($quiet sounding samples)"
echo "ok"
