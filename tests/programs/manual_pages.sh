#!/usr/bin/env bash
# The manual pages carry every option `vantor3d --help` lists and every command `vantor3d-tool help`
# lists.
# Usage: manual_pages.sh VANTOR3D VANTOR3D_TOOL PAGE_6 PAGE_1
set -euo pipefail
exe=$1
tool=$2
fail() { echo "manual pages: $*" >&2; exit 1; }
# The page's text with the roff escapes for dashes and fonts taken out.
page_text() { sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\&//g' "$1"; }

# Each word that starts with a dash or two (after a space, a comma or a parenthesis: not "0-100").
options=$("$exe" --help | grep -oE -- '(^|[ ,(])--?[a-z0-9][a-z0-9-]*' | sed 's/^[ ,(]//' | sort -u)
[[ -n $options ]] || fail "vantor3d --help lists no options"
text=$(page_text "$3")
for option in $options; do
    grep -q -- "$option\\b" <<<"$text" || fail "$(basename "$3") lacks $option"
done

commands=$("$tool" help 2>&1 | sed -n 's/^  \([a-z][a-z]*\)\( [a-z][a-z]*\)\{0,1\} .*/\1\2/p' | sort -u)
[[ $(wc -l <<<"$commands") -ge 8 ]] || fail "vantor3d-tool help lists only: $commands"
text=$(page_text "$4")
while read -r command; do
    grep -q -- "$command" <<<"$text" || fail "$(basename "$4") lacks '$command'"
done <<<"$commands"
echo "manual pages: $(wc -w <<<"$options") options and $(wc -l <<<"$commands") commands documented"
