#!/usr/bin/env bash
# check-package.sh [PACKAGE_FOLDER]
# Debian's own checkers on the packages `make package` built: lintian
# (pedantic; errors and warnings fail, overridden tags carry their reason in
# data/debian/*.lintian-overrides), and hardening-check on every program and
# module they hold, beside the hardening flags of every compilation.
#
# Two of hardening-check's lines guess from the finished file. Control flow
# integrity: Debian 12's glibc start files (crti.o, crtn.o, Scrt1.o) carry no
# IBT/SHSTK property, so the linker drops the marking from every program and
# library linked there, a hello world too; -fcf-protection is checked in the
# compile commands instead. Fortify: a file counts as unprotected when it
# calls memcpy or memmove and no checked function, which is what inlined Qt
# and standard containers leave (their sizes are unknown to the compiler);
# such a file passes when those two are all it calls and every compilation
# had _FORTIFY_SOURCE. Any other unprotected function fails. Its stack clash
# line stays "unknown" (which fails nothing): it looks for a probe sequence
# GCC 12 does not emit (GCC 12's is lea/sub/or/cmp/jne, found in the programs
# and the publishing module).
set -euo pipefail
folder=${1:-build/package}
shopt -s nullglob
debs=("$folder"/*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "check-package.sh: no .deb in $folder" >&2; exit 1; }
status=0

echo "== lintian --pedantic"
lintian --pedantic --info --fail-on error,warning "${debs[@]}" || status=1

echo "== hardening flags of every compilation ($folder/compile_commands.json)"
flags=(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection)
if [ -f "$folder/compile_commands.json" ]; then
  python3 - "$folder/compile_commands.json" "${flags[@]}" <<'PY' || status=1
import json, shlex, sys
commands = json.load(open(sys.argv[1]))
missing = [(c["file"], [f for f in sys.argv[2:] if f not in shlex.split(c["command"])]) for c in commands]
missing = [(f, m) for f, m in missing if m]
for f, m in missing:
    print(f"{f}: without {' '.join(m)}")
print(f"{len(commands) - len(missing)} of {len(commands)} compilations with {' '.join(sys.argv[2:])}")
sys.exit(1 if missing else 0)
PY
else
  echo "no compile_commands.json in $folder"; status=1
fi

echo "== hardening-check"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for deb in "${debs[@]}"; do
  dpkg-deb -x "$deb" "$work"
done
while IFS= read -r -d '' file; do
  file -b "$file" | grep -q '^ELF' || continue
  hardening-check --nocfprotection "$file" | sed "s|$work||" && continue
  # Only the fortify guess may fail, and only for memcpy and memmove.
  others=$(hardening-check --verbose "$file" | sed -n 's/^\tunprotected: //p' | grep -vx -e memcpy -e memmove || true)
  if hardening-check --quiet --nocfprotection --nofortify "$file" >/dev/null && [ -z "$others" ]; then
    echo " (fortify: memcpy and memmove of inlined containers only, compiled with _FORTIFY_SOURCE)"
  else
    status=1
  fi
done < <(find "$work" -type f -print0 | sort -z)
exit $status
