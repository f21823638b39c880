#!/usr/bin/env bash
# The screen saver's icon (group 111) holds the sizes Explorer and the taskbar ask for, 256 px as PNG.
# Usage: icon_sizes.sh VANTOR3D_SCR
set -euo pipefail
saver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "icon: $*" >&2; exit 1; }
wrestool -x --type=14 --name=111 "$saver" -o "$work/icon.ico" || fail "no icon group 111 in $saver"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32.*/\1x\2/p' | sort -n | tr '\n' ' ')
[[ $sizes == "16x16 32x32 48x48 64x64 256x256 " ]] || fail "the sizes are '$sizes'"
# The largest image is stored as a PNG, the others as bitmaps.
pngs=()
for name in $(wrestool -l "$saver" | sed -n 's/^--type=3 --name=\([0-9]*\) .*/\1/p'); do
    wrestool -x --raw --type=3 --name="$name" "$saver" >"$work/image"
    [[ $(head -c 4 "$work/image" | od -An -tx1 | tr -d ' ') == 89504e47 ]] && pngs+=("$(identify -format '%wx%h' "png:$work/image")")
done
[[ ${pngs[*]:-} == 256x256 ]] || fail "the images stored as PNG are '${pngs[*]:-}', not the 256 px one alone"
echo "icon: 256, 64, 48, 32 and 16 px, the largest as PNG"
