#!/usr/bin/env bash
# flush_test.sh PLAYTEST: watches the system calls of a game that starts and quits, and checks that every save reaches
# the disk before it takes the old one's place, and that the move itself is flushed before the next step. Without
# that, a power cut soon after a save could leave an empty or partial file where the game was.
set -euo pipefail
playtest=$1
work=$(realpath "$(mktemp -d)") # as the traced paths of descriptors are
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"

# The saves are written on the main thread, the only one that is traced, so that no call is split across lines. Each
# descriptor is shown with its path, so that a flush is matched to its file without following opens and closes. The
# leak checker cannot run under a tracer; the other tests have it.
ASAN_OPTIONS=detect_leaks=0 strace -o "$work/calls" -y -s 4096 -e trace=write,fsync,fdatasync,rename,renameat,renameat2 \
    "$playtest" --data "$work/data" - <<<state >/dev/null || {
    echo "the traced game failed, or the system calls cannot be traced here" >&2
    exit 1
}

# A write after the flush undoes it.
awk -v folder="$work/data" '
    function fail(why) { print why > "/dev/stderr"; failed = 1; exit 1 }
    function quoted() { return match($0, /"[^"]*"/) ? substr($0, RSTART + 1, RLENGTH - 2) : "" }
    function descriptor() { return match($0, /<[^>]*>/) ? substr($0, RSTART + 1, RLENGTH - 2) : "" }
    function succeeded() { return $0 ~ /\) *= [0-9]+$/ }
    /^write\(/ { flushed[descriptor()] = 0 }
    /^(fsync|fdatasync)\(/ && succeeded() {
        flushed[descriptor()] = 1
        if (descriptor() == folder) moved = ""
    }
    /^rename/ && succeeded() {
        if (moved != "") fail("the folder was not flushed after " moved " took its place")
        from = quoted()
        if (!(from in flushed) || !flushed[from]) fail(from " took its place without having been flushed")
        moved = from
        if (from ~ /SaveFile1\.data\.tmp$/) saves++
    }
    END {
        if (failed) exit 1
        if (moved != "") fail("the folder was not flushed after " moved " took its place")
        if (saves < 2) fail("the game wrote " saves + 0 " saves, not one at the start and one at the quit")
        print saves " saves, each flushed before and after it took the old one'"'"'s place"
    }
' "$work/calls"
