# A Wayland compositor for tests and measurements: weston with its x11
# backend inside the current X server ($DISPLAY, e.g. from scripts/with-xvfb),
# drawing without OpenGL. (weston's headless backend has no seat, and both
# toolkits refuse a seat-less compositor.)
#   weston_start FOLDER   starts it with FOLDER as XDG_RUNTIME_DIR (made and
#                         exported); sets $weston_pid, $weston_socket (for
#                         WAYLAND_DISPLAY) and $weston_output (weston's X
#                         window, which shows what it composes); returns 1
#                         when it does not start within 10 s. Its log is
#                         FOLDER/weston.log.
# The desktop is a plain colour, $weston_background, with no panel and no
# animations.
weston_background='#204060'

weston_start() {
    local folder=$1
    export XDG_RUNTIME_DIR=$folder
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    cat >"$folder/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff${weston_background#\#}
panel-position=none
animation=none
close-animation=none
startup-animation=none
INI
    weston_socket=wayland-test
    weston --backend=x11-backend.so --use-pixman --width=1280 --height=960 \
        --socket="$weston_socket" --config="$folder/weston.ini" >"$folder/weston.log" 2>&1 &
    weston_pid=$!
    # weston names its X window in its log ("x11 output 1280x960, window id N").
    weston_output=
    for _ in $(seq 100); do
        weston_output=$(sed -n 's/.*x11 output .*window id \([0-9]*\).*/\1/p' "$folder/weston.log")
        [ -S "$XDG_RUNTIME_DIR/$weston_socket" ] && [ -n "$weston_output" ] && return 0
        sleep 0.1
    done
    return 1
}
