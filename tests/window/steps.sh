# Sourced by the window tests, which run GAME ONE_BUTTON PLAYTEST, the real executables, on virtual displays of their
# own: the steps they share. Every wait here is bounded and says, when it runs out, what did not happen. Whatever ends
# a test, a failure, its own bound or a signal from outside, it leaves no process, no display, no lock file and no
# folder of its own behind.
#
# Each *_test.sh beside this file is a test of its own, and the tests run side by side. One starts with its own data
# folder ($XDG_DATA_HOME) on a display of its own ($DISPLAY, 1920 x 1080) with no window manager. A round that needs
# another display starts it with own_display_up, and one under a window manager sets DISPLAY and brackets itself with
# window_manager_up NAME and window_manager_down. Wait with within, until_within, exit_status_of or window_called, never
# with a bare wait or loop, and reach the display through x_query, x_try or x_send.
set -euo pipefail
game=$1 one_button=$2 playtest=$3
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export ASAN_OPTIONS=detect_leaks=0 # What the desktop's own libraries keep until exit is not ours to free.

# Bounds, in seconds. They are far above what a step takes on a machine with every core busy: each only turns a hang
# into a message. The whole test's own bound stays below the time-out of whatever runs it, which kills past catching,
# so that the cleanup below still gets to run.
test_bound=${WINDOW_TEST_BOUND:-330}
x_bound=30     # an X client's answer, a window to appear, a display or a window manager to start
reply_bound=20 # the game to save, to ask, to take the keys, to close a window, as a step of the test asks it to
end_bound=60   # a process to end: the game after a signal or an answer, with its last save

test_pid=$$
declare -A servers=() # The X servers started here, by process id, with their display numbers.

# The processes started here, however deep, the X servers left out. Listed before any is killed, so that none is lost
# to a parent that dies first.
descendants_of() {
    local child
    for child in $(ps -o pid= --ppid "$1"); do
        [[ -v servers[$child] ]] || echo "$child"
        descendants_of "$child"
    done
}
# A game that the test failed may be stuck, past hearing SIGTERM, or stopped. An X server, on the other hand, takes its
# socket and any lock file with it only when it ends by a signal that it can catch.
clean_up() {
    local status=$? pid
    set +e
    trap '' TERM INT HUP ALRM USR1
    disown -a # The shell would report each job that is killed here.
    kill -KILL $(descendants_of $test_pid) 2>/dev/null || true
    for pid in "${!servers[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "${!servers[@]}"; do
        for _ in {1..50}; do running "$pid" && sleep 0.2 || break; done
        running "$pid" || continue
        kill -KILL "$pid"
        local number=${servers[$pid]}
        [[ -n $number ]] || continue
        rm -f "/tmp/.X11-unix/X$number"
        [[ $(tr -d ' ' 2>/dev/null <"/tmp/.X$number-lock") != "$pid" ]] || rm -f "/tmp/.X$number-lock"
    done
    rm -rf "$XDG_DATA_HOME"
    exit $status
}
XDG_DATA_HOME=$(mktemp -d)
trap clean_up EXIT
for signal in TERM INT HUP; do
    trap "echo 'the test was ended by SIG$signal' >&2 && exit $((128 + $(kill -l $signal)))" $signal
done
# A step that fails inside a command substitution ends the whole test, not only the subshell that ran it.
trap 'exit 1' USR1
fail() {
    echo "$1" >&2
    ((BASHPID == test_pid)) || kill -USR1 $test_pid
    exit 1
}
trap 'fail "the test ran past its own bound of $test_bound s"' ALRM
{ sleep "$test_bound" && kill -ALRM $test_pid; } &

running() { kill -0 "$1" 2>/dev/null; }
# A sleep that a signal to the test cuts short.
pause() {
    sleep "$1" &
    wait $!
}
# Runs the check "$2..." until it succeeds, at most $1 s, passing on what it printed then; false if it never does.
within() {
    local deadline=$((SECONDS + $1)) output
    shift
    until output=$("$@"); do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
    [[ -z $output ]] || printf '%s\n' "$output"
}
# The same, failing with the message $2 if the check never succeeds.
until_within() {
    local bound=$1 message=$2
    shift 2
    within "$bound" "$@" || fail "$message (waited $bound s)"
}
# The exit status of the background process $1, once it has ended; fails saying $2 if it has not within the bound.
exit_status_of() {
    until_within $end_bound "$2" not running "$1"
    wait "$1"
}
not() { ! "$@"; }

# X clients, each bounded. On a loaded machine the server now and then refuses a connection, and a window that goes
# while a client walks the tree makes the client fail: neither says anything of the game. So a query is tried again
# whatever its failure, and a command that changes something only when it could not connect. A query's output passes
# through a file, which keeps a picture's bytes.
x_query() {
    local deadline=$((SECONDS + x_bound)) output=$XDG_DATA_HOME/x-output.$BASHPID errors=$XDG_DATA_HOME/x-errors.$BASHPID
    until timeout --foreground $x_bound "$@" >"$output" 2>"$errors"; do
        ((SECONDS < deadline)) || fail "no answer to $* in $x_bound s: $(<"$errors")"
        sleep 0.2
    done
    cat "$output"
    rm -f "$output" "$errors"
}
x_send() {
    local deadline=$((SECONDS + x_bound)) errors=$XDG_DATA_HOME/x-errors.$BASHPID status
    while :; do
        status=0
        timeout --foreground $x_bound "$@" 2>"$errors" || status=$?
        ((status != 0)) || break
        ((status != 124)) || fail "$* did not finish in $x_bound s"
        grep -qi "open display" "$errors" && ((SECONDS < deadline)) || fail "$* failed: $(<"$errors")"
        sleep 0.2
    done
    cat "$errors" >&2
    rm -f "$errors"
}
# One try of a query that a check repeats, where a failure only says "not yet".
x_try() { timeout --foreground $x_bound "$@" 2>/dev/null; }
# The windows shown with that name, as one search found them.
window_called() { until_within $x_bound "no window called $1" x_try xdotool search --onlyvisible --name "$1"; }

# Starts an X server of the test's own, of the size given, and names it in $own_display. It does not reset when its
# last client leaves: a client that connects meanwhile would find no display.
own_display_up() {
    local number=$XDG_DATA_HOME/display
    rm -f "$number"
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" 3>"$number" 2>/dev/null &
    server_pid=$!
    servers[$server_pid]=
    until_within $x_bound "no display of the test's own started" display_numbered "$number"
    own_display=:$(<"$number")
    servers[$server_pid]=${own_display#:}
}
display_numbered() { [[ -s $1 ]] || { running $server_pid || fail "the display server ended as it started"; false; }; }
end_own_display() {
    kill $server_pid
    exit_status_of $server_pid "the display server did not end on SIGTERM" || true
    unset "servers[$server_pid]"
}
own_display_up 1920x1080
export DISPLAY=$own_display

# Starts the window manager named (openbox, icewm or i3) on $DISPLAY, and waits until it manages windows: until the
# root names a check window that names itself, so that one left by a window manager that has gone does not count. Its
# files stay in the test's folder; i3 is given a configuration of its own, with no bar and nothing started, as without
# one it would ask how to set itself up.
window_manager_up() {
    local home=$XDG_DATA_HOME/$1-home command=("$1")
    mkdir -p "$home/run" && chmod 700 "$home/run"
    case $1 in
        openbox | icewm) ;;
        i3)
            printf '%s\n' "# i3 config file (v4)" "font fixed" >"$home/i3-config"
            command=(i3 -c "$home/i3-config")
            ;;
        *) fail "no window manager called $1 here" ;;
    esac
    env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" XDG_RUNTIME_DIR="$home/run" "${command[@]}" \
        >"$home/log" 2>&1 &
    wm_pid=$! wm_name=$1
    until_within $x_bound "the window manager $1 did not start managing windows" managing_windows
}
managing_windows() {
    local check
    running $wm_pid || fail "the window manager $wm_name ended as it started: $(<"$XDG_DATA_HOME/$wm_name-home/log")"
    [[ $(x_try xprop -root _NET_SUPPORTING_WM_CHECK) =~ \#\ (0x[0-9a-f]+) ]] && check=${BASH_REMATCH[1]} &&
        [[ $(x_try xprop -id "$check" _NET_SUPPORTING_WM_CHECK) == *"# $check" ]]
}
window_manager_down() {
    kill $wm_pid
    exit_status_of $wm_pid "the window manager $wm_name did not end on SIGTERM" || true
}

# The game's steps.
save=$XDG_DATA_HOME/SnackLane/SaveFile1.data
# The one-button program takes the focus from the game, on the display at hand.
behind_another_window() {
    local other
    "$one_button" 2>/dev/null &
    other_pid=$!
    other=$(window_called 'One Button')
    x_send xdotool windowfocus --sync "$other"
}

# Starts the game and clicks, for a while, at each of these heights: 448 is the first popup's button, 590 the sale
# button. A hang-up that this script was started to ignore (nohup) must still reach the game.
start_clicking_at() {
    env --default-signal=HUP "$game" 2>"$XDG_DATA_HOME/log" &
    game_pid=$!
    window=$(window_called 'Snack Lane')
    x_send xdotool windowsize --sync "$window" 360 640
    for _ in {1..12}; do
        for y in "$@"; do x_send xdotool mousemove --window "$window" 180 "$y" click 1 sleep 0.4; done
    done
}

# A signal is a clean quit, `$2` saying when. quit_by also wants a log without errors, which a failed save writes.
ends_cleanly_on() {
    kill -"$1" $game_pid
    exit_status_of $game_pid "the game did not end on SIG$1${2:+ $2}" ||
        fail "did not quit cleanly on SIG$1${2:+ $2}: $(<"$XDG_DATA_HOME/log")"
}
quit_by() {
    ends_cleanly_on "$1"
    if grep -i error "$XDG_DATA_HOME/log"; then fail "logged an error"; fi
}

# What the game holds in the save at $1, a folder that playtest may write over.
state_in() { timeout --foreground $end_bound "$playtest" --data "$1" - <<<state || echo "playtest failed on the save: $?"; }
# Read from a copy, which playtest writes over when it quits.
saved_state() {
    local copy
    copy=$(mktemp -d -p "$XDG_DATA_HOME")
    cp "$save" "$copy"
    state_in "$copy"
}
saved_money() { [[ $(saved_state) =~ \"money\":\ ([0-9]+) ]] && echo "${BASH_REMATCH[1]}" || echo -1; }
written_at() { stat -c %y "$save" 2>/dev/null || true; }
written_since() { [[ $(written_at) != "$1" ]]; }

# Only the popup's button starts the truck, and only its sales put money in the wallet, collected by the sale button or
# at the quit. A slow machine needs longer.
truck_started_by_the_mouse() {
    for round in {1..5}; do
        start_clicking_at 448 590
        quit_by TERM
        (($(saved_money) > 0)) && break
        ((round < 5)) || fail "the mouse started nothing: $(saved_state)"
    done
}

# The game's own window has a class, and the system dialog has none.
dialog_of_the_game() { x_query xwininfo -root -tree | awk '/"Snack Lane": \(\)/ { print $1 }'; }
no_dialog_of_the_game() { [[ -z $(dialog_of_the_game) ]]; }
dialog_shown() { dialog=$(until_within $reply_bound "$1, the game asked nothing" dialog_or_closed "$1"); }
dialog_or_closed() {
    local found
    found=$(dialog_of_the_game)
    [[ -n $found ]] && echo "$found" && return
    running $game_pid || fail "$1, the game closed without asking"
    false
}
# With no window manager to hand them over, the dialog takes the keys from the game's window.
dialog_has_the_keys() {
    until_within $reply_bound "the dialog did not take the keys from the game" has_the_keys "$dialog"
}
has_the_keys() {
    local focus
    focus=$(x_try xdotool getwindowfocus) && ((focus == $1))
}
# Wholly on the screen, and centred on the game's window as far as that allows.
place_of() { x_query xwininfo -id "$1" | awk '/Absolute upper-left [XY]|Width|Height/ { printf "%s ", $NF } END { print "" }'; }
dialog_stands_on_screen() {
    local x y width height screen_width screen_height centred
    read -r x y width height < <(place_of "$dialog")
    read -r _ _ screen_width screen_height < <(place_of "$(x_query xwininfo -root | awk '/Window id/ { print $4 }')")
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "$1, the dialog stands off the ${screen_width}x$screen_height screen at ${width}x$height+$x+$y"
    read -r centred < <(place_of "$window" | awk -v width="$width" -v screen="$screen_width" \
        '{ x = int($1 + ($3 - width) / 2); print (x < 0 ? 0 : x + width > screen ? screen - width : x) }')
    (((x - centred) ** 2 <= 4)) ||
        fail "$1, the dialog at ${width}x$height+$x+$y is not centred on the game at $(place_of "$window")"
}
answer() {
    dialog_has_the_keys
    x_send xdotool key "$1"
    exit_status_of $game_pid "the game did not end after $1" ||
        fail "did not quit cleanly after $1: $(<"$XDG_DATA_HOME/log")"
}
# The quit's question, with a save that cannot be written, gives the play back on `$2`, a key or a close of the
# question as the step of the test does it: the quit is called off, and nothing is written or thrown away.
keeps_playing_on() {
    "${@:2}"
    until_within $reply_bound "$1, the quit's question stayed up" no_dialog_of_the_game
    pause 1
    running $game_pid || fail "$1, the game closed: $(<"$XDG_DATA_HOME/log")"
    [[ $(written_at) == "$written" && -d $save.tmp ]] || fail "$1, playing on changed the files"
}
# Presses the question's button that stands at `$1` pixels from its right edge, on the row at the bottom: "Try again"
# at 72, "Close without saving", the leftmost of the three, at 480.
press_button_of_question() {
    local width height
    read -r _ _ width height < <(place_of "$dialog")
    x_send xdotool mousemove --window "$dialog" $((width - $1)) $((height - 31)) click 1
}
close_without_saving() {
    press_button_of_question 480
    exit_status_of $game_pid "the game did not end after Close without saving" ||
        fail "did not quit cleanly after Close without saving: $(<"$XDG_DATA_HOME/log")"
    [[ $(written_at) == "$written" && -d $save.tmp ]] || fail "closing without saving changed the files"
}

# Through the launcher given, if any, with all its output going to $game_output.
start_on_own_display() {
    DISPLAY=$own_display "$@" "$game" 2>"${game_output:-$XDG_DATA_HOME/log}" >&2 &
    game_pid=$!
    window=$(DISPLAY=$own_display window_called 'Snack Lane')
    [[ -n $(x_query xprop -display "$own_display" -id "$window" WM_CLASS | grep =) ]] ||
        fail "the start found the game running"
    DISPLAY=$own_display until_within $x_bound "the game drew nothing in its window" window_drawn
}
# Anything but black in the lower half of the window's picture, past the header: the loading screen, which the
# welcome-back offer follows within a moment. The window shows black until the game draws.
window_drawn() {
    local picture=$XDG_DATA_HOME/picture
    x_try xwd -silent -id "$window" >"$picture" &&
        [[ -n $(tail -c $(($(stat -c %s "$picture") / 2)) "$picture" | tr -d '\0' | head -c 1) ]]
}
# In play, where a failed save is told, the save made unwritable and the focus taken.
failed_save_told_behind_another_window() {
    pause 5
    mkdir "$save.tmp"
    DISPLAY=$own_display behind_another_window
    DISPLAY=$own_display dialog_shown "with a failed save as the focus went $1"
}
# Once the welcome-back offer has opened, as it has in the rounds in front.
asleep_behind_another_window() {
    pause 2
    written=$(written_at)
    DISPLAY=$own_display behind_another_window
    until_within $reply_bound "behind another window on its own display, the game wrote no save" written_since "$written"
    pause 1
}
