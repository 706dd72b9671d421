#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, and nothing
# that is already there. Safe to run any number of times.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

apt_packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools
  libjpeg62-turbo-dev zlib1g-dev libglib2.0-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgumbo-dev
  clang libclang-rt-14-dev
  fonts-liberation fonts-dejavu-core
  chromium xvfb xauth
  # pictures: Qt's extra readers, Magick++ with its delegates, LibRaw, FFmpeg, libemf2svg
  qt6-svg-dev qt6-image-formats-plugins
  libmagick++-6.q16-dev libmagickcore-6.q16-6-extra
  libraw-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libemf2svg-dev
  # publishing: libcurl, the keyring, and the real servers and keyring the tests start
  libcurl4-openssl-dev libssl-dev qtkeychain-qt6-dev
  python3 python3-pyftpdlib python3-openssl openssh-server openssh-client vsftpd
  gnome-keyring dbus dbus-bin libsecret-tools curl
  # translations: Qt's linguist tools build the .qm files; Qt's own catalogues
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # install tree checks and the .deb
  desktop-file-utils shared-mime-info dpkg-dev file
)
command -v node >/dev/null 2>&1 || apt_packages+=(nodejs)
command -v npm >/dev/null 2>&1 || apt_packages+=(npm)

missing=()
for p in "${apt_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser tests' driver (playwright-core, pinned in the lockfile) needs
# Node.js 20 or newer; Debian 12's own nodejs package is 18.
node_major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
if [ "$node_major" -lt 20 ]; then
  echo "scripts/setup.sh: Node.js $(node --version 2>/dev/null || echo '(none)') is too old for the browser tests:" >&2
  echo "  the pinned playwright-core needs Node.js 20 or newer, and Debian 12's nodejs package is 18." >&2
  echo "  Install Node.js 20 or newer so that 'node' and 'npm' on PATH are that version (for example" >&2
  echo "  from bookworm-backports or NodeSource), then run 'make test' again." >&2
  exit 1
fi

# Node packages exactly as their lockfiles pin them: the Flash player the
# program ships (data/ruffle, which the browser tests use too) and the
# browser tests' driver. The browser is Debian's chromium: no tool may
# download one of its own.
for dir in "$root/data/ruffle" "$root/tests/support/browser"; do
  stamp="$dir/node_modules/.lock-stamp"
  if [ ! -f "$stamp" ] || ! cmp -s "$dir/package-lock.json" "$stamp"; then
    (cd "$dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    cp "$dir/package-lock.json" "$stamp"
  fi
done
