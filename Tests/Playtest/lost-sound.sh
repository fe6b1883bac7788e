#!/usr/bin/env bash
# Plays level 1 from a copy of the resource store, whole and then without the shot's sound, which must fail the run.
# playtest finds its store beside its own folder, so the copy gets a copy of the executable too.
# usage: lost-sound.sh <the resource store> <the command that starts playtest>...
set -euo pipefail
store=$1
shift
launcher=("${@:1:$#-1}")
executable=${!#}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
cp "$executable" "$scratch/bin/"
cp -R "$store" "$scratch/Resources"
copy=("${launcher[@]}" "$scratch/bin/$(basename "$executable")")

# The last line of a level's run, and its exit status.
play() {
    status=0
    "${copy[@]}" level 1 >"$scratch/out" 2>/dev/null || status=$?
    report=$(tail -n 1 "$scratch/out")
}

play
echo "Whole: $report, exit status $status."
[[ $status == 0 && $report == *'"missing": 0,'* ]]

rm "$scratch/Resources/Audio/akmShot1.wav"
play
echo "Without Audio/akmShot1.wav: $report, exit status $status."
[[ $status != 0 && $report =~ \"missing\":\ [1-9] ]]
