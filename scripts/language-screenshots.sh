#!/usr/bin/env bash
# Takes every window's picture in a language, at 1x and 1.5x scaling, under
# a private X server, to check that no text is cut: the help's picture tool
# with a translation loaded.
# usage: scripts/language-screenshots.sh BUILD_FOLDER OUT_FOLDER LANGUAGE...
#   LANGUAGE: de, fr, es (the built translations) or pseudo (the tests'
#   pseudo-translation, every text a third longer).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1 out=$2
shift 2
targets=(gw_help_shots gatewright)
for language in "$@"; do [ "$language" = pseudo ] && targets+=(gw_pseudo_translation); done
cmake --build "$build" -j 2 --target "${targets[@]}"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for language in "$@"; do
  if [ "$language" = pseudo ]; then qm=$build/tests/translations/gatewright_pseudo.qm
  else qm=$build/bin/translations/gatewright_$language.qm; fi
  for scale in 1 1.5; do
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/config" \
      XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home" \
      ASAN_OPTIONS=detect_leaks=0 QT_SCALE_FACTOR=$scale \
      xvfb-run -a -s "-screen 0 1600x1200x24" \
      "$build/data/gw_help_shots" "$out/$language-$scale" "$build/bin" "$qm"
  done
done
