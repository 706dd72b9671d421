#!/usr/bin/env bash
# Installs what one make target needs on Debian 12, and nothing that is
# already there. Safe to run any number of times.
#
#   scripts/setup.sh run|test|bench|package
#
# run:     building and running the program
# package: that, and what builds the .deb
# bench:   that, and the benchmarks' libraries, browser and servers
# test:    that, and the test libraries, the browser and the test servers
#
# Installing never starts or enables a system service: the test servers'
# packages (openssh-server, vsftpd) come with services the tests never use
# (they start their own servers on 127.0.0.1), so those are disabled again.
set -euo pipefail

target=${1:-test}
root=$(cd "$(dirname "$0")/.." && pwd)
command_name="make $target"
say() { echo "scripts/setup.sh ($command_name): $*" >&2; }

run_packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins
  libjpeg62-turbo-dev zlib1g-dev libglib2.0-dev libfontconfig-dev
  fonts-liberation fonts-dejavu-core
  # pictures: Magick++ with its delegates, LibRaw, FFmpeg, libemf2svg
  libmagick++-6.q16-dev libmagickcore-6.q16-6-extra
  libraw-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libemf2svg-dev
  # publishing: libcurl and the keyring
  libcurl4-openssl-dev libssl-dev qtkeychain-qt6-dev
  # translations: Qt's linguist tools build the .qm files; Qt's own catalogues
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # the player's npm package, and a Node.js for it where the system has none
  curl ca-certificates
)
# the .deb, and Debian's own checkers of packages (scripts/check-package.sh)
package_packages=(dpkg-dev file lintian devscripts)
bench_packages=(
  libbenchmark-dev
  chromium xvfb xauth
  python3 python3-pyftpdlib python3-openssl
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libgumbo-dev
  # the fuzz tests
  clang libclang-rt-14-dev
  chromium xvfb xauth
  # the real servers and keyring the tests start; nss_wrapper lets the SFTP
  # server take a password login without root or a system account
  python3 python3-pyftpdlib python3-openssl openssh-server openssh-client vsftpd libnss-wrapper
  gnome-keyring dbus dbus-bin libsecret-tools
  # the locked pages checked from the published files alone (AES-GCM)
  python3-cryptography
  # install tree checks
  desktop-file-utils shared-mime-info dpkg-dev file appstream groff-base
  # the browser tests' other engines, and Java for the W3C HTML checker
  firefox-esr webkit2gtk-driver default-jre-headless
)

case "$target" in
  run) packages=("${run_packages[@]}"); node_major=0; npm_dirs=(data/ruffle) ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}"); node_major=0; npm_dirs=(data/ruffle) ;;
  # The browser tests' and benchmarks' driver (playwright-core, pinned in its
  # lockfile) needs Node.js 20 or newer; Debian 12's own nodejs is 18.
  bench) packages=("${run_packages[@]}" "${bench_packages[@]}"); node_major=20
    npm_dirs=(data/ruffle tests/support/browser) ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}"); node_major=20
    npm_dirs=(data/ruffle tests/support/browser) ;;
  *) echo "usage: scripts/setup.sh run|test|bench|package" >&2; exit 2 ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
  # Services that come with the packages about to be installed and that
  # nothing here uses: the tests start servers of their own.
  new_services=()
  for p in "${missing[@]}"; do
    case "$p" in
      openssh-server) new_services+=(ssh.service ssh.socket) ;;
      vsftpd) new_services+=(vsftpd.service) ;;
    esac
  done
  say "installing ${missing[*]}"
  # Debian starts a package's service while installing it unless policy-rc.d
  # says no; one already in place (as in containers) is left as it is.
  policy=/usr/sbin/policy-rc.d
  own_policy=
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\n# scripts/setup.sh: no service starts while it installs\nexit 101\n' \
      | "${sudo_cmd[@]}" tee "$policy" >/dev/null
    "${sudo_cmd[@]}" chmod 755 "$policy"
    own_policy=yes
    trap '"${sudo_cmd[@]}" rm -f "$policy"' EXIT
  fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  if [ -n "$own_policy" ]; then
    "${sudo_cmd[@]}" rm -f "$policy"
    trap - EXIT
  fi
  # Services of packages installed just now are disabled (and stopped, should
  # one have started anyway); those the machine had before stay as they were.
  disable=("${new_services[@]}")
  if [ ${#disable[@]} -gt 0 ]; then
    if [ -d /run/systemd/system ] && command -v systemctl >/dev/null 2>&1; then
      "${sudo_cmd[@]}" systemctl disable --now "${disable[@]}" 2>/dev/null || true
    else
      for s in "${disable[@]}"; do
        "${sudo_cmd[@]}" deb-systemd-helper disable "$s" 2>/dev/null || true
      done
    fi
    for s in "${disable[@]}"; do
      s=${s%.service}
      [ ! -e "/etc/init.d/$s" ] || "${sudo_cmd[@]}" update-rc.d "$s" disable >/dev/null 2>&1 || true
    done
    say "disabled the system services ${disable[*]} that came with the test servers"
  fi
fi

# Node.js and npm: the system's where they are new enough, otherwise a pinned
# build from the npm registry in .cache/node (the Makefile puts its bin/ first
# on PATH). The system's own node is never changed.
node_version=20.20.2
npm_version=10.9.4
case "$(uname -m)" in
  x86_64) node_arch=x64
    node_sha512=3de1d033cc007661ed640d66068732819c6ce4b8945adb097b3413901774898f7cecaa46ac3d4edad544c9dbcc662b9771e45a9f1b7bae34e70c407038fba3a1 ;;
  aarch64) node_arch=arm64
    node_sha512=2c25c99cd4c58b21ae601c36819488e4e04531b92300fb7cb2a0ff34aad6a04d90983812b9b4ea16783a19a349f4427c1e9c413067165a96db72ce15a3e0a71a ;;
  *) node_arch= ;;
esac
npm_sha512=3a7506f37e85c1ba1021baad79f0cd9724748131f321fc117c4dc3ba235ec01be7327584a41d15117c01945560aa9373220628fcc1e1dddd877a5fe9b336a900
registry=${npm_config_registry:-https://registry.npmjs.org/}
registry=${registry%/}
node_dir="$root/.cache/node"

# Fetches one registry tarball and checks it against its pinned digest.
fetch() { # url sha512 file
  curl -fsSL --retry 3 -o "$3" "$1"
  if [ "$(sha512sum "$3" | cut -d' ' -f1)" != "$2" ]; then
    say "$1 does not match its pinned digest"
    exit 1
  fi
}

install_node() {
  if [ -z "$node_arch" ]; then
    say "no Node.js build for $(uname -m) in the npm registry: install Node.js $node_major or newer with npm, then run '$command_name' again"
    exit 1
  fi
  local tmp
  tmp=$(mktemp -d "$root/.cache/node-XXXXXX")
  fetch "$registry/node-linux-$node_arch/-/node-linux-$node_arch-$node_version.tgz" "$node_sha512" "$tmp/node.tgz"
  fetch "$registry/npm/-/npm-$npm_version.tgz" "$npm_sha512" "$tmp/npm.tgz"
  mkdir -p "$tmp/node/lib/node_modules/npm" "$tmp/node/etc"
  tar -xzf "$tmp/node.tgz" -C "$tmp/node" --strip-components=1 package/bin package/LICENSE
  tar -xzf "$tmp/npm.tgz" -C "$tmp/node/lib/node_modules/npm" --strip-components=1
  for tool in npm npx; do
    printf '#!/bin/sh\nhere=$(dirname "$(readlink -f "$0")")\nexec "$here/node" "$here/../lib/node_modules/npm/bin/%s-cli.js" "$@"\n' \
      "$tool" > "$tmp/node/bin/$tool"
    chmod 755 "$tmp/node/bin/$tool"
  done
  # Registry certificates are checked against the system's list, as apt and
  # curl check them, not against the one built into node.
  [ ! -f /etc/ssl/certs/ca-certificates.crt ] || echo "cafile=/etc/ssl/certs/ca-certificates.crt" > "$tmp/node/etc/npmrc"
  rm -rf "$node_dir"
  mv "$tmp/node" "$node_dir"
  rm -rf "$tmp"
}

major_of() { "$1" -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0; }

if [ -x "$node_dir/bin/node" ] && [ "$("$node_dir/bin/node" --version 2>/dev/null)" = "v$node_version" ]; then
  export PATH="$node_dir/bin:$PATH"
else
  system_node=$(command -v node || true)
  system_major=0
  [ -n "$system_node" ] && system_major=$(major_of "$system_node")
  if [ -z "$system_node" ] || ! command -v npm >/dev/null 2>&1 || [ "$system_major" -lt "$node_major" ]; then
    if [ -z "$system_node" ]; then
      why="there is no node on PATH"
    elif ! command -v npm >/dev/null 2>&1; then
      why="there is no npm on PATH"
    else
      why="the system's Node.js $("$system_node" --version) is older than $node_major"
    fi
    say "$why; installing Node.js $node_version and npm $npm_version from the npm registry into .cache/node (the system's node stays as it is)"
    mkdir -p "$root/.cache"
    install_node
    export PATH="$node_dir/bin:$PATH"
  fi
fi

# Node packages exactly as their lockfiles pin them: the Flash player the
# program ships (data/ruffle, which the browser tests use too) and the
# browser tests' drivers, audit and HTML checker. The browsers are Debian's
# chromium, firefox-esr and WebKitGTK, the checker runs on Debian's Java: no
# package may download a browser or a Java of its own (no install scripts).
for rel in "${npm_dirs[@]}"; do
  dir="$root/$rel"
  stamp="$dir/node_modules/.lock-stamp"
  if [ ! -f "$stamp" ] || ! cmp -s "$dir/package-lock.json" "$stamp"; then
    (cd "$dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm_config_update_notifier=false npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) || {
      say "npm ci in $rel failed"
      exit 1
    }
    cp "$dir/package-lock.json" "$stamp"
  fi
done
