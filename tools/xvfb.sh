# Sourced by the scripts that run the real game without a display of their
# own: starts an Xvfb on a free display and points DISPLAY at it.
#
#   start_xvfb SCREEN      SCREEN as WIDTHxHEIGHTxDEPTH; sets xvfb_server
#
# -noreset keeps the server up when SDL's first probe closes its connection.

start_xvfb() {
    local number
    exec 3< <(Xvfb -displayfd 1 -screen 0 "$1" -nolisten tcp -noreset 2>/dev/null)
    xvfb_server=$!
    read -r number <&3
    export DISPLAY=":$number"
}
