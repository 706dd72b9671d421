#!/usr/bin/env bash
# Runs every benchmark binary of a build folder.
set -euo pipefail
build=${1:-build/release}
export QT_QPA_PLATFORM=offscreen
# The browser benchmarks run node: the one scripts/setup.sh installed into
# .cache/node where the system's is too old comes first.
node_bin="$(cd "$(dirname "$0")/.." && pwd)/.cache/node/bin"
[ -d "$node_bin" ] && export PATH="$node_bin:$PATH"
for b in "$build"/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
