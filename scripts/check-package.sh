#!/usr/bin/env bash
# check-package.sh [PACKAGE_FOLDER]
# Debian's own checkers on the packages `make package` built: lintian
# (pedantic; errors and warnings fail, overridden tags carry their reason in
# data/debian/*.lintian-overrides), and hardening-check on every program and
# module they hold.
set -euo pipefail
folder=${1:-build/package}
shopt -s nullglob
debs=("$folder"/*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "check-package.sh: no .deb in $folder" >&2; exit 1; }
status=0

echo "== lintian --pedantic"
lintian --pedantic --info --fail-on error,warning "${debs[@]}" || status=1

echo "== hardening-check"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for deb in "${debs[@]}"; do
  dpkg-deb -x "$deb" "$work"
done
while IFS= read -r -d '' file; do
  if file -b "$file" | grep -q '^ELF'; then
    hardening-check "$file" | sed "s|$work||" || status=1
  fi
done < <(find "$work" -type f -print0 | sort -z)
exit $status
