# Sourced after desktop_session.sh by the tests that need real display modes, gamma ramps and several
# outputs: a private Xorg server with the dummy video driver and a configuration of the test's own.
# The driver has 16 outputs, DUMMY0 to DUMMY15; only DUMMY0 is on at the start.
# Needs: work (a scratch directory).

# The server binary itself: the wrapper in /usr/bin wants a console, which tests do not have.
xorg_binary() {
    if [[ -x /usr/lib/xorg/Xorg ]]; then echo /usr/lib/xorg/Xorg; else command -v Xorg; fi
}

# start_xorg_dummy VIRTUAL_WIDTH VIRTUAL_HEIGHT: the largest screen the outputs side by side may need.
start_xorg_dummy() {
    local config=$work/xorg.conf displayfd=$work/display
    cat >"$config" <<CONFIG
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy card"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "dummy monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "dummy screen"
  Device "dummy card"
  Monitor "dummy monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual $1 $2
  EndSubSection
EndSection
CONFIG
    # -displayfd: the server takes a free display number itself (other tests run servers here too).
    "$(xorg_binary)" -displayfd 3 -config "$config" -logfile "$work/xorg.log" -noreset -nolisten tcp \
        3>"$displayfd" >"$work/xorg.out" 2>&1 &
    xvfb_pid=$!
    started_pids+=($xvfb_pid)
    local i
    for i in $(seq 200); do
        [[ -s $displayfd ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -s $displayfd ]] || fail "Xorg did not start: $(tail -n 20 "$work/xorg.log" 2>/dev/null)"
    export DISPLAY=:$(head -n1 "$displayfd")
}

# Everything RandR tells of the screen: its size, every output's CRTC, mode, position, rotation, gamma
# and brightness. The time stamps change with every request and are left out.
randr_state() {
    xrandr --verbose | grep -v -e 'Timestamp:' -e 'Identifier:'
}

# output_line OUTPUT: the output's first line of xrandr, e.g. "DUMMY0 connected primary 1024x768+0+0 ...".
output_line() {
    local state
    state=$(xrandr)
    awk -v name="$1" '$1 == name { print; exit }' <<<"$state"
}

# output_geometry OUTPUT: WxH+X+Y of its CRTC now; empty when it is off.
output_geometry() {
    local line
    line=$(output_line "$1")
    [[ $line =~ [0-9]+x[0-9]+\+[0-9]+\+[0-9]+ ]] && echo "${BASH_REMATCH[0]}"
    return 0
}

# output_gamma OUTPUT: the red exponent RandR reads back from its CRTC's ramp (1.0 is linear).
output_gamma() {
    local state
    state=$(xrandr --verbose)
    awk -v name="$1" '$1 == name { found = 1 } found && $1 == "Gamma:" { split($2, g, ":"); print g[1]; exit }' <<<"$state"
}

# mean_gray GEOMETRY: the mean brightness, 0 to 1, of that part of the screen.
mean_gray() {
    import -window root -crop "$1" +repage -colorspace gray -format '%[fx:mean]' info: 2>/dev/null
}

# add_output OUTPUT MODE XRANDR-PLACEMENT...: switches one more output of the dummy driver on.
add_output() {
    local output=$1 mode=$2
    shift 2
    xrandr --addmode "$output" "$mode" || fail "no mode $mode for $output"
    xrandr --output "$output" --mode "$mode" "$@" || fail "cannot place $output"
}
