#!/usr/bin/env bash
# Unpacks the arm64 builds of our libraries into build/sysroot-arm64, leaving this system's own packages alone.
set -euo pipefail
cd "$(dirname "$0")/.."
source Scripts/packages.sh

sysroot=$PWD/build/sysroot-arm64
packages="$(listed_packages libraries | xargs) libgtest-dev libglm-dev nlohmann-json3-dev libstdc++-12-dev"
[ "$(cat "$sysroot/packages" 2>/dev/null)" != "$packages" ] || exit 0

apt_state=$(mktemp -d)
trap 'rm -rf "$apt_state"' EXIT
mkdir -p "$apt_state/lists/partial" "$apt_state/archives/partial"
touch "$apt_state/status"
apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)"
    -o Dir::State="$apt_state" -o Dir::State::status="$apt_state/status" -o Dir::Cache="$apt_state")
"${apt[@]}" update
"${apt[@]}" install -y --download-only --no-install-recommends $packages

rm -rf "$sysroot"
mkdir -p "$sysroot"
for archive in "$apt_state"/archives/*.deb; do
    dpkg-deb -x "$archive" "$sysroot"
done
# An absolute link would lead out of the sysroot, into this system's libraries.
find "$sysroot" -type l -lname '/*' | while read -r link; do
    ln -sfnr "$sysroot$(readlink "$link")" "$link"
done
echo "$packages" >"$sysroot/packages"
