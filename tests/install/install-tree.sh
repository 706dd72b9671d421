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

# The modules the programs open on first need, in the private library folder
# (lib/gatewright, or lib/<multiarch>/gatewright for /usr on Debian); the
# editor itself links no network code (the publishing module brings it).
private=$(dirname "$(find "$prefix" -name libgw_picture_codecs.so -print -quit)")
[[ $private == "$prefix"/lib*/gatewright ]] || fail "the picture module is not in a private library folder: $private"
for module in gw_picture_codecs gw_publishing; do
  lib=$private/lib$module.so
  [ -f "$lib" ] || fail "the module $module is not installed"
  needs=$(ldd "$lib")
  if grep 'not found' <<<"$needs"; then fail "the module $module lacks a library"; fi
done
grep -q libcurl <<<"$needs" || fail "the publishing module does not bring libcurl"
if readelf -d "$prefix/bin/gatewright" | grep NEEDED | grep -E 'libcurl|libQt6Network|libQt6DBus|libqt6keychain'; then
  fail "the editor links network code at start"
fi

# What Debian's tools look for: each package's copyright file and changelog,
# compressed manual pages that render without warnings, AppStream metainfo.
for package in gatewright gatewright-pictures; do
  [ -s "$prefix/share/doc/$package/copyright" ] || fail "$package has no copyright file"
  gzip -t "$prefix/share/doc/$package/changelog.Debian.gz" || fail "$package has no compressed changelog"
done
for page in gatewright gatewright-cli; do
  man=$prefix/share/man/man1/$page.1.gz
  gzip -t "$man" || fail "no compressed manual page $page(1)"
  warnings=$(zcat "$man" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page(1) renders with warnings: $warnings"
done
# Every option the tool's parsers accept is in its help, and so in the
# manual page made from the same table.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
help=$("$prefix/bin/gatewright-cli" --help)
manual=$(zcat "$prefix/share/man/man1/gatewright-cli.1.gz" | sed 's/\\-/-/g')
for option in $(grep -ohE 'QLatin1String\("--?[a-z][a-z-]*"\)' "$source_dir"/app/*.cpp | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
  grep -qe "$option" <<<"$help" || fail "gatewright-cli --help does not mention $option"
  grep -qe "$option" <<<"$manual" || fail "gatewright-cli(1) does not mention $option"
done
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/com.vellumark.gatewright.metainfo.xml" >/dev/null \
  || fail "the AppStream metainfo does not validate"

desktop-file-validate "$prefix/share/applications/gatewright.desktop" || fail "desktop entry does not validate"
for language in de fr es; do
  grep -q "^Comment\[$language\]=" "$prefix/share/applications/gatewright.desktop" || fail "desktop entry has no $language comment"
  grep -q "<comment xml:lang=\"$language\">" "$prefix/share/mime/packages/gatewright.xml" || fail "MIME type has no $language comment"
done
grep -q '^MimeType=application/x-gatewright-project;$' "$prefix/share/applications/gatewright.desktop" \
  || fail "desktop entry does not take projects"
grep -q '^Exec=gatewright %f$' "$prefix/share/applications/gatewright.desktop" || fail "desktop entry passes no file"
update-mime-database "$prefix/share/mime" || fail "MIME type does not load"
grep -q '^application/x-gatewright-project:\*\.gtw$' "$prefix/share/mime/globs" || fail "*.gtw is not mapped"
grep -aq 'VELLUMARK GATEWRIGHT FILE' "$prefix/share/mime/magic" || fail "projects are not recognised by their first line"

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
# Without the picture decoders' package the tool still writes movies: a PNG
# button is read, a camera raw one is refused naming the package to install.
mv "$private/libgw_picture_codecs.so" "$work/"
png=$(ls "$prefix"/share/gatewright/buttons/*.png | head -1)
cp "$png" "$work/photo.nef"
for picture in "$png" "$work/photo.nef"; do
  sed -E "s|^BUTTON PATH:[^\r]*|BUTTON PATH:$picture|" "$work/given.gtw" >"$work/button.gtw"
  XDG_CONFIG_HOME=$work/cli-config "$prefix/bin/gatewright-cli" export "$work/button.gtw" -o "$work/button.swf" \
    2>"$work/button.err" || fail "export with the button $picture failed: $(cat "$work/button.err")"
  case $picture in
    *.png) [ ! -s "$work/button.err" ] || fail "a PNG button needs the picture package: $(cat "$work/button.err")" ;;
    *) grep -q 'read by the package gatewright-pictures, which is not installed' "$work/button.err" \
         || fail "a camera raw button without the picture package: $(cat "$work/button.err")" ;;
  esac
done
mv "$work/libgw_picture_codecs.so" "$private/"
echo "install tree ok"
