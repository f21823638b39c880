# Sourced by the Wine tests: the desktop tests' private Xvfb and waiting helpers, plus a scratch Wine
# prefix of the test's own, whose processes end with the test.
# Needs: work (a scratch directory).
source "$(dirname "${BASH_SOURCE[0]}")/../programs/desktop_session.sh"

# The Windows programs decide on message boxes themselves: here a box is shown and answered.
unset CI VANTOR_MESSAGE_BOXES

end_wine_session() {
    [[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true
    end_session
}
trap end_wine_session EXIT

start_wine() {
    start_xvfb
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    timeout 180 wineboot -i >"$work/wineboot.log" 2>&1 || fail "the Wine prefix could not be made: $(cat "$work/wineboot.log")"
}

# The Windows path of a file on this machine.
windows_path() { winepath -w "$1" 2>/dev/null; }

# registry_value KEY NAME: the value as "reg query" prints it (0x4b for a DWORD), empty when missing.
registry_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { print $3 }'
}
