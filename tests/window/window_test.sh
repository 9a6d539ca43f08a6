#!/usr/bin/env bash
# window_test.sh GAME ONE_BUTTON: real executables on a virtual display, which has no window manager.
set -euo pipefail
game=$1 one_button=$2
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export ASAN_OPTIONS=detect_leaks=0 # What the desktop's own libraries keep until exit is not ours to free.
XDG_DATA_HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() { echo "$1" >&2 && exit 1; }
window_called() { xdotool search --sync --onlyvisible --name "$1"; }

# With no display the game says so in one line.
complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>&1) && fail "ran with no display"
[[ $complaint == *display* && $complaint != *$'\n'* ]] || fail "with no display: $complaint"

# It runs, and a signal is a clean quit.
"$game" 2>"$XDG_DATA_HOME/log" &
window_called 'Snack Lane' >/dev/null
sleep 1
kill -TERM $!
wait $! || fail "did not quit cleanly: $(<"$XDG_DATA_HOME/log")"
grep -i error "$XDG_DATA_HOME/log" && fail "logged an error"

# A click finds its button in a window that is too wide: the screen is then 360 x 640, from x = 270 to 630.
timeout 30 "$one_button" &
window=$(window_called 'One Button')
xdotool windowsize --sync "$window" 900 640 mousemove --window "$window" 615 15
while kill -0 $! 2>/dev/null; do xdotool click 1 sleep 0.2; done
wait $! || fail "the click did not reach the button"
