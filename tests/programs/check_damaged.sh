#!/bin/bash
# Plants one fault of each kind in a copy of the small show and expects check to name each one by file
# and line (a scene file no other scene leads to as well), and to fail. In another copy, lines that load
# as written but may not say what their author meant (a number with letters in it among them): check
# notes each by file and line, counts them, and still passes.
set -u
tool=$1 show=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cp -r "$show" "$work/notes" && cp -r "$show" "$work/damaged" || exit 1
put() { printf '%s' "$2" > "$1"; }
failed=0
# expect_lines REPORT LINE...: each line stands whole in the report.
expect_lines() {
  local report=$1 line
  shift
  for line in "$@"; do
    if ! grep -qxF "$line" "$report"; then echo "missing from the report: $line"; failed=1; fi
  done
}

cd "$work/notes" || exit 1
printf 'tail' >> meshes/ship.dat
sed -i 's/^\ttexture textures\\red.jpg\r$/ \t texture textures\\red.jpg\r/' worlds/green/postpass.txt
sed -i 's/^orient ship\r$/orient ship\r\ncrosslook ship buoy\r/' worlds/green/green1plt/scenes/plt0.txt
sed -i 's/^radius 300\r$/radius 3x00\r/' worlds/green/green1plt/world.txt
"$tool" check --dir . > ../notes.txt
status=$?
expect_lines ../notes.txt \
  'dynamic.txt:1: note: mesh "meshes\ship.dat": 4 bytes after the tables that V=4 F=2 T=4 give are not read' \
  'worlds\green\postpass.txt:9: note: lens line with other white space than one tab before "texture"' \
  'worlds\green\postpass.txt:10: note: lens line with other white space than one tab before "texture"' \
  'worlds\green\green1plt\scenes\plt0.txt:11: note: crosslook without a distance keeps the last one, 0' \
  'worlds\green\green1plt\world.txt:15: note: number "3x00" is read as 3'
grep -q '^checked [0-9]* files: 0 problems, 7 notes$' ../notes.txt || { echo "no summary line: 0 problems, 7 notes"; failed=1; }
if [ "$status" -ne 0 ]; then echo "check failed on data that only has notes"; failed=1; fi
if [ "$failed" -ne 0 ]; then echo "--- report:"; cat ../notes.txt; fi

cd "$work/damaged" || exit 1

rm textures/particle.jpg
head -c 100 meshes/ship.dat > cut.dat && mv cut.dat meshes/ship.dat
sed -i 's/parent ship V/parent shipx V/' dynamic.txt
sed -i 's/begin planet/begin planet_with_long_name/; s/radius 300/radius big/' worlds/green/green1plt/world.txt
sed -i 's/time 10.000000/time -1/' worlds/galaxy/scenes/scene2.txt
put worlds/green/green1plt/scenes/plt1.txt $'scene\r\nnext gone\r\nset nobody\r\nKEYFRAMES\r\nkeyframe\r\ntime 0\r\nend\r\nENDKEYS\r\nend'
put worlds/green/postpass.txt $'flare\r\nbegin\r\ntexture textures\\none.jpg\r\nend\r\n'
# A captured flight no scene leads to yet, with a broken position: check reads it all the same.
put worlds/green/green1plt/scenes/flight.txt $'scene\r\nKEYFRAMES\r\nkeyframe\r\ntime 0\r\nposition V(1 2)\r\nquaternion Q(0 0 0 1)\r\nend\r\nENDKEYS\r\nend'

"$tool" check --dir . > report.txt
status=$?
expected=(
  'textures\particle.jpg: space dust texture: missing file'
  'dynamic.txt:1: mesh "meshes\ship.dat": 100 bytes, but V=4 F=2 T=4 need 212'
  'dynamic.txt:24: parent "shipx" is not declared earlier in this list'
  'worlds\green\green1plt\world.txt:14: name "planet_with_long_name" longer than 14 characters, cut'
  'worlds\green\green1plt\world.txt:15: value does not scan: "radius big"'
  'worlds\green\postpass.txt:3: texture "textures\none.jpg": missing file'
  'worlds\green\postpass.txt:5: object file without "ENDWORLD"'
  'worlds\galaxy\scenes\scene2.txt:9: key times do not rise'
  'worlds\green\green1plt\scenes\plt1.txt:3: set: no dynamic object "nobody"'
  'worlds\green\green1plt\scenes\plt1.txt:9: scene has no camera track'
  'worlds\green\green1plt\scenes\plt1.txt:2: scene file "worlds\green\green1plt\scenes\gone1.txt" missing'
  'worlds\green\green1plt\scenes\flight.txt:5: value does not scan: "position V(1 2)"'
)
expect_lines report.txt "${expected[@]}"
if [ "$status" -eq 0 ]; then echo "check exited 0 on damaged data"; failed=1; fi
if [ "$failed" -ne 0 ]; then echo "--- report:"; cat report.txt; fi
exit $failed
