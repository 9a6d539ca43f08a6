#!/usr/bin/env bash
# window_test.sh GAME ONE_BUTTON PLAYTEST: real executables on a virtual display, which has no window manager.
set -euo pipefail
game=$1 one_button=$2 playtest=$3
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export ASAN_OPTIONS=detect_leaks=0 # What the desktop's own libraries keep until exit is not ours to free.
XDG_DATA_HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() { echo "$1" >&2 && exit 1; }
window_called() { xdotool search --sync --onlyvisible --name "$1"; }

# With no display the game says so in one line.
complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>&1) && fail "ran with no display"
[[ $complaint == *display* && $complaint != *$'\n'* ]] || fail "with no display: $complaint"

# Clicks where the first popup's button and the sale button stand, for a while. A signal is a clean quit.
play_by_mouse() {
    "$game" 2>"$XDG_DATA_HOME/log" &
    window=$(window_called 'Snack Lane')
    xdotool windowsize --sync "$window" 360 640
    for _ in {1..12}; do
        for y in 448 590; do xdotool mousemove --window "$window" 180 $y click 1 sleep 0.4; done
    done
    kill -TERM $!
    wait $! || fail "did not quit cleanly: $(<"$XDG_DATA_HOME/log")"
    if grep -i error "$XDG_DATA_HOME/log"; then fail "logged an error"; fi
}

saved_state() { "$playtest" --data "$(dirname "$(find "$XDG_DATA_HOME" -name 'SaveFile1.data')")" - <<<state; }

# Only the popup's button starts the truck, and only its sales put money in the wallet, collected by the sale button or
# at the quit. A slow machine needs longer.
for round in {1..5}; do
    play_by_mouse
    [[ $(saved_state) =~ \"money\":\ [1-9] ]] && break
    ((round < 5)) || fail "the mouse started nothing: $(saved_state)"
done

# A click finds its button in a window that is too wide: the screen is then 360 x 640, from x = 270 to 630.
timeout 30 "$one_button" &
window=$(window_called 'One Button')
xdotool windowsize --sync "$window" 900 640 mousemove --window "$window" 615 15
while kill -0 $! 2>/dev/null; do xdotool click 1 sleep 0.2; done
wait $! || fail "the click did not reach the button"
