#!/usr/bin/env bash
# Plays one seed twice, the second time drawn if asked to, and another seed once, each in a process of its own.
# usage: same-run.sh [--draw] <the command that starts playtest>...
set -euo pipefail
options=()
if [ "$1" = --draw ]; then
    options=("$1")
    shift
fi
playtest=("$@")

digest() {
    "${playtest[@]}" monkey --minutes 0.75 --digest "$@" 2>&1 >/dev/null | grep '^Digest: '
}

first=$(digest --seed 2)
again=$(digest --seed 2 "${options[@]}")
other=$(digest --seed 3)
echo "Seed 2: $first, and again: $again. Seed 3: $other."
[[ $first == "$again" && $first != "$other" ]]
