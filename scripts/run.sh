#!/usr/bin/env bash
# Starts the editor from a build folder. It needs a desktop: without one it
# says so and writes the default login movie with the command-line tool.
set -euo pipefail
build=${1:-build/release}
bin="$build/bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): the editor cannot open its window." >&2
  if [ -x "$bin/gatewright-cli" ]; then
    out="$bin/Projects/default-login.swf"
    mkdir -p "$bin/Projects"
    QT_QPA_PLATFORM=offscreen "$bin/gatewright-cli" export -o "$out"
    echo "Wrote the default login movie to $out instead." >&2
  fi
  exit 1
fi
exec "$bin/gatewright"
