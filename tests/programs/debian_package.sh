#!/usr/bin/env bash
# The Debian package as the build makes it: lintian finds no error, it holds the files a user needs,
# and the programs unpacked from it run.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -B "$work/out" >"$work/cpack.log" 2>&1) || fail "cpack failed: $(cat "$work/cpack.log")"
shopt -s nullglob
debs=("$work"/out/vantor3d_*_amd64.deb)
[[ ${#debs[@]} == 1 ]] || fail "expected one vantor3d_VERSION_amd64.deb, found: $(ls "$work/out")"
deb=${debs[0]}

lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
grep '^[EW]:' "$work/lintian.log" || true
# Built with Debian's hardening flags, and stripped the way Debian strips.
! grep -E 'hardening-no-|binary-has-unneeded-section' "$work/lintian.log" || fail "lintian finds the programs not hardened or not stripped"

# The dependencies come from the linked libraries.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libarchive13 libjpeg62-turbo libgtk-3-0 libxrandr2 \
    libavcodec59 libavformat59 libswscale6 libswresample4 libvorbisfile3; do
    [[ $depends == *"$library"* ]] || fail "no dependency on $library: $depends"
done

contents=$(dpkg-deb -c "$deb")
for path in usr/bin/vantor3d usr/bin/vantor3d-tool usr/libexec/xscreensaver/vantor3d \
    usr/share/xscreensaver/config/vantor3d.xml usr/share/applications/vantor3d.desktop \
    usr/share/icons/hicolor/48x48/apps/vantor3d.png usr/share/icons/hicolor/128x128/apps/vantor3d.png \
    usr/share/icons/hicolor/256x256/apps/vantor3d.png usr/share/icons/hicolor/scalable/apps/vantor3d.svg \
    usr/share/man/man6/vantor3d.6.gz \
    usr/share/man/man1/vantor3d-tool.1.gz usr/share/doc/vantor3d/copyright usr/share/doc/vantor3d/changelog.gz \
    etc/xdg/autostart/vantor3d-idle.desktop usr/lib/systemd/user/vantor3d-idle.service; do
    grep -q " \./$path\( \|$\)" <<<"$contents" || fail "the package has no /$path:
$contents"
done

dpkg-deb -x "$deb" "$work/root"
# The idle watcher's autostart entry is off until a user turns it on, and survives upgrades as the
# administrator left it.
grep -qx 'Hidden=true' "$work/root/etc/xdg/autostart/vantor3d-idle.desktop" || fail "the autostart entry is on"
dpkg-deb -e "$deb" "$work/control"
grep -qx /etc/xdg/autostart/vantor3d-idle.desktop "$work/control/conffiles" || fail "the autostart entry is no conffile"
grep -q '^ExecStart=/usr/bin/vantor3d --idle ' "$work/root/usr/lib/systemd/user/vantor3d-idle.service" ||
    fail "the user unit does not run the watcher"
for program in vantor3d vantor3d-tool; do
    binary=$work/root/usr/bin/$program
    # Read whole before they are searched: grep -q would end a pipe early.
    sections=$(readelf -S "$binary")
    dynamic=$(readelf -d "$binary")
    segments=$(readelf -l "$binary")
    symbols=$(readelf -W --dyn-syms "$binary")
    ! grep -q '\.comment' <<<"$sections" || fail "$program keeps its .comment section"
    grep -q 'BIND_NOW' <<<"$dynamic" || fail "$program is not linked with -z now"
    grep -q 'GNU_RELRO' <<<"$segments" || fail "$program has no read-only relocations"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
    grep -q '_chk@' <<<"$symbols" || fail "$program calls no fortified C library function"
done
for size in 48 128 256; do
    picture=$work/root/usr/share/icons/hicolor/${size}x${size}/apps/vantor3d.png
    [[ $(identify -format '%wx%h' "$picture") == "${size}x${size}" ]] || fail "the ${size} px icon is $(identify -format '%wx%h' "$picture")"
done
grep -q '<svg' "$work/root/usr/share/icons/hicolor/scalable/apps/vantor3d.svg" || fail "the scalable icon is no SVG"
[[ -x $work/root/usr/libexec/xscreensaver/vantor3d ]] || fail "the xscreensaver hack does not lead to the program"
"$work/root/usr/bin/vantor3d" --help >"$work/help.txt" || fail "the unpacked vantor3d --help failed"
grep -q "^Usage: " "$work/help.txt" || fail "no usage from the unpacked vantor3d: $(cat "$work/help.txt")"
"$work/root/usr/bin/vantor3d-tool" help >"$work/tool-help.txt" 2>&1 || fail "the unpacked vantor3d-tool help failed"
echo "package: $(basename "$deb"), lintian clean, files and programs checked"
