#!/bin/bash
# Lines that load as written but may not say what their author meant: check notes each by file and
# line, and still passes.
set -u
tool=$1 show=$2 work=$3
rm -rf "$work" && cp -r "$show" "$work" || exit 1
cd "$work" || exit 1

printf 'tail' >> meshes/ship.dat
sed -i 's/^\ttexture textures\\red.jpg\r$/ \t texture textures\\red.jpg\r/' worlds/green/postpass.txt
sed -i 's/^orient ship\r$/orient ship\r\ncrosslook ship buoy\r/' worlds/green/green1plt/scenes/plt0.txt

"$tool" check --dir "$work" > report.txt
status=$?
expected=(
  'dynamic.txt:1: note: mesh "meshes\ship.dat": 4 bytes after the tables that V=4 F=2 T=4 give are not read'
  'worlds\green\postpass.txt:9: note: lens line with other white space than one tab before "texture"'
  'worlds\green\postpass.txt:10: note: lens line with other white space than one tab before "texture"'
  'worlds\green\green1plt\scenes\plt0.txt:11: note: crosslook without a distance keeps the last one, 0'
)
failed=0
for line in "${expected[@]}"; do
  if ! grep -qxF "$line" report.txt; then echo "missing from the report: $line"; failed=1; fi
done
if [ "$status" -ne 0 ]; then echo "check failed on data that only has notes"; failed=1; fi
if [ "$failed" -ne 0 ]; then echo "--- report:"; cat report.txt; fi
exit $failed
