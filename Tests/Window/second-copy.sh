#!/usr/bin/env bash
# Starts the real executable twice on one save: the second copy must end at once with one line, and the first play on.
# usage: second-copy.sh <holdpoint>
set -euo pipefail
game=$1
folder=$(mktemp -d)
export XDG_DATA_HOME=$folder SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
trap 'status=$?; kill $(jobs -p) 2>/dev/null || true; [ $status = 0 ] || tail -n 20 "$folder"/*.log; rm -rf "$folder"' EXIT

"$game" >"$folder/first.log" 2>&1 &
first=$!
# The first copy has its save open once its start screen is built.
for _ in $(seq 600); do
    if grep -q Main.Init "$folder/first.log"; then break; fi
    kill -0 $first
    sleep 0.1
done
grep -q Main.Init "$folder/first.log"

status=0
timeout 60 "$game" >"$folder/second.log" 2>&1 || status=$?
if [ $status = 0 ] || [ $status = 124 ]; then
    echo "the second copy ended with status $status"
    exit 1
fi
if [ "$(wc -l <"$folder/second.log")" != 1 ] || ! grep -q "already running" "$folder/second.log"; then
    echo "the second copy said something else than that the game is already running"
    exit 1
fi

kill -0 $first
kill -TERM $first
status=0
wait $first || status=$?
if [ $status != 0 ]; then
    echo "the first copy ended with status $status"
    exit 1
fi
