#!/bin/bash
# Plays the small show from damaged archives (--archive) headless for 600 frames: every case must end
# by itself, with status 0 (it played what it could) or 1 (it refused the archive), never by a signal or
# a sanitizer report, and must name the damaged file where one was damaged.
#   damaged_archives.sh PACKER TOOL SHOW WORK [CASE...]
set -u
packer=$1 tool=$2 show=$3 work=$4
shift 4
export VANTOR3D_LOG=-  # data faults go to standard error
export XDG_CONFIG_HOME=$work/config

# Deterministic garbage: N bytes from a seeded generator.
garbage() { LC_ALL=C awk -v n="$1" -v seed="$2" 'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'; }
# Little-endian 32-bit words.
words() { for w in "$@"; do printf "$(printf '\\x%02x' $((w & 255)) $((w >> 8 & 255)) $((w >> 16 & 255)) $((w >> 24 & 255)))"; done; }
cut_half() { head -c $(( $(stat -c %s "$1") / 2 )) "$1" > "$1.cut" && mv "$1.cut" "$1"; }

# Each case damages the copy of the show in the current folder; the echoed text must be in the report.
case_cut_members() {
  cut_half meshes/ship.dat; cut_half worlds/galaxy/world.txt
  for f in worlds/galaxy/scenes/*.txt; do cut_half "$f"; done
  echo 'meshes\ship.dat'
}
case_garbage_everywhere() {
  local seed=1
  for f in $(find . -type f | sort); do garbage 3000 $((seed++)) > "$f"; done
  echo 'env.txt'
}
case_missing_terminators() {
  find . -name '*.txt' -exec sed -i -E '/^[[:space:]]*(end|ENDWORLD|ENDKEYS|ENV_END|WORLD_END)[[:space:]]*$/d' {} +
  echo 'ENDWORLD'
}
case_random_minus_five() {
  for f in worlds/galaxy/scenes/*.txt worlds/green/green1plt/scenes/*.txt; do
    sed -i -E 's/^random .*/random -5/; s/^scene$/scene\nrandom -5/' "$f"
  done
  echo 'random'
}
case_huge_mesh_counts() {
  { words 4294967295 4294967295 4294967295; garbage 200 7; } > meshes/ship.dat
  { words 1 1073741824 1; garbage 100 8; } > meshes/env.dat
  { words 357913942 0 0; } > meshes/sphere.dat  # 12 V overflows 32 bits to 8
  echo 'meshes\ship.dat'
}
case_huge_tga() {
  # 65535 x 65535 at 32 bits, with a few bytes of pixels: as a texture and as a member of its own
  { printf '\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\xff\x20\x00'; garbage 64 9; } > textures/red.jpg
  cp textures/red.jpg textures/huge.tga
  echo 'textures\red.jpg'
}
case_corrupt_jpeg() {
  printf '\xff\xd8\xff\xc0\x00\x11\x08\x23\x28\x23\x28\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01' > textures/particle.jpg
  { head -c 120 textures/red.jpg; garbage 400 10; } > textures/red.jpg.new && mv textures/red.jpg.new textures/red.jpg
  echo 'textures\particle.jpg'
}
case_long_lines() {
  local long
  long=$(printf 'x%.0s' $(seq 1 5000))
  sed -i "s|^begin ship|begin ship$long|; s|^texture .*|texture textures\\\\$long.jpg|" dynamic.txt
  sed -i "s|^next .*|next $long|; s|^world .*|world $long|" worlds/galaxy/scenes/scene0.txt
  printf '%s\n' "$long" >> worlds/galaxy/world.txt
  echo 'dynamic.txt'
}

# Damaged archives themselves: the run refuses them with one line naming the file.
archive_cut() { cut_half "$1"; }
archive_garbage() { garbage 5000 11 > "$1"; }
archive_empty() { : > "$1"; }

failed=0
run_show() {  # NAME ARCHIVE EXPECTED
  local name=$1 archive=$2 expected=$3 status
  timeout -k 5 120 "$tool" --archive "$archive" render --size 160x120 --seed 3 --at 10 -o "$work/$name.png" \
    > "$work/$name.log" 2>&1
  status=$?
  if [ $status -eq 124 ] || [ $status -eq 137 ]; then
    echo "$name: did not end within the time allowed"; failed=1
  elif [ $status -gt 1 ]; then
    echo "$name: ended with status $status"; failed=1
  elif ! grep -qF "$expected" "$work/$name.log"; then
    echo "$name: the report does not name $expected"; failed=1
  else
    echo "$name: status $status"
    return 0
  fi
  tail -n 30 "$work/$name.log"
}

cases=${*:-"cut_members garbage_everywhere missing_terminators random_minus_five huge_mesh_counts huge_tga corrupt_jpeg long_lines archive_cut archive_garbage archive_empty"}
mkdir -p "$work"
for name in $cases; do
  rm -rf "$work/$name" && cp -r "$show" "$work/$name" || exit 1
  if declare -F "case_$name" >/dev/null; then
    expected=$(cd "$work/$name" && "case_$name")
    "$packer" "$work/$name.rar" "$work/$name" > /dev/null || { echo "$name: cannot pack"; failed=1; continue; }
  else
    "$packer" "$work/$name.rar" "$show" > /dev/null || { echo "$name: cannot pack"; failed=1; continue; }
    "$name" "$work/$name.rar"
    expected="$work/$name.rar"
  fi
  run_show "$name" "$work/$name.rar" "$expected"
done
exit $failed
