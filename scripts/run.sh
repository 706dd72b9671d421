#!/usr/bin/env bash
# Starts the program from a build folder.
set -euo pipefail
build=${1:-build/release}
bin="$build/bin"
if [ -x "$bin/gatewright" ]; then
  exec "$bin/gatewright"
fi
out="$bin/Projects/default-login.swf"
mkdir -p "$bin/Projects"
QT_QPA_PLATFORM=offscreen "$bin/gatewright-cli" export -o "$out"
echo "Wrote the default login movie to $out"
