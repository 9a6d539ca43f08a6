#!/usr/bin/env bash
# kill_test.sh PLAYTEST ROUNDS: kills a game that is saving as fast as it can, and checks that the next start finds
# either the save that was being written or the one before. The game counts its saves in gems.
set -euo pipefail
playtest=$1 rounds=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

gems() { echo state | "$playtest" --data "$data" - | sed -E 's/.*"gems": ([0-9]+).*/\1/'; }

saved=$(gems)
for ((round = 1; round <= rounds; round++)); do
    seq -f $'gems %.0f\naway 0\nstate' $((saved + 1)) $((saved + 5000)) > "$data/script"
    : > "$data/output"
    "$playtest" --data "$data" "$data/script" > "$data/output" &
    until [[ -s $data/output ]]; do
        kill -0 $!
        sleep 0.01
    done
    sleep "0.0$((RANDOM % 5))$((RANDOM % 10))"
    kill -KILL $!
    wait $! 2>/dev/null || true

    finished=$((saved + $(wc -l < "$data/output")))
    saved=$(gems)
    if ((saved != finished && saved != finished + 1)) || compgen -G "$data/*.damaged-*"; then
        echo "round $round: save $finished was complete, but the next start found $saved" >&2
        exit 1
    fi
done
echo "$rounds kills, no save lost"
