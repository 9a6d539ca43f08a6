#!/usr/bin/env bash
# window_test.sh GAME ONE_BUTTON PLAYTEST: real executables on virtual displays. Only the rounds that say so run a
# window manager.
set -euo pipefail
game=$1 one_button=$2 playtest=$3
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export ASAN_OPTIONS=detect_leaks=0 # What the desktop's own libraries keep until exit is not ours to free.
XDG_DATA_HOME=$(mktemp -d)
# A game that the test failed may be stuck, past hearing SIGTERM.
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() { echo "$1" >&2 && exit 1; }
window_called() { timeout 30 xdotool search --sync --onlyvisible --name "$1" || fail "no window called $1"; }
# The one-button program takes the focus from the game, on the display at hand.
behind_another_window() {
    "$one_button" 2>/dev/null &
    other_pid=$!
    xdotool windowfocus --sync "$(window_called 'One Button')"
}

# With no display the game says so in one line.
complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>&1) && fail "ran with no display"
[[ $complaint == *display* && $complaint != *$'\n'* ]] || fail "with no display: $complaint"

save=$XDG_DATA_HOME/SnackLane/SaveFile1.data
main_display=$DISPLAY

# Starts the game and clicks, for a while, at each of these heights: 448 is the first popup's button, 590 the sale
# button. A hang-up that this script was started to ignore (nohup) must still reach the game.
start_clicking_at() {
    env --default-signal=HUP "$game" 2>"$XDG_DATA_HOME/log" &
    game_pid=$!
    window=$(window_called 'Snack Lane')
    xdotool windowsize --sync "$window" 360 640
    for _ in {1..12}; do
        for y in "$@"; do xdotool mousemove --window "$window" 180 "$y" click 1 sleep 0.4; done
    done
}

# A signal is a clean quit.
quit_by() {
    kill -"$1" $game_pid
    wait $game_pid || fail "did not quit cleanly on SIG$1: $(<"$XDG_DATA_HOME/log")"
    if grep -i error "$XDG_DATA_HOME/log"; then fail "logged an error"; fi
}

# Read from a copy, which playtest writes over when it quits.
saved_state() {
    local copy
    copy=$(mktemp -d -p "$XDG_DATA_HOME")
    cp "$save" "$copy"
    "$playtest" --data "$copy" - <<<state
}
saved_money() { [[ $(saved_state) =~ \"money\":\ ([0-9]+) ]] && echo "${BASH_REMATCH[1]}" || echo -1; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Only the popup's button starts the truck, and only its sales put money in the wallet, collected by the sale button or
# at the quit. A slow machine needs longer.
for round in {1..5}; do
    start_clicking_at 448 590
    quit_by TERM
    (($(saved_money) > 0)) && break
    ((round < 5)) || fail "the mouse started nothing: $(saved_state)"
done

# Out of sight the game saves at once and sleeps while it still runs, the takings still waiting on the sale button.
written_at() { stat -c %y "$save" 2>/dev/null || true; }
saved_and_asleep() {
    for _ in {1..50}; do [[ $(written_at) != "$written" ]] && break || sleep 0.2; done
    kill -0 $game_pid || fail "the game ended $1"
    [[ $(written_at) != "$written" ]] || fail "$1, the game wrote no save"
    [[ $(saved_money) == 0 ]] || fail "$1, the game collected the takings: $(saved_state)"
    ticks=$(processor_ticks $game_pid) && sleep 2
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
    xdotool windowfocus --sync "$window"
    xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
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
# (Return) or to close without saving (Escape). A directory where the write puts its new file makes it fail.
# The game's own window has a class, and the system dialog has none.
dialog_of_the_game() { xwininfo -root -tree | awk '/"Snack Lane": \(\)/ { print $1 }'; }
dialog_shown() {
    for _ in {1..50}; do
        dialog=$(dialog_of_the_game)
        [[ -n $dialog ]] && return
        kill -0 $game_pid 2>/dev/null || fail "$1, the game closed without asking"
        sleep 0.2
    done
    fail "$1, the game asked nothing"
}
# With no window manager to hand them over, the dialog takes the keys from the game's window.
dialog_has_the_keys() {
    for _ in {1..50}; do (($(xdotool getwindowfocus) == dialog)) && return || sleep 0.2; done
    fail "the dialog did not take the keys from the game"
}
# Wholly on the screen, and centred on the game's window as far as that allows.
dialog_stands_on_screen() {
    local x y width height screen_width screen_height centred
    place_of() { xwininfo -id "$1" | awk '/Absolute upper-left [XY]|Width|Height/ { printf "%s ", $NF } END { print "" }'; }
    read -r x y width height < <(place_of "$dialog")
    read -r _ _ screen_width screen_height < <(place_of "$(xwininfo -root | awk '/Window id/ { print $4 }')")
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "$1, the dialog stands off the ${screen_width}x$screen_height screen at ${width}x$height+$x+$y"
    read -r centred < <(place_of "$window" | awk -v width="$width" -v screen="$screen_width" \
        '{ x = int($1 + ($3 - width) / 2); print (x < 0 ? 0 : x + width > screen ? screen - width : x) }')
    (((x - centred) ** 2 <= 4)) ||
        fail "$1, the dialog at ${width}x$height+$x+$y is not centred on the game at $(place_of "$window")"
}
answer() {
    dialog_has_the_keys
    xdotool key "$1"
    wait $game_pid || fail "did not quit cleanly after $1: $(<"$XDG_DATA_HOME/log")"
}
# Escape means "Keep playing": the quit is called off, and nothing is written or thrown away.
keep_playing() {
    dialog_has_the_keys
    xdotool key Escape
    for _ in {1..25}; do [[ -z $(dialog_of_the_game) ]] && break || sleep 0.2; done
    [[ -z $(dialog_of_the_game) ]] || fail "$1, Escape left the quit's question up"
    sleep 1
    kill -0 $game_pid 2>/dev/null || fail "$1, Escape closed the game"
    [[ $(written_at) == "$written" && -d $save.tmp ]] || fail "$1, playing on changed the files"
}
# Only the question's own button throws the play away: the leftmost of its row of three.
close_without_saving() {
    local width height
    read -r width height < <(xwininfo -id "$dialog" | awk '/Width|Height/ { printf "%s ", $NF } END { print "" }')
    xdotool mousemove --window "$dialog" $((width - 16 - 485 + 12)) $((height - 24)) click 1
    wait $game_pid || fail "did not quit cleanly after closing without saving: $(<"$XDG_DATA_HOME/log")"
    [[ $(written_at) == "$written" && -d $save.tmp ]] || fail "closing without saving changed the files"
}
start_clicking_at 448 590
mkdir "$save.tmp"
written=$(written_at)
kill -TERM $game_pid
dialog_shown "with the save unwritable"
dialog_stands_on_screen "with the save unwritable"
keep_playing "with the save unwritable"
kill -HUP $game_pid
dialog_shown "with the save still unwritable"
rmdir "$save.tmp"
answer Return
[[ $(written_at) != "$written" && ! -e $save.tmp ]] || fail "trying again wrote no save"
(($(saved_money) > 0)) || fail "the save written at the second try is not the game's: $(saved_state)"

# Killed with a dialog up, the game takes the dialog with it, and the lock on its folder: the next start runs. A second
# copy still finds the game running, and says so. The dialogs here tell of a failed save as the focus goes, and ask at
# the quit whether to try again.
ended_within() {
    for _ in {1..50}; do kill -0 "$2" 2>/dev/null || return 0 && sleep 0.2; done
    fail "$1"
}
windows_of_the_game() { xwininfo -root -tree | grep -c '"Snack Lane"' || true; }
for moment in "as the focus went" "at the quit"; do
    start_clicking_at 448
    mkdir "$save.tmp"
    if [[ $moment == "at the quit" ]]; then kill -TERM $game_pid; else behind_another_window; fi
    dialog_shown "with a failed save $moment"
    kill -KILL $game_pid
    for _ in {1..25}; do (($(windows_of_the_game) == 0)) && break || sleep 0.2; done
    (($(windows_of_the_game) == 0)) || fail "killed $moment, a window stayed: $(xwininfo -root -tree | grep 'Snack Lane')"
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
xdotool key Return
ended_within "the second copy did not close" $game_pid
grep -q "already running" "$XDG_DATA_HOME/second-log" || fail "the second copy said: $(<"$XDG_DATA_HOME/second-log")"
game_pid=$first_pid
quit_by TERM

# However the desktop ends the game, it is a quit like any other: the last save settles the takings and the
# welcome-back offer, which is open here. The display is one of the test's own, so that it can be ended.
own_display_up() {
    rm -f "$XDG_DATA_HOME/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" 3>"$XDG_DATA_HOME/display" 2>/dev/null &
    server_pid=$!
    until [[ -s $XDG_DATA_HOME/display ]]; do kill -0 $server_pid && sleep 0.1 || fail "no display of the test's own"; done
    own_display=:$(<"$XDG_DATA_HOME/display")
}
# Through the launcher given, if any, with all its output going to $game_output.
start_on_own_display() {
    DISPLAY=$own_display "$@" "$game" 2>"${game_output:-$XDG_DATA_HOME/log}" >&2 &
    game_pid=$!
    window=$(DISPLAY=$own_display window_called 'Snack Lane')
    [[ -n $(xprop -display "$own_display" -id "$window" WM_CLASS | grep =) ]] || fail "the start found the game running"
}
end_own_display() {
    kill $server_pid
    wait $server_pid || true
}
end_own_display_while_stopped() {
    kill -STOP $game_pid
    end_own_display
    kill -CONT $game_pid
}
# As if the game had been left that long ago: the next start offers what its trucks earned meanwhile, half their income
# over the whole minutes.
left_ago() {
    local copy
    copy=$(mktemp -d -p "$XDG_DATA_HOME")
    cp "$save" "$copy"
    echo $((($(date +%s) - $1) * 1000)) >"$copy/playtest-clock.txt"
    [[ $("$playtest" --data "$copy" - <<<state) =~ \"incomePerSecond\":\ ([0-9.]+) ]] || fail "no income"
    offer=$(awk -v income="${BASH_REMATCH[1]}" -v away="$1" 'BEGIN { printf "%d", income * int(away / 60) * 30 }')
    ((offer > 0)) || fail "nothing to offer"
    cp "$copy/SaveFile1.data" "$save"
    money=$(saved_money)
}
# With at least $2 of the takings on top.
quit_cleanly_with_the_offer() {
    wait $game_pid || fail "did not quit cleanly $1: $(<"$XDG_DATA_HOME/log")"
    (($(saved_money) >= money + offer + $2)) || fail "$1, the last save lost the offer of $offer to $money: $(saved_state)"
}
# In play, where a failed save is told, the save made unwritable and the focus taken.
failed_save_told_behind_another_window() {
    sleep 5
    mkdir "$save.tmp"
    DISPLAY=$own_display behind_another_window
    DISPLAY=$own_display dialog_shown "with a failed save as the focus went $1"
}
asleep_behind_another_window() {
    written=$(written_at)
    DISPLAY=$own_display behind_another_window
    for _ in {1..50}; do [[ $(written_at) != "$written" ]] && break || sleep 0.2; done
    [[ $(written_at) != "$written" ]] || fail "behind another window on its own display, the game wrote no save"
    sleep 1
}

# The display goes, as at a logout, with the game in front or asleep behind another window, and whatever signal mask
# and dispositions it was started with. Stopped meanwhile, the game finds the display gone only as it wakes, here with
# the Expose of the window that has closed above it waiting.
own_display_up 1280x900
left_ago 1200
start_on_own_display
sleep 12
end_own_display
quit_cleanly_with_the_offer "as its display went" 1

for launcher in "" "env --block-signal=TERM"; do
    own_display_up 1280x900
    left_ago 1200
    start_on_own_display $launcher
    sleep 2
    end_own_display
    quit_cleanly_with_the_offer "as its display went, started by '$launcher'" 0

    own_display_up 1280x900
    left_ago 1200
    start_on_own_display $launcher
    asleep_behind_another_window
    end_own_display_while_stopped
    quit_cleanly_with_the_offer "as its display went behind another window, started by '$launcher'" 0
done

own_display_up 1280x900
left_ago 1200
start_on_own_display env --block-signal=TERM
sleep 2
kill -TERM $game_pid
ended_within "a SIGTERM did not end the game started with it blocked" $game_pid
quit_cleanly_with_the_offer "on SIGTERM, started with it blocked" 0
end_own_display

own_display_up 1280x900
left_ago 1200
start_on_own_display env --ignore-signal=TERM,INT,HUP
asleep_behind_another_window
kill -STOP $game_pid
kill $other_pid
wait $other_pid || true
end_own_display_while_stopped
quit_cleanly_with_the_offer "as its display went, stopped behind a window that then closed" 0

# The output goes into a pipe, as from a launcher, whose reader ends with the display. A line written there is lost.
own_display_up 1280x900
left_ago 1200
mkfifo "$XDG_DATA_HOME/output"
cat "$XDG_DATA_HOME/output" >"$XDG_DATA_HOME/log" &
reader_pid=$!
game_output=$XDG_DATA_HOME/output start_on_own_display
sleep 2
kill $reader_pid
wait $reader_pid || true
end_own_display
quit_cleanly_with_the_offer "as its display and its output's reader went" 0

# Another program destroys the window, in play and again behind another window, which the next start finds free.
own_display_up 1280x900
for where in "in play" "behind another window"; do
    left_ago 1200
    start_on_own_display
    if [[ $where == "in play" ]]; then sleep 2; else asleep_behind_another_window; fi
    DISPLAY=$own_display xdotool windowclose "$window"
    quit_cleanly_with_the_offer "with its window destroyed $where" 0
done
kill $other_pid
end_own_display

# The quit's question stands wholly on a smaller screen too, and on the screen where the game's window runs past its
# edge.
own_display_up 1280x900
start_on_own_display
DISPLAY=$own_display xdotool windowmove --sync "$window" 1000 50
sleep 5
mkdir "$save.tmp"
kill -TERM $game_pid
DISPLAY=$own_display dialog_shown "with the save unwritable on its own display"
DISPLAY=$own_display dialog_stands_on_screen "on a display of 1280 x 900"
written=$(written_at)
DISPLAY=$own_display close_without_saving
rmdir "$save.tmp"

# Here the failed save of the focus loss is being told as the display goes, and the dialog's connection may find the
# loss first. With the save unwritable, no dialog can be asked and the game closes.
start_on_own_display
failed_save_told_behind_another_window "from the game on its own display"
written=$(written_at)
end_own_display
ended_within "with its display gone and its save unwritable, the game asked or hung" $game_pid
[[ $(written_at) == "$written" && -d $save.tmp ]] || fail "closing with the display gone changed the files"
awk '/display has gone/ { gone = 1 } gone && /cannot replace/ { tried = 1 } END { exit !tried }' "$XDG_DATA_HOME/log" ||
    fail "the last save was not tried, or its failure not logged: $(<"$XDG_DATA_HOME/log")"
(($(grep -c "display has gone" "$XDG_DATA_HOME/log") == 1)) || fail "the lost display was not told once"
rmdir "$save.tmp"

# Under a window manager, a dialog belongs to the game's window even when another window has the focus: it is
# transient for the game and modal, and stays above it when the game is clicked. Meanwhile the game's window is drawn
# again where another window covered it, by either presenter, and a quit does not wait on a dialog that only tells.
belongs_to_the_game() {
    [[ $(xprop -id "$dialog" WM_TRANSIENT_FOR) == *"# $(printf '0x%x' "$window")" ]] ||
        fail "$1, the dialog is not transient for the game: $(xprop -id "$dialog" WM_TRANSIENT_FOR)"
    [[ $(xprop -id "$dialog" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "$1, the dialog is not modal"
}
# The game's own pixels, as the screen shows them.
picture_of_the_game() { xwd -silent -id "$window" | md5sum; }
own_display_up 1280x900
export DISPLAY=$own_display
openbox >/dev/null 2>&1 &
wm_pid=$!
for _ in {1..50}; do [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]] && break || sleep 0.2; done
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]] || fail "the window manager did not start"
for renderer in software opengl; do
    start_on_own_display env SDL_RENDER_DRIVER=$renderer
    xdotool windowactivate --sync "$window"
    failed_save_told_behind_another_window "under a window manager"
    belongs_to_the_game "as the focus went"
    xdotool windowmove --sync "$(window_called 'One Button')" 800 0
    xdotool mousemove --window "$window" 20 20 click 1 sleep 1
    [[ $(xprop -root _NET_CLIENT_LIST_STACKING) == *"$(printf '0x%x' "$window"), $(printf '0x%x' "$dialog")" ]] ||
        fail "a click on the game put it above its dialog: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    picture=$(picture_of_the_game)
    other=$(window_called 'One Button')
    xdotool windowactivate --sync "$other" windowmove --sync "$other" 200 0
    kill $other_pid
    wait $other_pid || true
    sleep 1
    [[ $(picture_of_the_game) == "$picture" ]] ||
        fail "with a dialog up, the $renderer game kept the pixels of a window that covered it"
    rmdir "$save.tmp"
    written=$(written_at)
    kill -TERM $game_pid
    ended_within "a quit waited on a dialog that only tells" $game_pid
    wait $game_pid || fail "did not quit cleanly with a dialog up: $(<"$XDG_DATA_HOME/log")"
    [[ $(written_at) != "$written" ]] || fail "the quit with a dialog up wrote no save"
done

# A dialog that another program closes by force ends alone: the game plays on.
start_on_own_display
xdotool windowactivate --sync "$window"
failed_save_told_behind_another_window "to be closed from outside"
xkill -id "$dialog" >/dev/null
for _ in {1..25}; do [[ -z $(dialog_of_the_game) ]] && break || sleep 0.2; done
[[ -z $(dialog_of_the_game) ]] || fail "the dialog closed from outside stayed"
kill -0 $game_pid || fail "a dialog closed from outside ended the game"
rmdir "$save.tmp"
kill -TERM $game_pid $other_pid
wait $game_pid || fail "did not quit cleanly after its dialog was closed from outside: $(<"$XDG_DATA_HOME/log")"

start_on_own_display
asleep_behind_another_window
mkdir "$save.tmp"
wmctrl -ic "$window"
dialog_shown "with a failed save at a quit by the window manager"
belongs_to_the_game "at a quit by the window manager"
rmdir "$save.tmp"
xdotool windowactivate --sync "$dialog" key Return
wait $game_pid || fail "did not quit cleanly after trying again: $(<"$XDG_DATA_HOME/log")"
kill $other_pid $wm_pid
end_own_display
export DISPLAY=$main_display

# A click finds its button in a window that is too wide: the screen is then 360 x 640, from x = 270 to 630.
timeout 30 "$one_button" &
window=$(window_called 'One Button')
xdotool windowsize --sync "$window" 900 640 mousemove --window "$window" 615 15
while kill -0 $! 2>/dev/null; do xdotool click 1 sleep 0.2; done
wait $! || fail "the click did not reach the button"
