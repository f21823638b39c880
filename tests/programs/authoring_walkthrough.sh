#!/usr/bin/env bash
# The new world of docs/AUTHORING.md, made from the page's own blocks in an unpacked data set: the
# unpacked folder draws as the archive does, and with the new world it checks clean and its scene draws.
# Usage: authoring_walkthrough.sh VANTOR3D_TOOL AUTHORING_MD WORK
set -euo pipefail
tool=$1 page=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
cd "$work"

# The indented block of the page whose first line is $1, without its indent.
block() {
    awk -v first="    $1" '
        started && !/^    / && !/^$/ { exit }
        $0 == first { started = 1 }
        started { sub(/^    /, ""); print }' "$page" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
}
"$tool" archive unpack mydata > /dev/null
# The unpacked folder plays as the archive it came from, to the pixel.
"$tool" render --dir mydata --at 3 --size 160x90 --seed 1 --clock 10:00:00 -o folder.png > /dev/null &&
    "$tool" render --at 3 --size 160x90 --seed 1 --clock 10:00:00 -o archive.png > /dev/null &&
    cmp -s folder.png archive.png || { echo "FAIL: the unpacked folder draws otherwise than the archive"; exit 1; }
mkdir -p mydata/worlds/mine/scenes
block "A grey moon with a station beside it." > mydata/worlds/mine/world.txt
# The scene of the new world is the block that starts "scene" and flies for twenty seconds.
awk -v first="    scene" '
    $0 == first { n++ } n == 2 && !/^    / && !/^$/ { exit }
    n == 2 { sub(/^    /, ""); print }' "$page" > mydata/worlds/mine/scenes/s0.txt
grep -q '^fout 17 20$' mydata/worlds/mine/scenes/s0.txt || { echo "FAIL: no scene block for my_moon"; exit 1; }
world=$(block "world my_moon")
[[ -n $world ]] || { echo "FAIL: no world block"; exit 1; }
WORLD="$world" awk '/^WORLD_END/ { print ENVIRON["WORLD"]; print "" } { print }' mydata/worlds.txt > worlds.new
mv worlds.new mydata/worlds.txt

"$tool" check --dir mydata > check.txt || { echo "FAIL: check: $(cat check.txt)"; exit 1; }
"$tool" render --dir mydata --world my_moon --scene s0.txt --time 10 --size 160x90 --seed 1 -o moon.png \
    > render.txt 2>&1 || { echo "FAIL: render: $(cat render.txt)"; exit 1; }
echo "the page's new world checks clean and draws"
