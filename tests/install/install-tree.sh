#!/usr/bin/env bash
# install-tree.sh BUILD_DIR PROJECT.gtw
# The install tree: programs in bin/, data in share/gatewright/, the desktop
# entry, MIME type and icons where desktops look; the desktop entry and MIME
# type pass the freedesktop tools; the installed editor starts with a
# project from its command line and works in the user's own data folder.
set -euo pipefail
build=$1
project=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/gatewright bin/gatewright-cli share/gatewright/ruffle/ruffle.js share/gatewright/help/index.html \
         share/applications/gatewright.desktop share/mime/packages/gatewright.xml \
         share/icons/hicolor/scalable/apps/gatewright.svg; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for language in de fr es; do
  [ -s "$prefix/share/gatewright/translations/gatewright_$language.qm" ] || fail "the $language translation is not installed"
done
ls "$prefix"/share/gatewright/ruffle/*.wasm >/dev/null 2>&1 || fail "the player's WebAssembly is not installed"
[ "$(ls "$prefix"/share/gatewright/buttons/*.png | wc -l)" -ge 3 ] || fail "fewer than three ready buttons"
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/gatewright.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $icon is not ${size}x${size}: $(file "$icon")"
done
if find "$prefix" -name '*.map' | grep -q .; then fail "source maps are installed"; fi

# The modules the programs open on first need, where they look for them; the
# editor itself links no network code (the publishing module brings it).
for module in gw_picture_codecs gw_publishing; do
  lib=$prefix/lib/gatewright/lib$module.so
  [ -f "$lib" ] || fail "the module $module is not installed"
  needs=$(ldd "$lib")
  if grep 'not found' <<<"$needs"; then fail "the module $module lacks a library"; fi
done
grep -q libcurl <<<"$needs" || fail "the publishing module does not bring libcurl"
if readelf -d "$prefix/bin/gatewright" | grep NEEDED | grep -E 'libcurl|libQt6Network|libQt6DBus|libqt6keychain'; then
  fail "the editor links network code at start"
fi

desktop-file-validate "$prefix/share/applications/gatewright.desktop" || fail "desktop entry does not validate"
grep -q '^MimeType=application/x-gatewright-project;$' "$prefix/share/applications/gatewright.desktop" \
  || fail "desktop entry does not take projects"
grep -q '^Exec=gatewright %f$' "$prefix/share/applications/gatewright.desktop" || fail "desktop entry passes no file"
update-mime-database "$prefix/share/mime" || fail "MIME type does not load"
grep -q '^application/x-gatewright-project:\*\.gtw$' "$prefix/share/mime/globs" || fail "*.gtw is not mapped"

# The installed programs, started as a user would, in a home of their own.
home=$work/home
mkdir -p "$home"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
"$prefix/bin/gatewright-cli" --version | grep -q '^gatewright-cli ' || fail "installed gatewright-cli does not run"
# A project in the current format, written by the installed tool under
# another home, so the editor's own recent list starts empty.
XDG_CONFIG_HOME=$work/cli-config XDG_DATA_HOME=$work/cli-data \
  "$prefix/bin/gatewright-cli" convert "$project" "$work/given.gtw" || fail "installed gatewright-cli convert"
"$prefix/bin/gatewright-cli" page --ruffle "$work/given.gtw" | grep -q 'ruffle/ruffle.js' || fail "page --ruffle"
# Its export writes its pictures into the same per-user folder as the editor.
XDG_CONFIG_HOME=$work/cli-config "$prefix/bin/gatewright-cli" export "$work/given.gtw" -o "$work/given.swf" \
  || fail "installed gatewright-cli export"
[ -f "$XDG_DATA_HOME/gatewright/tempButton.jpg" ] || fail "the tool did not work in the user's data folder"

GW_SCREENSHOT=$work/shot.png timeout 120 "$prefix/bin/gatewright" "$work/given.gtw" \
  || fail "installed editor did not start and stop cleanly"
[ -s "$work/shot.png" ] || fail "installed editor showed no window"
user=$XDG_DATA_HOME/gatewright
[ -d "$user/Projects" ] || fail "no Projects folder in the user's data folder"
[ -f "$user/.seeded" ] || fail "the user's data folder was not seeded"
[ "$(ls "$user"/buttons/*.png | wc -l)" -ge 3 ] || fail "the ready buttons were not seeded"
if [ -e "$prefix/share/gatewright/TIPS.TXT" ]; then
  [ -f "$user/TIPS.TXT" ] || fail "the tips file was not seeded"
fi
[ ! -e "$prefix/bin/Projects" ] || fail "the editor wrote into the program's folder"
grep -rq "given.gtw" "$XDG_CONFIG_HOME" || fail "the project given on the command line was not opened"
echo "install tree ok"
