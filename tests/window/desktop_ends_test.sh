#!/usr/bin/env bash
# desktop_ends_test.sh GAME ONE_BUTTON PLAYTEST: however the desktop ends the game, it is a quit like any other: the last
# save settles the takings and the welcome-back offer, which is open here. The displays are the test's own, so that
# they can be ended.
source "$(dirname "$0")/steps.sh"

truck_started_by_the_mouse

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
    [[ $(state_in "$copy") =~ \"incomePerSecond\":\ ([0-9.]+) ]] || fail "no income"
    offer=$(awk -v income="${BASH_REMATCH[1]}" -v away="$1" 'BEGIN { printf "%d", income * int(away / 60) * 30 }')
    ((offer > 0)) || fail "nothing to offer"
    cp "$copy/SaveFile1.data" "$save"
    money=$(saved_money)
}
# With at least $2 of the takings on top.
quit_cleanly_with_the_offer() {
    exit_status_of $game_pid "the game did not end $1" || fail "did not quit cleanly $1: $(<"$XDG_DATA_HOME/log")"
    (($(saved_money) >= money + offer + $2)) || fail "$1, the last save lost the offer of $offer to $money: $(saved_state)"
}

# The display goes, as at a logout, with the game in front or asleep behind another window, and whatever signal mask
# and dispositions it was started with. Stopped meanwhile, the game finds the display gone only as it wakes, here with
# the Expose of the window that has closed above it waiting.
own_display_up 1280x900
left_ago 1200
start_on_own_display
pause 12
end_own_display
quit_cleanly_with_the_offer "as its display went" 1

for launcher in "" "env --block-signal=TERM"; do
    own_display_up 1280x900
    left_ago 1200
    start_on_own_display $launcher
    pause 2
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
pause 2
kill -TERM $game_pid
within $reply_bound not running $game_pid || fail "a SIGTERM did not end the game started with it blocked"
quit_cleanly_with_the_offer "on SIGTERM, started with it blocked" 0
end_own_display

own_display_up 1280x900
left_ago 1200
start_on_own_display env --ignore-signal=TERM,INT,HUP
asleep_behind_another_window
kill -STOP $game_pid
kill $other_pid
exit_status_of $other_pid "the one-button program did not end on SIGTERM" || true
end_own_display_while_stopped
quit_cleanly_with_the_offer "as its display went, stopped behind a window that then closed" 0

# The output goes into a pipe, as from a launcher, whose reader ends with the display. A line written there is lost.
own_display_up 1280x900
left_ago 1200
mkfifo "$XDG_DATA_HOME/output"
cat "$XDG_DATA_HOME/output" >"$XDG_DATA_HOME/log" &
reader_pid=$!
game_output=$XDG_DATA_HOME/output start_on_own_display
pause 2
kill $reader_pid
exit_status_of $reader_pid "the output's reader did not end on SIGTERM" || true
end_own_display
quit_cleanly_with_the_offer "as its display and its output's reader went" 0

# Another program destroys the window, in play and again behind another window, which the next start finds free.
own_display_up 1280x900
for where in "in play" "behind another window"; do
    left_ago 1200
    start_on_own_display
    if [[ $where == "in play" ]]; then pause 2; else asleep_behind_another_window; fi
    DISPLAY=$own_display x_send xdotool windowclose "$window"
    quit_cleanly_with_the_offer "with its window destroyed $where" 0
done
kill $other_pid
end_own_display

# The quit's question stands wholly on a smaller screen too, and on the screen where the game's window runs past its
# edge.
own_display_up 1280x900
start_on_own_display
DISPLAY=$own_display x_send xdotool windowmove --sync "$window" 1000 50
pause 5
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
within $reply_bound not running $game_pid || fail "with its display gone and its save unwritable, the game asked or hung"
[[ $(written_at) == "$written" && -d $save.tmp ]] || fail "closing with the display gone changed the files"
awk '/display has gone/ { gone = 1 } gone && /cannot replace/ { tried = 1 } END { exit !tried }' "$XDG_DATA_HOME/log" ||
    fail "the last save was not tried, or its failure not logged: $(<"$XDG_DATA_HOME/log")"
(($(grep -c "display has gone" "$XDG_DATA_HOME/log") == 1)) || fail "the lost display was not told once"
rmdir "$save.tmp"
