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
# What the rows from $1 up to $2 of those pixels show, as "left right colours": the first and the last column that is
# not black (-1 where all is), and how many colours there are. The header is a row of big-endian 32-bit numbers; a
# pixel takes 3 or 4 bytes, the unused fourth first where the server puts the most significant byte first.
rows_of_the_game() {
    local file=$XDG_DATA_HOME/window.xwd header
    x_query xwd -silent -id "$window" >"$file"
    header=$(od -An -v -tx1 -N 80 "$file" | tr -d ' \n')
    field() { echo $((16#${header:$(($1 * 8)):8})); }
    od -An -v -tx1 -w"$(field 12)" -j $(($(field 0) + $(field 19) * 12 + $1 * $(field 12))) \
        -N $((($2 - $1) * $(field 12))) "$file" |
        awk -v size=$(($(field 11) / 8)) -v first=$(($(field 11) == 32 && $(field 7) ? 2 : 1)) -v width="$(field 4)" '
            {
                for (x = 0; x < width; ++x) {
                    at = x * size + first
                    colour = $at $(at + 1) $(at + 2)
                    if (!(colour in seen)) { seen[colour]; ++colours }
                    if (colour == "000000") continue
                    if (left == "") left = x
                    right = x
                }
            }
            END { print (left == "" ? "-1 -1" : left " " right), colours }'
}
# The game's own picture, and not one colour, as a presenter that shows nothing leaves.
shows_its_own_picture() {
    local colours
    read -r _ _ colours < <(rows_of_the_game 0 100)
    ((colours >= 100)) || fail "with a dialog up, the $renderer game shows $colours colours where its picture was"
}
# The window's size and what the rows above the dialog, which stands in the middle, show.
placement_of_the_picture() {
    local width height
    read -r width height < <(x_query xwininfo -id "$window" | awk '/Width|Height/ { printf "%s ", $NF }')
    echo "$width $height $(rows_of_the_game 0 $((height / 4)))"
}
# Placed as a frame places it in a window wider than the screen: as wide as 9 : 16 of the height, and centred. Of many
# colours, as the game's own picture is.
fitted_and_centred() {
    local width height left right colours fitted
    read -r width height left right colours < <(placement_of_the_picture)
    fitted=$(((height * 9 + 8) / 16))
    ((colours >= 100 && (2 * left + fitted - width) ** 2 <= 16 && (2 * (right + 1) - fitted - width) ** 2 <= 16))
}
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
    shows_its_own_picture
    # Resized, here maximised, the window shows that picture fitted to its new size, with the play still held.
    x_send wmctrl -ir "$window" -b add,maximized_vert,maximized_horz
    within $reply_bound fitted_and_centred || fail "with a dialog up, the $renderer game maximised shows no picture \
fitted and centred: width, height, first and last column not black, colours $(placement_of_the_picture)"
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
