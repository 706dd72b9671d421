#!/usr/bin/env bash
# Takes the help's pictures (help/images/*.png) and the README's
# (docs/screenshot.png) from the real windows under a private X server, in a
# temporary home, so no setting of the user's is read or changed. Run it again whenever a window changes.
# usage: scripts/help-screenshots.sh [BUILD_FOLDER]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
# An existing build folder (any kind) is used as it is configured.
[ -f "$build/CMakeCache.txt" ] || \
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target gw_help_shots gatewright
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/config" \
  XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home" \
  ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/data/gw_help_shots" "$root/help/images" "$build/bin"
mv "$root/help/images/new-login.png" "$root/docs/screenshot.png"
