#!/usr/bin/env bash
# The 12-hour clock's marks in stills of the show: 03:04:05 and 15:04:05 differ in the mark's cell and
# nowhere else, and neither equals the 24-hour still of the same moment, which differs only where the
# clock stands.
# Usage: clock_marks.sh VANTOR3D_TOOL
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "clock marks: $*" >&2; exit 1; }

# render NAME HRS12 CLOCK: a 400 x 300 still ten seconds in; one virtual unit is half a pixel.
render() {
    mkdir -p "$work/$1/vantor3d"
    printf 'Hrs12=%s\n' "$2" >"$work/$1/vantor3d/settings.conf"
    XDG_CONFIG_HOME=$work/$1 "$tool" render --seed 3 --size 400x300 --clock "$3" --at 10 -o "$work/$1.png" \
        >"$work/$1.log" 2>&1 || fail "render $1: $(cat "$work/$1.log")"
}
render am 1 03:04:05
render pm 1 15:04:05
render day 0 03:04:05

# differing A B [RECTANGLE]: how many pixels differ, with the rectangle blacked out in both.
differing() {
    local a=$work/$1.png b=$work/$2.png
    if [[ -n ${3:-} ]]; then
        convert "$a" -fill black -draw "rectangle $3" "$work/masked-a.png"
        convert "$b" -fill black -draw "rectangle $3" "$work/masked-b.png"
        a=$work/masked-a.png b=$work/masked-b.png
    fi
    compare -metric AE "$a" "$b" null: 2>&1 || true
}

# The ninth glyph of the 12-hour clock, drawn from x 370 + 8 x 44.8 = 728.4 virtual units, 64 high.
mark_cell="362,266 399,299"
clocks="182,266 399,299"  # both clocks: from x 370 (12-hour) to the right edge
[[ $(differing am pm) != 0 ]] || fail "03:04:05 and 15:04:05 look the same: the clock shows no AM or PM"
[[ $(differing am pm "$mark_cell") == 0 ]] || fail "AM and PM differ outside the mark: $(differing am pm "$mark_cell") pixels"
for twelve in am pm; do
    [[ $(differing "$twelve" day) != 0 ]] || fail "the 12-hour still ($twelve) equals the 24-hour one"
    [[ $(differing "$twelve" day "$clocks") == 0 ]] || fail "the 12-hour still ($twelve) differs from the 24-hour one outside the clock"
done
echo "clock marks: all checks passed"
