#!/usr/bin/env bash
# check-complete.sh LUPDATE LRELEASE SOURCE_DIR FOLDERS TS_FILE...
# A translation file is complete when it holds every text of the sources
# (lupdate, run on a copy, finds nothing new) and lrelease reports no entry
# unfinished or untranslated, and no finished entry is empty (Qt would
# show the English text for it). FOLDERS: the source folders below SOURCE_DIR,
# separated by ';' (as CMake lists them).
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3 folders=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
IFS=';' read -r -a dirs <<<"$folders"
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  found=$(cd "$sources" && "$lupdate" -locations none -no-ui-lines -extensions cpp,h "${dirs[@]}" -ts "$work/$name" 2>&1)
  new=$(sed -n 's/.*Found [0-9]* source text(s) (\([0-9]*\) new.*/\1/p' <<<"$found")
  if [ -z "$new" ]; then echo "$name: lupdate said: $found" >&2; status=1; continue; fi
  if [ "$new" != 0 ]; then
    echo "$name: $new text(s) of the sources are missing (run the update_translations target)" >&2
    status=1
  fi
  report=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  unfinished=$(sed -n 's/.*Generated [0-9]* translation(s) ([0-9]* finished and \([0-9]*\) unfinished).*/\1/p' <<<"$report")
  ignored=$(sed -n 's/.*Ignored \([0-9]*\) untranslated source text(s).*/\1/p' <<<"$report")
  if [ -z "$unfinished" ]; then echo "$name: lrelease said: $report" >&2; status=1; continue; fi
  if [ "$unfinished" != 0 ] || [ "${ignored:-0}" != 0 ]; then
    echo "$name: $unfinished unfinished and ${ignored:-0} untranslated entries" >&2
    status=1
  fi
  empty=$(grep -cE '<translation/>|<translation></translation>' "$ts" || true)
  if [ "$empty" != 0 ]; then
    echo "$name: $empty entries with an empty translation" >&2
    status=1
  fi
done
exit $status
