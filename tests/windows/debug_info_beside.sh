#!/usr/bin/env bash
# The release programs carry no debug information; each names, by a debug link, the file beside it
# that holds its symbols and debug information.
# Usage: debug_info_beside.sh OBJDUMP OBJCOPY PROGRAM...
set -euo pipefail
objdump=$1
objcopy=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "debug information: $*" >&2; exit 1; }
sections() { "$objdump" -h "$1" | awk '$1 ~ /^[0-9]+$/ { print $2 }'; }
symbols() { "$objdump" -t "$1" | grep -c '^\[' || true; }
for program in "$@"; do
    name=$(basename "$program")
    kept=$program.debug
    [[ -z $(sections "$program" | grep '^\.debug_') ]] || fail "$name still carries $(sections "$program" | grep '^\.debug_' | tr '\n' ' ')"
    [[ $(symbols "$program") == 0 ]] || fail "$name still carries its symbol table"
    "$objcopy" --dump-section .gnu_debuglink="$work/link" "$program" "$work/copy" || fail "$name has no debug link"
    link=$(tr '\0' '\n' <"$work/link" | head -n 1)
    [[ $link == "$name.debug" ]] || fail "$name links to '$link', not $name.debug"
    [[ -f $kept ]] || fail "no $kept beside $name"
    [[ -n $(sections "$kept" | grep '^\.debug_info$') ]] || fail "$kept holds no debug information"
    (( $(symbols "$kept") > 1000 )) || fail "$kept holds $(symbols "$kept") symbols"
done
echo "debug information: kept beside $*"
