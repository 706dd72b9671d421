#!/usr/bin/env bash
# Starts the editor from a build folder. It needs a desktop: without one it
# says so and writes the default login movie with the command-line tool,
# which is what `make run` can show there (so it ends well).
set -euo pipefail
build=${1:-build/release}
bin="$build/bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): the editor cannot open its window." >&2
  [ -x "$bin/gatewright-cli" ] || exit 1
  out="$bin/Projects/default-login.swf"
  mkdir -p "$bin/Projects"
  QT_QPA_PLATFORM=offscreen "$bin/gatewright-cli" export -o "$out"
  echo "Wrote the default login movie to $out instead." >&2
  exit 0
fi
exec "$bin/gatewright"
