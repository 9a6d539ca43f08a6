#!/usr/bin/env bash
# quit_question_test.sh GAME ONE_BUTTON PLAYTEST: the dialogs as a player meets them under window managers and without
# one. The quit's question about a save that cannot be written never throws the play away unless its own button is
# pressed, and a dialog has the keys wherever the player looks for it.
source "$(dirname "$0")/steps.sh"

own_display_up 1280x900
export DISPLAY=$own_display
is_viewable() { [[ $(x_try xwininfo -id "$1") == *"Map State: IsViewable"* ]]; }
# In play with the save unwritable, and in front with the keys.
in_front_with_the_save_unwritable() {
    start_on_own_display
    x_send xdotool windowactivate --sync "$window"
    pause 5
    mkdir "$save.tmp"
    written=$(written_at)
}
# As the question asks: "Try again" is the button on the right.
tries_again_and_saves() {
    rmdir "$save.tmp"
    "${@:2}"
    exit_status_of $game_pid "$1, the game did not end once its save could be written" ||
        fail "$1, did not quit cleanly: $(<"$XDG_DATA_HOME/log")"
    written_since "$written" || fail "$1, the game closed without saving"
}
# The frame that the window manager puts round the dialog stands wholly on the screen, centred on the game's window.
frame_of() {
    local x y width height left right top bottom
    read -r x y width height < <(place_of "$1")
    IFS=', ' read -r left right top bottom < <(x_query xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}
frame_stands_centred_on_screen() {
    local x y width height game_x game_y game_width game_height screen_width screen_height
    read -r x y width height < <(frame_of "$dialog")
    read -r game_x game_y game_width game_height < <(place_of "$window")
    read -r _ _ screen_width screen_height < <(place_of "$(x_query xwininfo -root | awk '/Window id/ { print $4 }')")
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "$1, the dialog's frame stands off the ${screen_width}x$screen_height screen at ${width}x$height+$x+$y"
    (((2 * x + width - 2 * game_x - game_width) ** 2 <= 16 && (2 * y + height - 2 * game_y - game_height) ** 2 <= 16)) ||
        fail "$1, the dialog's frame at ${width}x$height+$x+$y is not centred on the game at ${game_width}x$game_height+$game_x+$game_y"
}

window_manager_up openbox
# Closing the game asks. A second close, which the window manager gives the question, and Escape both keep playing,
# and a close of the game itself while the question is up leaves it as it is. With room made, a close saves.
in_front_with_the_save_unwritable
x_send xdotool key alt+F4
dialog_shown "at Alt+F4 with the save unwritable"
dialog_has_the_keys
frame_stands_centred_on_screen "at Alt+F4"
keeps_playing_on "at a second Alt+F4" x_send xdotool key alt+F4
x_send xdotool windowactivate --sync "$window" key alt+F4
dialog_shown "at Alt+F4 after playing on"
asked=$dialog
x_send wmctrl -ic "$window"
pause 2
[[ $(dialog_of_the_game) == "$asked" ]] || fail "a further close of the game while its question was up changed it"
dialog_has_the_keys
keeps_playing_on "on Escape" x_send xdotool key Escape
tries_again_and_saves "at a close with room made" x_send wmctrl -ic "$window"

# A close from behind another window, as from a taskbar, brings the question to the front with the keys, and a click
# on "Try again" answers it.
start_on_own_display
asleep_behind_another_window
mkdir "$save.tmp"
written=$(written_at)
other=$(printf '0x%x' "$(window_called 'One Button')")
x_send wmctrl -ic "$window"
dialog_shown "at a close from behind another window"
dialog=$(printf '0x%x' "$dialog")
until_within $reply_bound "the question of a close from behind another window has no keys" \
    has_the_keys "$dialog"
stacking=$(x_query xprop -root _NET_CLIENT_LIST_STACKING)
[[ $stacking =~ $other.*$dialog ]] || fail "the question of a close from behind another window is under it: $stacking"
tries_again_and_saves "at a click on Try again" press_button_of_question 72
kill $other_pid

# A dialog that comes while the game is minimised waits for it, and comes back with it, above it with the keys.
start_on_own_display
pause 5
mkdir "$save.tmp"
x_send xdotool windowminimize --sync "$window"
dialog_shown "with the save failing as the game was minimised"
pause 2
! is_viewable "$dialog" || fail "the dialog of a minimised game came up alone"
x_send wmctrl -ia "$window"
until_within $reply_bound "the dialog did not come back with the game" is_viewable "$dialog"
dialog_has_the_keys
x_send xdotool key Return
until_within $reply_bound "the dialog of a game brought back took no key" no_dialog_of_the_game
rmdir "$save.tmp"
ends_cleanly_on TERM "once it was brought back"
window_manager_down

# IceWM hands a click on the game to the game, not to its dialog: the dialog takes the keys on all the same.
window_manager_up icewm
start_on_own_display
x_send xdotool windowactivate --sync "$window"
failed_save_told_behind_another_window "under IceWM"
until_within $reply_bound "the dialog under IceWM did not come up" is_viewable "$dialog"
x_send xdotool windowmove --sync "$(window_called 'One Button')" 800 0
x_send xdotool mousemove --window "$window" 20 20 click 1 sleep 1
x_send xdotool key Return
until_within $reply_bound "after a click on the game, Return did not answer its dialog" no_dialog_of_the_game
rmdir "$save.tmp"
kill $other_pid
ends_cleanly_on TERM "under IceWM"
window_manager_down

# With no window manager, the game has the keys again once the dialog of a damaged save at its start is answered.
rm -f "$save.previous"
printf 'damaged' >"$save"
"$game" 2>"$XDG_DATA_HOME/log" &
game_pid=$!
dialog_shown "with a damaged save"
dialog_has_the_keys
x_send xdotool key Return
until_within $reply_bound "the dialog of a damaged save took no key" no_dialog_of_the_game
window=$(window_called 'Snack Lane')
until_within $reply_bound "after the dialog of a damaged save, the game has no keys" has_the_keys "$window"
ends_cleanly_on TERM "after a damaged save"
end_own_display
