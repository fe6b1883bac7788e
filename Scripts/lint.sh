#!/usr/bin/env bash
# Checks the layout of the code against .clang-format, and the code against .clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
source Scripts/packages.sh

install_packages game libraries lint
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

[ -f build/release/compile_commands.json ] || cmake --preset release
git ls-files 'Engine/*.cpp' 'Source/*.cpp' 'Tools/*.cpp' 'Tests/Playtest/*.cpp' |
    xargs -P "$(nproc)" -n 4 clang-tidy -p build/release --quiet --extra-arg=-fno-caret-diagnostics --extra-arg=-Wno-everything
echo "Format and lint are clean."
