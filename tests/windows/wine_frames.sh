#!/bin/bash
# The embedded show plays 600 frames under Wine and reports them, without a fault.
set -u
build=$1 _=$2 work=$3
source "$(dirname "$0")/wine_session.sh"
start_wine

started=$SECONDS
show_start /s --frames 600 --stats --no-music
wait_exit 300 "$show_pid" || fail "600 frames did not end the show"
[[ $exit_code -eq 0 ]] || fail "the show ended with $exit_code: $(cat "$work/output.txt")"
grep -q '^frames 600, ' "$work/output.txt" || fail "no figures for 600 frames: $(cat "$work/output.txt")"
echo "600 frames in $((SECONDS - started)) s under Wine: $(grep '^frames' "$work/output.txt")"
