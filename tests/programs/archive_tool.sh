#!/bin/bash
# archive_tool.sh TOOL WORKDIR
set -u
tool=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_fail() {  # expect_fail NAME WANTED-TEXT COMMAND...: non-zero exit and one message line naming it
    local name=$1 wanted=$2
    shift 2
    if "$@" > out.txt 2> err.txt; then fail "$name: succeeded"; return; fi
    [ "$(wc -l < err.txt)" -eq 1 ] || fail "$name: message is not one line: $(cat err.txt)"
    grep -q -- "$wanted" err.txt || fail "$name: message lacks '$wanted': $(cat err.txt)"
}

# A tree with folders, an empty file, a binary file and names in both cases.
mkdir -p tree/meshes tree/worlds/green/scenes tree/Textures
printf 'world demo\r\nend\r\nWORLD_END' > tree/worlds.txt
: > tree/empty.txt
printf '\x00\xff\x1a\x07\r\n\x00' > tree/meshes/odd.dat
seq 1 40000 > tree/meshes/big.dat
printf 'camera flight' > tree/worlds/green/scenes/1.txt
printf 'jpeg bytes' > tree/Textures/Void.JPG

"$tool" archive pack tree out.rar || fail "pack"
"$tool" archive pack tree again.rar && cmp -s out.rar again.rar || fail "pack is not reproducible"
head -c 7 out.rar | cmp -s - <(printf 'Rar!\x1a\x07\x00') || fail "signature"

"$tool" archive list out.rar > list.txt || fail "list"
printf 'Textures\\Void.JPG\t10\nempty.txt\t0\nmeshes\\big.dat\t%s\nmeshes\\odd.dat\t7\nworlds.txt\t26\nworlds\\green\\scenes\\1.txt\t13\n' \
    "$(stat -c %s tree/meshes/big.dat)" > want-list.txt
cmp -s list.txt want-list.txt || fail "list: $(cat list.txt)"

# Unpacked into a folder, the tree comes back whole; --dir plays such a folder.
"$tool" archive unpack out.rar unpacked > /dev/null || fail "unpack"
diff -r tree unpacked > /dev/null || fail "unpack: the folder differs from the tree: $(diff -r tree unpacked | head -5)"
expect_fail "unpack into a folder with files" "holds files already" "$tool" archive unpack out.rar unpacked

# Every listed member comes back byte for byte.
while IFS=$'\t' read -r member size; do
    "$tool" archive cat out.rar "$member" > member.bin || fail "cat $member"
    cmp -s member.bin "tree/${member//\\//}" || fail "cat $member: other bytes"
done < list.txt
"$tool" archive cat out.rar 'textures/VOID.jpg' | cmp -s - tree/Textures/Void.JPG || fail "cat by other case and separator"
expect_fail "cat missing" "no such member" "$tool" archive cat out.rar missing.txt
expect_fail "cat a folder" "no such member" "$tool" archive cat out.rar meshes

# Damaged member bytes: that member fails, the others still read; the whole archive is refused.
cp out.rar damaged.rar
offset=$(grep -obUa 'camera flight' damaged.rar | head -1 | cut -d: -f1)
printf 'X' | dd of=damaged.rar bs=1 seek="$offset" conv=notrunc status=none
expect_fail "cat damaged" "CRC" "$tool" archive cat damaged.rar 'worlds\green\scenes\1.txt'
"$tool" archive cat damaged.rar worlds.txt | cmp -s - tree/worlds.txt || fail "good member of a damaged archive"
expect_fail "--archive damaged" "damaged.rar" "$tool" --archive damaged.rar archive list
head -c 60 out.rar > cut.rar
expect_fail "list truncated" "truncated" "$tool" archive list cut.rar
expect_fail "--archive truncated" "cut.rar" "$tool" --archive cut.rar archive list
expect_fail "--archive missing" "no-such.rar" "$tool" --archive no-such.rar archive list
printf 'just text' > text.rar
expect_fail "--archive not an archive" "not a RAR archive" "$tool" --archive text.rar archive list

# --archive puts the file in place of the embedded archive; without it the embedded one is read.
"$tool" --archive out.rar archive list | cmp -s - want-list.txt || fail "--archive list"
"$tool" archive list | grep -q $'^worlds.txt\t' || fail "embedded list"

# image decode: our own TGA bytes, written as PAM, PPM or PGM with rows as the loader holds them.
tga_header() { printf "\\x00\\x00\\x$1\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x$2\\x00\\x$3\\x00\\x$4\\x08"; }
{ tga_header 02 01 01 20; printf '\xbe\xff\xff\x00'; } > rgba.tga
{ tga_header 02 02 01 10; printf '\xff\x7f\x1f\x00'; } > hicolour.tga
{ tga_header 0b 03 02 08; printf '\x82\x11\x02\x22\x33\x44'; } > grey.tga
"$tool" image decode rgba.tga rgba.pam || fail "decode rgba"
cmp -s rgba.pam <(printf 'P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n\xff\xff\xbe\x00') || fail "rgba pixels"
"$tool" image decode hicolour.tga hicolour.ppm || fail "decode 16-bit"
cmp -s hicolour.ppm <(printf 'P6\n2 1\n255\n\xf8\xf8\xf8\xf8\x00\x00') || fail "16-bit pixels"
"$tool" image decode grey.tga grey.pgm || fail "decode grey"
cmp -s grey.pgm <(printf 'P5\n3 2\n255\n\x11\x11\x11\x22\x33\x44') || fail "grey pixels"
{ tga_header 04 01 01 20; printf '\x00\x00\x00\x00'; } > type4.tga
expect_fail "decode type 4" "type4.tga" "$tool" image decode type4.tga out.ppm
{ tga_header 02 01 01 0f; printf '\x00\x00'; } > depth15.tga
"$tool" image decode depth15.tga out.ppm 2> err.txt && fail "decode depth 15"
grep -q '^TGA: Unsupported image depth.$' err.txt || fail "depth 15 message: $(cat err.txt)"

# A JPEG: top half red, bottom half blue; the bottom row comes first.
convert -size 8x8 xc:blue -fill red -draw 'rectangle 0,0 7,3' -quality 100 picture.jpg || fail "convert"
"$tool" image decode picture.jpg picture.ppm || fail "decode jpeg"
head -c 11 picture.ppm | cmp -s - <(printf 'P6\n8 8\n255\n') || fail "jpeg header"
[ "$(stat -c %s picture.ppm)" -eq $((11 + 8 * 8 * 3)) ] || fail "jpeg size"
first=$(tail -c +12 picture.ppm | head -c 3 | od -An -tu1 | tr -s ' ')
last_row=$(tail -c $((8 * 3)) picture.ppm | head -c 3 | od -An -tu1 | tr -s ' ')
read -r r g b <<< "$first"; [ "$b" -gt 200 ] && [ "$r" -lt 50 ] || fail "jpeg first memory row is not the blue bottom: $first"
read -r r g b <<< "$last_row"; [ "$r" -gt 200 ] && [ "$b" -lt 50 ] || fail "jpeg last memory row is not the red top: $last_row"
"$tool" --archive out.rar image decode textures/void.jpg x.ppm 2> err.txt && fail "decode of a non-image member"

# mesh info: one triangle; then the same file cut short.
f1='\x00\x00\x80\x3f' fm='\x00\x00\x80\xbf' f0='\x00\x00\x00\x00' fh='\x00\x00\x00\x3f'
u() { printf "\\x$1\\x00\\x00\\x00"; }
{
    u 03; u 01; u 03
    printf "$f0$f0$f0$f1$f0$fm$f0$f1$fh"            # positions
    u 00; u 01; u 02; u 02; u 01; u 00            # position and texture coordinate indices
    printf "$f0$f0$f1$f0$fh$f1"                      # texture coordinates
    for i in 1 2 3; do printf "$f0$f0$f1"; done      # normals
} > tri.dat
"$tool" mesh info tri.dat > info.txt || fail "mesh info"
printf 'V 3\nF 1\nT 3\npositions 0 0 -1 .. 1 1 0.5\ntexture coordinates 0 0 .. 1 1\nvalid\n' | cmp -s - info.txt || fail "mesh info: $(cat info.txt)"
head -c 100 tri.dat > short.dat
"$tool" mesh info short.dat > info.txt && fail "mesh info of a short file"
grep -q '^invalid: 100 bytes, but V=3 F=1 T=3 need 132$' info.txt || fail "short mesh: $(cat info.txt)"
cp tri.dat tri2.dat && printf '\x07' | dd of=tri2.dat bs=1 seek=48 conv=notrunc status=none
"$tool" mesh info tri2.dat > info.txt && fail "mesh info of a bad index"
grep -q 'position index 7 is outside the 3 entries' info.txt || fail "bad index: $(cat info.txt)"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
