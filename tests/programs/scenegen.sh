#!/bin/bash
# The scene-authoring tool: its shot lists still make exactly the scene files shipped under data/ (so a
# change to the tool or to the number forms cannot slip into the data unseen, and a hand-edited scene
# still named by a list is caught before the next run overwrites it), and each kind of fault in a shot
# list is refused with its file and line.
set -u
tool=$1 shots=$2 data=$3 work=$4
rm -rf "$work" && mkdir -p "$work/out" || exit 1
failed=0

"$tool" "$work/out" "$shots"/*.shots > /dev/null || { echo "the shipped shot lists do not generate"; exit 1; }
written=$(cd "$work/out" && find . -type f | wc -l)
[ "$written" -gt 0 ] || { echo "no scene files written"; failed=1; }
while read -r f; do
  if ! cmp -s "$work/out/$f" "$data/$f"; then echo "data/${f#./} differs from what its shot list makes"; failed=1; fi
done < <(cd "$work/out" && find . -type f)

# One faulty list per case: the list's lines, then the message expected on standard error.
cases=(
  $'camera orbit radius 1 sweep 90 seconds 30'
  'x.shots:1: a line before the first "file" line'
  $'file a\\s.txt\ncamera orbit radius 0 sweep 90 seconds 30'
  'x.shots:2: an orbit needs a positive "radius" and a "sweep"'
  $'file a\\s.txt\ncamera orbit radius 1 sweep 90 seconds 60'
  'x.shots:2: "seconds" must lie between 10 and 50'
  $'file a\\s.txt\ncamera follow nobody seconds 30'
  'x.shots:2: follow names no ship of this scene: "nobody"'
  $'file a\\s.txt\nship s line from 0 0 0 to 1 0 0 seconds 20\ncamera dolly from 0 0 5 to 9 0 5 seconds 30'
  "x.shots:2: a ship's track must last as long as the camera's"
  $'file a\\s.txt\nfback 0 5'
  'x.shots:1: a\s.txt has no camera shot'
  $'file a\\s.txt\ncamera dolly from 0 0 to 1 0 0 seconds 30'
  'x.shots:2: "from" needs three numbers'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  printf '%s\n' "${cases[i]}" > "$work/x.shots"
  if (cd "$work" && "$tool" out2 x.shots > /dev/null 2> err.txt); then
    echo "accepted: ${cases[i]}"; failed=1
  elif ! grep -qxF "${cases[i + 1]}" "$work/err.txt"; then
    echo "expected: ${cases[i + 1]}"; echo "got: $(cat "$work/err.txt")"; failed=1
  fi
done
exit $failed
