#!/bin/bash
# A crash under Wine on an Xorg screen with real gamma ramps: without the guardian the dimmed ramp
# stays; with it, the unhandled-exception filter puts the ramp found at start back.
set -u
program=$1 _=$2 work=$3
build=$(dirname "$program")
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/../programs/xorg_dummy_session.sh"
mkdir -p "$work"
start_xorg_dummy 1024 768
timeout 120 wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
timeout 60 wineserver -w

ramp() { timeout 60 wine "$program" ramp | tr -d '\r'; }
crash() {
    timeout 60 wine "$program" "$1" >"$work/$1.txt" 2>&1
    local status=$?
    [[ $status -ne 0 && $status -ne 124 ]] || fail "$1: the program did not crash ($status): $(cat "$work/$1.txt")"
    grep -q dimmed "$work/$1.txt" || fail "$1: $(cat "$work/$1.txt")"
}

start=$(ramp)
[[ $start =~ ^[0-9]+$ ]] || fail "no gamma ramp on the test's screen: $start"
crash crash-unguarded
[[ $(ramp) -lt $((start * 3 / 4)) ]] || fail "the ramp came back without the guardian: the test shows nothing"
xrandr --output DUMMY0 --gamma 1:1:1
start=$(ramp)
crash crash
grep -q 'the show crashed' "$work/crash.txt" || fail "the guardian said nothing: $(cat "$work/crash.txt")"
[[ $(ramp) -eq $start ]] || fail "the ramp is $(ramp) after the crash, not $start"
echo "ok"
