#!/usr/bin/env bash
# Makes the two ways to install the Windows build: Vantor3D-Setup.exe (NSIS, a 64-bit setup program
# with its uninstaller) and vantor3d-windows.zip, from the same files: the screen saver, the tool, the
# authoring guide with its pictures, the licence and a short read-me.
# Usage: package.sh VERSION SAVER TOOL ICON PREVIEW_BMP SOURCE_DIR OUT_DIR (the build runs it once the
# programs are linked)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=$1
saver=$2
tool=$3
icon=$4
preview=$5
source=$6
out=$7

staging=$out/package
rm -rf "$staging" "$out/vantor3d-windows.zip"
mkdir -p "$staging/files/authoring"
files=$staging/files
cp "$saver" "$files/vantor3d.scr"
cp "$tool" "$files/vantor3d-tool.exe"
# Windows' editors want CR LF.
crlf() { sed 's/$/\r/' "$@"; }
crlf "$source/LICENSE" >"$files/LICENSE.txt"
crlf "$source/docs/AUTHORING.md" >"$files/AUTHORING.txt"
cp "$source"/docs/authoring/*.png "$files/authoring/"
crlf "$here/README.txt" | sed "s/@VERSION@/$version/" >"$files/README.txt"

# The welcome and finish pages' side picture (164 x 314) is the preview picture on black.
convert "$preview" -resize 164x -background black -gravity center -extent 164x314 -type TrueColor \
    "BMP3:$staging/side.bmp"
makensis -V2 -NOCD -DVERSION="$version" -DFILES="$files" -DICON="$icon" -DSIDE_PICTURE="$staging/side.bmp" \
    -DOUTFILE="$out/Vantor3D-Setup.exe" "$here/vantor3d.nsi"

(cd "$files" && zip -q -X "$out/vantor3d-windows.zip" vantor3d.scr vantor3d-tool.exe README.txt LICENSE.txt \
    AUTHORING.txt authoring/*.png)
rm -rf "$staging"
echo "package: $out/Vantor3D-Setup.exe and $out/vantor3d-windows.zip"
