#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source Scripts/packages.sh

install_packages game libraries
[ -f build/release/build.ninja ] || cmake --preset release
cmake --build --preset release --target holdpoint
exec build/release/bin/holdpoint
