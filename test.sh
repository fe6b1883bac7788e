#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# usage: ./test.sh [release | sanitize | arm64] [options for ctest]
set -euo pipefail
cd "$(dirname "$0")"
source Scripts/packages.sh

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

install_packages game libraries tests
if [ "$preset" = arm64 ]; then
    install_packages arm64
    Scripts/arm64-sysroot.sh
fi
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
