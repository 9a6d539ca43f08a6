#!/usr/bin/env bash
# The real executable on a virtual display: it opens a window, survives a resize and a click, and quits cleanly on a
# signal. With no display it says so in one line and fails.
set -euo pipefail
game=$1
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
XDG_DATA_HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() { echo "$1" >&2 && exit 1; }

complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>&1) && fail "ran with no display"
[[ $complaint == *display* && $complaint != *$'\n'* ]] || fail "with no display: $complaint"

# What the desktop's own libraries keep until exit is not ours to free.
ASAN_OPTIONS=detect_leaks=0 "$game" 2>"$XDG_DATA_HOME/log" &
window=$(xdotool search --sync --onlyvisible --name 'Snack Lane')
xdotool windowsize --sync "$window" 900 700 mousemove --window "$window" 450 350 click 1 sleep 1
kill -TERM $!
wait $! || fail "did not quit cleanly: $(<"$XDG_DATA_HOME/log")"
! grep -i error "$XDG_DATA_HOME/log"
