#!/bin/bash
# The text table comes in the user's interface language, from the executable's resources of that
# language: German for a German user, English for an English one and for a language we have no
# table in.
set -u
program=$1 texts=$2 work=$3
source "$(dirname "$0")/wine_session.sh"
mkdir -p "$work"
timeout 120 wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"

for case in "de_DE.UTF-8 de" "en_GB.UTF-8 en" "fr_FR.UTF-8 en"; do
    read -r locale language <<<"$case"
    expected="$language $(stat -c %s "$texts/language_$language.txt")"
    got=$(LC_ALL=$locale timeout 60 wine "$program" 2>/dev/null | tr -d '\r')
    [[ $got == "$expected" ]] || fail "$locale: the text table is \"$got\", not \"$expected\""
done
echo "ok"
