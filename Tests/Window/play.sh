#!/usr/bin/env bash
# Plays the real executable in a real window with the mouse, and starts it again. Run it under xvfb-run.
# usage: play.sh <holdpoint>
set -euo pipefail
game=$1
folder=$(mktemp -d)
export XDG_DATA_HOME=$folder SDL_AUDIODRIVER=dummy
trap 'status=$?; kill $(jobs -p) 2>/dev/null || true; [ $status = 0 ] || cat "$folder/log"; rm -rf "$folder"' EXIT

saved() { sqlite3 -cmd '.timeout 2000' "$folder/holdpoint/save.db" "SELECT value FROM entries WHERE key = '$1'" 2>/dev/null; }
is_saved() { [ -n "$(saved "$1")" ]; }
is_logged() { grep -q "$1" "$folder/log"; }

# usage: repeat <action> <condition...>
repeat() {
    for _ in $(seq 200); do
        if "${@:2}"; then return; fi
        $1
        sleep 0.3
    done
    echo "never came true: ${*:2}"
    exit 1
}

# Places are in percent of the window, from its top left.
point() { xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)) sleep 0.1; }
press_play() { point 50 76 && xdotool mousedown 1 sleep 0.1 mouseup 1; }
look_around() { point 50 45 && xdotool mousedown 1 && point 55 45 && point 65 45 && xdotool mouseup 1; }
aim_and_fire() { point 50 84 && xdotool mousedown 1 sleep 0.5 && point 47 84 && point 44 84 && xdotool mouseup 1; }

start_and_play() {
    "$game" >"$folder/log" 2>&1 &
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Holdpoint)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    repeat press_play is_logged "level started $1"
}

close() {
    kill -TERM $!
    wait $!
    if is_logged Fault; then exit 1; fi
}

start_and_play 1
repeat look_around is_saved yindao1
repeat aim_and_fire is_saved yindao2
repeat true is_logged PlayerQiangAttackState
close

player=$(saved jueseId)
sqlite3 "$folder/holdpoint/save.db" "INSERT OR REPLACE INTO entries VALUES('Level', 2)"
start_and_play 2
close
is_logged "角色id=$player "
