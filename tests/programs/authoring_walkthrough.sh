#!/usr/bin/env bash
# docs/AUTHORING.md replayed from the page's own blocks in an unpacked data set: every vantor3d-tool line
# of the page runs as written (build/ standing for the build), in the page's order; the unpacked folder
# draws as the archive does; a flight becomes a scene of red_aster that b3.txt leads to, as the page
# says; the new world checks clean and draws; and the packed folder checks clean as an archive.
# Usage: authoring_walkthrough.sh VANTOR3D_TOOL AUTHORING_MD WORK
set -euo pipefail
tool=$1 page=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# The indented block of the page whose first line is $1 and that holds a line $2 (any, when not given),
# without its indent.
block() {
    awk -v first="    $1" -v holding="    ${2:-}" '
        function flush() { if (found || holding == "    ") { printf "%s", text; done = 1; exit } text = "" }
        started && !/^    / && !/^$/ { flush(); started = 0 }
        !started && $0 == first { started = 1; found = 0; text = "" }
        started { if ($0 == holding) found = 1; line = $0; sub(/^    /, "", line); text = text line "\n" }
        END { if (started && !done) flush() }' "$page" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
}
# The vantor3d-tool lines of the page's section titled $1 ("## N. TITLE"), run as written, each one's
# output in command-K.out; a video is made two seconds long, which shows as well that the line works.
run_section_commands() {
    local line k=0
    awk -v title="$1" '
        /^## / { inside = ($0 ~ /^## [0-9]+\. / && substr($0, index($0, ". ") + 2) == title) }
        inside && /^    build\/vantor3d-tool / { sub(/^    /, ""); print }' "$page" > commands.txt
    [[ -s commands.txt ]] || fail "the section '$1' has no vantor3d-tool line"
    while IFS= read -r line; do
        k=$((k + 1))
        [[ $line == *" video "* ]] && line=$(sed -E 's/--duration [0-9.]+/--duration 2/' <<< "$line")
        eval "\"\$tool\"${line#build/vantor3d-tool}" > "command-$k.out" 2>&1 || fail "'$line': $(cat "command-$k.out")"
    done < commands.txt
}
crlf() { sed 's/$/\r/'; }

run_section_commands "A folder to work in"  # unpack, check
[[ -f mydata/worlds.txt ]] || fail "no unpacked folder"
grep -q '^checked ' command-2.out || fail "check printed no summary: $(cat command-2.out)"
# The unpacked folder plays as the archive it came from, to the pixel.
"$tool" render --dir mydata --at 3 --size 160x90 --seed 1 --clock 10:00:00 -o folder.png > /dev/null &&
    "$tool" render --at 3 --size 160x90 --seed 1 --clock 10:00:00 -o archive.png > /dev/null &&
    cmp -s folder.png archive.png || fail "the unpacked folder draws otherwise than the archive"
run_section_commands "Look at one scene"  # render a still, trace
[[ -s a0.png ]] || fail "no still of a0.txt"

# A new scene for red_aster: a flight of seven keys five seconds apart, written as explore mode writes it, made c0.txt
# with the page's head, and led to from b3.txt with the page's two lines.
scenes=mydata/worlds/red/red_aster/scenes
example=$(block scene "...")
first_key=$(sed -n '/^keyframe$/,/^end$/p' <<< "$example" | grep -E '^(position|quaternion) ')
[[ -n $first_key ]] || fail "no example flight on the page"
{
    printf 'scene\nKEYFRAMES\n'
    for i in 0 1 2 3 4 5 6; do
        printf 'keyframe\ntime %d.000000\n' $((i * 5))
        awk -v i="$i" '/^position/ { gsub(/[V()]/, "", $0); printf "position V(%f %f %f)\n", $2 + 300 * i, $3, $4; next } { print }' <<< "$first_key"
        printf 'end\n\n'
    done
    printf 'ENDKEYS\nend'
} | crlf > "$scenes/flight.txt"
mv "$scenes/flight.txt" "$scenes/c0.txt"
head=$(block scene "regworld blue_galaxy")
[[ -n $head ]] || fail "no head for c0.txt on the page"
{ grep -v '^KEYFRAMES$' <<< "$head" | crlf; tr -d '\r' < "$scenes/c0.txt" | sed 1d | crlf; } > c0.new && mv c0.new "$scenes/c0.txt"
lead=$(block "random 0")
[[ $lead == $'random 0\nnext c' ]] || fail "the page's lines for b3.txt: $lead"
LEAD="$lead" awk '{ line = $0; sub(/\r$/, "", line) }
    line == "random 4" { skipping = 1; n = split(ENVIRON["LEAD"], lead, "\n"); for (i = 1; i <= n; i++) printf "%s\r\n", lead[i] }
    skipping { if (line == "regworld blue_galaxy") skipping = 0; next }
    { print }' "$scenes/b3.txt" > b3.new && mv b3.new "$scenes/b3.txt"
grep -q '^world ' "$scenes/b3.txt" && fail "b3.txt still leads elsewhere: $(head -12 "$scenes/b3.txt")"
for galaxy in on off; do
    "$tool" trace --dir mydata --seed 1 --seconds 2000 --galaxy "$galaxy" > trace.txt
    grep -A1 'red_aster worlds.red.red_aster.scenes.b3.txt$' trace.txt | grep -q 'red_aster worlds.red.red_aster.scenes.c0.txt$' ||
        fail "galaxy $galaxy: c0.txt does not come after b3.txt: $(grep red_aster trace.txt | head)"
    grep -A1 'scenes.c0.txt$' trace.txt | tail -1 | grep -q ' blue' || fail "galaxy $galaxy: c0.txt does not lead on to the blue worlds"
done

# A new world.
mkdir -p mydata/worlds/mine/scenes
block "A grey moon with a station beside it." > mydata/worlds/mine/world.txt
block scene "fout 17 20" > mydata/worlds/mine/scenes/s0.txt
grep -q '^fout 17 20$' mydata/worlds/mine/scenes/s0.txt || fail "no scene block for my_moon"
world=$(block "world my_moon")
[[ -n $world ]] || fail "no world block"
WORLD="$world" awk '/^WORLD_END/ { print ENVIRON["WORLD"]; print "" } { print }' mydata/worlds.txt > worlds.new
mv worlds.new mydata/worlds.txt
"$tool" check --dir mydata > check.txt || fail "check: $(cat check.txt)"
"$tool" render --dir mydata --world my_moon --scene s0.txt --time 10 --size 160x90 --seed 1 -o moon.png \
    > render.txt 2>&1 || fail "render: $(cat render.txt)"

run_section_commands "A flight as a video"
run_section_commands "Into the archive"  # pack
grep -q '^packed [0-9]* files into mydata.rar' command-1.out || fail "pack printed no summary: $(cat command-1.out)"
"$tool" --archive mydata.rar check > check.txt || fail "the packed archive: $(cat check.txt)"
echo "the page's steps work as written"
