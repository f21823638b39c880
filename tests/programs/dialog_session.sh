# Sourced by the settings dialog tests after their session (desktop_session.sh or wine_session.sh):
# opens the dialog and drives it from the keyboard as a user would.
# Needs: work, dialog_command (the program that opens the dialog, as an array).

# run_dialog TITLE KEYS... [-- ARGUMENTS]: runs dialog_command with the arguments, waits for the window
# titled TITLE, types the keys and waits for the dialog to end. The hooks before_keys and after_keys run
# around the keys when set.
run_dialog() {
    local title=$1
    shift
    local keys=() arguments=()
    while [[ $# -gt 0 && $1 != -- ]]; do keys+=("$1"); shift; done
    [[ $# -gt 0 ]] && { shift; arguments=("$@"); }
    "${dialog_command[@]}" "${arguments[@]}" 2>>"$work/dialog.err" &
    dialog_pid=$!
    started_pids+=($dialog_pid)
    find_dialog() {
        dialog=$(window_named "$title") && [[ -n $dialog ]] && xwininfo -id "$dialog" | grep -q IsViewable
    }
    wait_for 60 find_dialog || fail "no dialog titled '$title' appeared; its messages: $(cat "$work/dialog.err"); windows: $(xwininfo -root -children | grep -v "has no name")"
    [[ -z ${before_keys:-} ]] || "$before_keys"
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
    [[ ${#keys[@]} -eq 0 ]] || xdotool key --delay 150 "${keys[@]}"
    [[ -z ${after_keys:-} ]] || "$after_keys"
    wait_exit 20 "$dialog_pid" || fail "the dialog did not close after: ${keys[*]}"
    [[ $exit_code == 0 ]] || fail "the dialog ended with $exit_code ($(cat "$work/dialog.err"))"
}
