#!/usr/bin/env bash
# The preview under Wine: the window's painting, read back inside one process, and the saver's /p
# in a window of another program, as Screen Saver Settings starts it; without a window it says so
# and ends non-zero, whatever follows the switch.
# Usage: preview_under_wine.sh VANTOR3D_SCR SAVER_HOST_EXE PREVIEW_WINDOW_TEST_EXE
set -euo pipefail
saver_file=$1
host=$2
preview_test=$3
work=$(mktemp -d)
source "$(dirname "$0")/wine_session.sh"
# The programs decide on message boxes themselves: here a box is shown, and answered.
unset CI VANTOR_MESSAGE_BOXES

start_wine
saver=$(windows_path "$saver_file")

timeout 120 wine "$preview_test" >"$work/painting.txt" 2>&1 || fail "the preview's painting: $(cat "$work/painting.txt")"
for form in colon space; do
    timeout 120 wine "$host" preview "$saver" "$form" >"$work/preview.txt" 2>&1 || fail "/p ($form): $(cat "$work/preview.txt")"
done

# No window to draw in: the box, answered, then a non-zero end.
for arguments in "/p" "/p:" "/p garbage" "/p 1234567" "/p:99999999999999999999999" "/p:-"; do
    status=0
    # shellcheck disable=SC2086
    timeout 120 wine "$host" answer "$saver" $arguments >"$work/answered.txt" 2>&1 || status=$?
    grep -q '^box: ERROR: Cannot creat window!' "$work/answered.txt" || fail "'$arguments' showed no error box: $(cat "$work/answered.txt")"
    [[ $status != 0 && $status != 124 ]] || fail "'$arguments' ended with $status"
done
echo "preview under Wine: all checks passed"
