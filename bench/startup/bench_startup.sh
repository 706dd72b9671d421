#!/usr/bin/env bash
# Time from process start to the main window's first paint, and resident
# memory then, for the editor and for a minimal Qt window, in one run on one
# machine. Each program runs RUNS times, alternating; medians are reported.
# "First paint" is the paint event of the window itself; "whole frame" is when
# its children have painted too (the minimal window has none).
set -euo pipefail
bin=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-21}

if [ -z "${GW_STARTUP_INNER:-}" ]; then
  if [ -n "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=xcb
  elif command -v xvfb-run >/dev/null 2>&1; then
    export GW_STARTUP_INNER=1 QT_QPA_PLATFORM=xcb
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
  else
    echo "(no X server and no xvfb-run: measuring on the offscreen platform)"
    export QT_QPA_PLATFORM=offscreen
  fi
fi

# The editor keeps its Projects folder beside itself: run a copy in a
# scratch folder so the build tree stays as it is.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$bin/gatewright" "$bin/startup_minimal" "$work/"

measure() { # program [argument] -> "paint_ms kb frame_ms"
  local line
  # Each start on a quiet machine: the last program's exit (its memory
  # handed back, the X server dropping its windows) would slow this one.
  sleep 0.3
  line=$(GW_LAUNCH_NS=$(date +%s%N) GW_STARTUP_REPORT=1 "$work/$1" ${2:-} 2>/dev/null | grep first_paint_ms)
  echo "$line" | sed -E 's/first_paint_ms=([0-9.]+) frame_ms=([0-9.]+) rss_kb=([0-9]+)/\1 \3 \2/'
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: >"$work/editor" ; : >"$work/minimal" ; : >"$work/text"
for _ in $(seq "$runs"); do
  measure startup_minimal >>"$work/minimal"
  measure gatewright >>"$work/editor"
  measure startup_minimal --text >>"$work/text"
done

ed_ms=$(cut -d' ' -f1 "$work/editor" | median)
min_ms=$(cut -d' ' -f1 "$work/minimal" | median)
ed_kb=$(cut -d' ' -f2 "$work/editor" | median)
min_kb=$(cut -d' ' -f2 "$work/minimal" | median)
ed_frame=$(cut -d' ' -f3 "$work/editor" | median)
min_frame=$(cut -d' ' -f3 "$work/minimal" | median)
text_ms=$(cut -d' ' -f1 "$work/text" | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "platform: $QT_QPA_PLATFORM, $runs runs each, medians"
echo "minimal Qt window: first paint ${min_ms} ms, whole frame ${min_frame} ms, resident $((min_kb / 1024)) MB"
echo "editor:            first paint ${ed_ms} ms, whole frame ${ed_frame} ms, resident $((ed_kb / 1024)) MB"
echo "editor / minimal:  first paint $(ratio "$ed_ms" "$min_ms") (target <= 1.2), whole frame $(ratio "$ed_frame" "$min_frame")"
echo "editor resident:   $((ed_kb / 1024)) MB (target < 40 MB)"
echo "for scale: the minimal window with one line of text paints at ${text_ms} ms; editor / that: $(ratio "$ed_ms" "$text_ms")"

# What the editor links beyond the minimal window: the network stack
# (libcurl, Qt Network, the keyring) comes later, with the publishing module.
libs() { ldd "$1" | awk '/=>/ {print $1}' | sort -u; }
extra=$(comm -13 <(libs "$bin/startup_minimal") <(libs "$bin/gatewright") | tr '\n' ' ')
network=$(echo "$extra" | tr ' ' '\n' | grep -E '^lib(curl|Qt6Network|Qt6DBus|qt6keychain)' | tr '\n' ' ' || true)
echo "linked beyond the minimal window: ${extra:-nothing}"
echo "network stack linked at start: ${network:-none} (target none)"
