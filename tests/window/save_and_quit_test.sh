#!/usr/bin/env bash
# save_and_quit_test.sh GAME ONE_BUTTON PLAYTEST: how the game saves, sleeps and quits in a real window, with no window
# manager, and what it asks when a save fails.
source "$(dirname "$0")/steps.sh"

# With no display the game says so in one line.
status=0
complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout --foreground $end_bound "$game" 2>&1) || status=$?
((status != 124)) || fail "with no display, the game did not end in $end_bound s"
((status != 0)) || fail "ran with no display"
[[ $complaint == *display* && $complaint != *$'\n'* ]] || fail "with no display: $complaint"

truck_started_by_the_mouse

# Out of sight the game saves at once and sleeps while it still runs, the takings still waiting on the sale button.
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
saved_and_asleep() {
    within $reply_bound written_since "$written" || true
    running $game_pid || fail "the game ended $1"
    written_since "$written" || fail "$1, the game wrote no save"
    [[ $(saved_money) == 0 ]] || fail "$1, the game collected the takings: $(saved_state)"
    ticks=$(processor_ticks $game_pid) && pause 2
    (($(processor_ticks $game_pid) - ticks < 10)) || fail "the game went on $1"
    written=$(written_at)
}

# Behind another window, and then back and minimised, which is what a window manager reports as the window's state.
# A hang-up, as from a closed terminal, quits it there as cleanly as any signal, and the last save collects the takings.
for round in {1..5}; do
    rm -rf "$(dirname "$save")"
    start_clicking_at 448
    written=$(written_at)
    behind_another_window
    saved_and_asleep "behind another window"
    x_send xdotool windowfocus --sync "$window"
    x_send xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
    saved_and_asleep "minimised"
    quit_by HUP
    kill $other_pid 2>/dev/null || true
    (($(saved_money) > 0)) && break
    ((round < 5)) || fail "the last save holds no takings: $(saved_state)"
done

# A pipe where the save writes its new file neither holds the game up nor takes the save: it is replaced.
rm -rf "$(dirname "$save")"
start_clicking_at 448
written=$(written_at)
mkfifo "$save.tmp"
behind_another_window
saved_and_asleep "with a pipe where the save writes its new file"
[[ ! -e $save.tmp ]] || fail "the pipe is still there"
quit_by TERM
kill $other_pid || true

# A save that cannot be written is not lost in silence: the quit asks, as often as the write fails, whether to try again
# (Return), to keep playing (Escape) or to close without saving. A directory where the write puts its new file makes it
# fail.
start_clicking_at 448 590
mkdir "$save.tmp"
written=$(written_at)
kill -TERM $game_pid
dialog_shown "with the save unwritable"
dialog_stands_on_screen "with the save unwritable"
dialog_has_the_keys
keeps_playing_on "on Escape" x_send xdotool key Escape
kill -HUP $game_pid
dialog_shown "with the save still unwritable"
rmdir "$save.tmp"
answer Return
[[ $(written_at) != "$written" && ! -e $save.tmp ]] || fail "trying again wrote no save"
(($(saved_money) > 0)) || fail "the save written at the second try is not the game's: $(saved_state)"

# Killed with a dialog up, the game takes the dialog with it, and the lock on its folder: the next start runs. A second
# copy still finds the game running, and says so. The dialogs here tell of a failed save as the focus goes, and ask at
# the quit whether to try again.
windows_of_the_game() { x_query xwininfo -root -tree | grep -c '"Snack Lane"' || true; }
no_window_of_the_game() { (($(windows_of_the_game) == 0)); }
for moment in "as the focus went" "at the quit"; do
    start_clicking_at 448
    mkdir "$save.tmp"
    if [[ $moment == "at the quit" ]]; then kill -TERM $game_pid; else behind_another_window; fi
    dialog_shown "with a failed save $moment"
    kill -KILL $game_pid
    within $reply_bound no_window_of_the_game ||
        fail "killed $moment, a window stayed: $(x_query xwininfo -root -tree | grep 'Snack Lane')"
    rmdir "$save.tmp"
    kill $other_pid 2>/dev/null || true
done
start_clicking_at 448
[[ -z $(dialog_of_the_game) ]] || fail "the start after a kill found the game running"
first_pid=$game_pid
"$game" 2>"$XDG_DATA_HOME/second-log" &
game_pid=$!
dialog_shown "with a second copy started"
dialog_has_the_keys
x_send xdotool key Return
exit_status_of $game_pid "the second copy did not close" || true
grep -q "already running" "$XDG_DATA_HOME/second-log" || fail "the second copy said: $(<"$XDG_DATA_HOME/second-log")"
game_pid=$first_pid
quit_by TERM

# A click finds its button in a window that is too wide: the screen is then 360 x 640, from x = 270 to 630.
timeout 30 "$one_button" &
one_button_pid=$!
window=$(window_called 'One Button')
x_send xdotool windowsize --sync "$window" 900 640 mousemove --window "$window" 615 15
while running $one_button_pid; do x_send xdotool click 1 sleep 0.2; done
wait $one_button_pid || fail "the click did not reach the button"
