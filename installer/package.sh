#!/usr/bin/env bash
# Makes the two ways to install the Windows build: Vantor3D-Setup.exe (NSIS, a 64-bit setup program
# with its uninstaller) and vantor3d-windows.zip (the screen saver, the tool and a short read-me).
# Usage: package.sh VERSION SAVER TOOL ICON OUT_DIR (the build runs it once the programs are linked)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=$1
saver=$2
tool=$3
icon=$4
out=$5

makensis -V2 -NOCD -DVERSION="$version" -DSAVER="$saver" -DICON="$icon" \
    -DOUTFILE="$out/Vantor3D-Setup.exe" "$here/vantor3d.nsi"

staging=$out/zip
rm -rf "$staging" "$out/vantor3d-windows.zip"
mkdir -p "$staging"
cp "$saver" "$staging/vantor3d.scr"
cp "$tool" "$staging/vantor3d-tool.exe"
# Windows' editors want CR LF.
sed "s/\$/\r/; s/@VERSION@/$version/" "$here/README.txt" >"$staging/README.txt"
(cd "$staging" && zip -q -X "$out/vantor3d-windows.zip" vantor3d.scr vantor3d-tool.exe README.txt)
rm -rf "$staging"
echo "package: $out/Vantor3D-Setup.exe and $out/vantor3d-windows.zip"
