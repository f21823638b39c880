#!/usr/bin/env bash
# Hostile but ordinary input against vantor3d-tool: outputs and targets that are folders, FIFOs, the
# input itself or empty names; archives whose members clash, repeat or have names too long to open;
# files that are not regular files or are far too large. Each case ends (no hang) with its message and
# exit status, and nothing outside the case's scratch folder changes.
# Usage: tool_hostile_inputs.sh VANTOR3D_TOOL SHOW_FOLDER WORK
set -uo pipefail
tool=$1 show=$2 work=$3
rm -rf "$work" && mkdir -p "$work/outside" "$work/scratch"
cd "$work/scratch" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# An author's files beside the scratch folder, which no case may touch.
cp -r "$show" "$work/outside/mydata"
snapshot() { (cd "$work" && find . -path ./scratch -prune -o -printf '%p %s %m %T@\n' | sort; md5sum outside/mydata/*.txt); }
before=$(snapshot)

# A RAR archive of stored members, made byte by byte: make_rar OUT NAME FILE [NAME FILE]...
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
crc32() { gzip -c | tail -c8 | head -c4 | od -An -tu4 | tr -d ' '; }
block() { le16 $(($(crc32 < "$1") & 0xFFFF)); cat "$1"; }
make_rar() {
    local out=$1 name file size
    shift
    {
        printf 'Rar!\x1a\x07\x00'
        { printf '\x73'; le16 0; le16 13; le16 0; le32 0; } > head.bin; block head.bin
        while (($# >= 2)); do
            name=$1 file=$2 size=$(stat -c %s "$2")
            shift 2
            { printf '\x74'; le16 $((0x8000)); le16 $((32 + ${#name})); le32 "$size"; le32 "$size"; printf '\x02'
              le32 "$(crc32 < "$file")"; le32 0; printf '\x14\x30'; le16 ${#name}; le32 32; printf '%s' "$name"; } > head.bin
            block head.bin
            cat "$file"
        done
        { printf '\x7b'; le16 $((0x4000)); le16 7; } > head.bin; block head.bin
    } > "$out"
    rm -f head.bin
}

# The inputs: a data folder with a FIFO and a name no member can have; archives with a name clash, a
# name twice and a name too long; data folders whose catalogue is a FIFO, whose picture is 2 GiB (a
# sparse file), or that are empty.
cp -r "$show" src
mkfifo src/pipe.txt 'src/back\slash.txt' pipe
mkdir outdir empty
printf 'some bytes' > bytes.bin
make_rar clash.rar 'a' bytes.bin 'a\b.txt' bytes.bin
make_rar twice.rar 'worlds.txt' bytes.bin 'other.txt' bytes.bin 'worlds.txt' bytes.bin
make_rar long.rar "worlds.txt" bytes.bin "$(printf 'x%.0s' $(seq 1 100)).txt" bytes.bin
cp -r "$show" fifodata && rm fifodata/worlds.txt && mkfifo fifodata/worlds.txt
cp -r "$show" bigdata && truncate -s 2G bigdata/textures/red.jpg
src_sums=$(cd src && find . -type f -exec md5sum {} + | sort)

# name | exit | text the output holds (stdout and stderr) | command
cases=(
    "pack into a folder|1|outdir: not a regular file|archive pack src outdir"
    "pack into its own input|1|lies inside src|archive pack src src/worlds.txt"
    "pack into a FIFO|1|pipe: not a regular file|archive pack src pipe"
    "pack names what it skips|0|skipped src/pipe.txt: not a regular file|archive pack src out.rar"
    "pack says what it packed|0|packed 18 files into out.rar|archive pack src out.rar"
    "pack keeps the archive it replaces|0|kept the old out.rar as out.rar.bak|archive pack src out.rar"
    "unpack into an empty name|1|the folder name is empty|archive unpack out.rar \"\""
    "unpack into a folder with files|1|.: holds files already|archive unpack out.rar ."
    "unpack into a file|1|out.rar: not a folder|archive unpack out.rar out.rar"
    "unpack a name clash|1|a\\b.txt: clash/a: cannot be made a folder|archive unpack clash.rar clash"
    "unpack a name stored twice|1|worlds.txt: stored twice|archive unpack twice.rar twice"
    "unpack a name too long|1|longer than 99 characters|archive unpack long.rar long"
    "check a FIFO catalogue|1|worlds.txt: not a regular file|check --dir fifodata"
    "check a 2 GiB picture|1|textures\\red.jpg: 2147483648 bytes, more than the 67108864 a picture may have|check --dir bigdata"
    "check an empty folder|1|worlds.txt: missing file|check --dir empty"
    "render a FIFO catalogue|1|worlds.txt: not a regular file|render --dir fifodata --at 1 --size 64x64 -o f.png"
    "render a 2 GiB picture|0|wrote b.png|render --dir bigdata --at 1 --size 64x64 --seed 1 -o b.png"
    "render an empty folder|1|no world|render --dir empty --at 1 --size 64x64 -o e.png"
    "render into a folder|1|outdir: not a regular file|render --at 0 --size 64x64 --seed 1 -o outdir"
    "render --help|0|usage: vantor3d-tool render|render --help"
    "trace a FIFO catalogue|1|worlds.txt: not a regular file|trace --dir fifodata --seconds 1"
    "image decode of a FIFO|1|pipe: not a regular file|image decode pipe x.ppm"
    "image decode into a folder|1|outdir: not a regular file|image decode src/textures/red.jpg outdir"
    "mesh info of a FIFO|1|pipe: not a regular file|mesh info pipe"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name want_exit want_text command <<< "$entry"
    eval "timeout 60 \"\$tool\" $command" > out.txt 2>&1
    status=$?
    [[ $status -eq 124 ]] && { fail "$name: hangs"; continue; }
    [[ $status -eq $want_exit ]] || fail "$name: exit $status, not $want_exit: $(cat out.txt)"
    grep -qF -- "$want_text" out.txt || fail "$name: the output lacks '$want_text': $(cat out.txt)"
    grep -q 'terminate called\|Aborted' out.txt && fail "$name: aborts"
done

# What the refused cases leave: the inputs as they were, no half-unpacked folder, the old archive kept.
[[ $(cd src && find . -type f -exec md5sum {} + | sort) == "$src_sums" ]] || fail "an input of pack changed"
for made in clash twice long; do [[ -e $made ]] && fail "a refused unpack left $made behind"; done
[[ -s out.rar.bak ]] || fail "no out.rar.bak"
[[ -z $(ls -A empty) ]] || fail "something was written into the empty folder"
[[ $(snapshot) == "$before" ]] || fail "something outside the scratch folder changed: $(diff <(echo "$before") <(snapshot))"

[[ $failures -eq 0 ]] && echo "all hostile cases refused well"
exit "$failures"
