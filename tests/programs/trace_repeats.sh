#!/bin/bash
# The same seed gives the same show, line for line; the galaxy flight is shown first with Galaxy on and
# skipped with it off.
set -u
tool=$1 show=$2
run() { "$tool" trace --dir "$show" --seconds 75 --dt 0.02 --camera "$@"; }
first=$(run --seed 11 --galaxy on) || exit 1
second=$(run --seed 11 --galaxy on) || exit 1
if [ "$first" != "$second" ]; then echo "two traces with seed 11 differ"; exit 1; fi
scenes_on=$(grep '^scene ' <<<"$first")
scenes_off=$(run --seed 11 --galaxy off | grep '^scene ')
echo "$scenes_on"
echo "$scenes_off"
# Galaxy on: the galaxy scene plays its 10 s before the planet world comes.
grep -qE '^scene 500 10.000 green1plt ' <<<"$scenes_on" || { echo "galaxy flight not shown first"; exit 1; }
grep -qE '^scene 1 0.020 green1plt ' <<<"$scenes_off" || { echo "galaxy flight not skipped"; exit 1; }
# plt0 routes back through a galaxy world only with Galaxy on.
if grep -q 'plt0' <<<"$scenes_on" && ! grep -qE 'blue_galaxy' <<<"$scenes_on"; then
  echo "plt0's reg lines were not followed"; exit 1
fi
exit 0
