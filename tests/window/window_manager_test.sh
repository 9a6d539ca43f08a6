#!/usr/bin/env bash
# window_manager_test.sh GAME ONE_BUTTON PLAYTEST: the game's system dialogs under a window manager, on a display of the
# test's own.
source "$(dirname "$0")/steps.sh"

truck_started_by_the_mouse

# Under a window manager, a dialog belongs to the game's window even when another window has the focus: it is
# transient for the game and modal, and stays above it when the game is clicked. Meanwhile the game's window is drawn
# again where another window covered it, by either presenter, and a quit does not wait on a dialog that only tells.
belongs_to_the_game() {
    [[ $(x_query xprop -id "$dialog" WM_TRANSIENT_FOR) == *"# $(printf '0x%x' "$window")" ]] ||
        fail "$1, the dialog is not transient for the game: $(x_query xprop -id "$dialog" WM_TRANSIENT_FOR)"
    [[ $(x_query xprop -id "$dialog" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "$1, the dialog is not modal"
}
# The game's own pixels, as the screen shows them.
picture_of_the_game() { x_query xwd -silent -id "$window" | md5sum; }
own_display_up 1280x900
export DISPLAY=$own_display
window_manager_up openbox
for renderer in software opengl; do
    start_on_own_display env SDL_RENDER_DRIVER=$renderer
    x_send xdotool windowactivate --sync "$window"
    failed_save_told_behind_another_window "under a window manager"
    belongs_to_the_game "as the focus went"
    other=$(window_called 'One Button')
    x_send xdotool windowmove --sync "$other" 800 0
    x_send xdotool mousemove --window "$window" 20 20 click 1 sleep 1
    stacking=$(x_query xprop -root _NET_CLIENT_LIST_STACKING)
    [[ $stacking == *"$(printf '0x%x' "$window"), $(printf '0x%x' "$dialog")" ]] ||
        fail "a click on the game put it above its dialog: $stacking"
    picture=$(picture_of_the_game)
    x_send xdotool windowactivate --sync "$other" windowmove --sync "$other" 200 0
    kill $other_pid
    exit_status_of $other_pid "the one-button program did not end on SIGTERM" || true
    pause 1
    [[ $(picture_of_the_game) == "$picture" ]] ||
        fail "with a dialog up, the $renderer game kept the pixels of a window that covered it"
    rmdir "$save.tmp"
    written=$(written_at)
    kill -TERM $game_pid
    within $reply_bound not running $game_pid || fail "a quit waited on a dialog that only tells"
    wait $game_pid || fail "did not quit cleanly with a dialog up: $(<"$XDG_DATA_HOME/log")"
    [[ $(written_at) != "$written" ]] || fail "the quit with a dialog up wrote no save"
done

# A dialog that another program closes by force ends alone: the game plays on.
start_on_own_display
x_send xdotool windowactivate --sync "$window"
failed_save_told_behind_another_window "to be closed from outside"
x_send xkill -id "$dialog" >/dev/null
within $reply_bound no_dialog_of_the_game || fail "the dialog closed from outside stayed"
running $game_pid || fail "a dialog closed from outside ended the game"
rmdir "$save.tmp"
kill -TERM $game_pid $other_pid
exit_status_of $game_pid "the game did not end on SIGTERM after its dialog was closed from outside" ||
    fail "did not quit cleanly after its dialog was closed from outside: $(<"$XDG_DATA_HOME/log")"

start_on_own_display
asleep_behind_another_window
mkdir "$save.tmp"
x_send wmctrl -ic "$window"
dialog_shown "with a failed save at a quit by the window manager"
belongs_to_the_game "at a quit by the window manager"
rmdir "$save.tmp"
x_send xdotool windowactivate --sync "$dialog" key Return
exit_status_of $game_pid "the game did not end after trying again" ||
    fail "did not quit cleanly after trying again: $(<"$XDG_DATA_HOME/log")"
kill $other_pid
window_manager_down
end_own_display
