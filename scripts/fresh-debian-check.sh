#!/usr/bin/env bash
# Tries the README's two commands as a new user would: in a minimal Debian 12
# root made with debootstrap (its three usual sources, git, make, sudo and
# ca-certificates, nothing else), the checkout cloned into it, `make run` and
# then `make test` in a clean login shell with no display; as root, and as a
# user with sudo. Reports each command's time, packages, download and disk,
# and afterwards whether an FTP or SSH service is enabled, a test account can
# log in, or a process was left running. Too slow for the test suite: it
# installs and builds everything from nothing.
#
#   sudo scripts/fresh-debian-check.sh [--as root|user|both] [--only run|test]
#        [--ccache DIR] WORKDIR
#   sudo scripts/fresh-debian-check.sh --package FOLDER WORKDIR
#
# WORKDIR keeps the untouched root (pristine/, made once and reused), one root
# per account (root/, user/), their logs and summary.txt. Commits only: the
# checkout is cloned at its HEAD. The builds run under `nice -n 5`.
# `--only test` goes on in the roots a `--only run` left. `--ccache DIR`
# gives every account DIR as its compiler cache (mounted, shared between the
# accounts), so the second account's builds, or a rerun's, take minutes
# instead of an hour; the times of a build from such a cache are no new
# user's, the time to the first build step (installing) still is. The disk
# figures leave the cache out. A cache filled elsewhere helps only where the
# headers are the same: use one filled in these roots.
#
# --package FOLDER instead installs the packages `make package` left in FOLDER
# into a copy of the pristine root (package/) as a user would, with apt and
# without Recommends: the programs run without a display, a PNG button picture
# exports, a camera-raw one is refused naming gatewright-pictures until that
# is installed too, and purging both leaves no file behind.
set -euo pipefail

as=both
only=
shared_cache=
package_dir=
while [ $# -gt 1 ]; do
  case "$1" in
    --as) as=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --ccache) shared_cache=$(mkdir -p "$2" && cd "$2" && pwd); shift 2 ;;
    --package) package_dir=$(cd "$2" && pwd); shift 2 ;;
    *) break ;;
  esac
done
[ $# -eq 1 ] || { sed -n '2,28p' "$0" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "fresh-debian-check.sh: needs root (debootstrap, chroot)" >&2; exit 2; }
work=$(mkdir -p "$1" && cd "$1" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
summary="$work/summary.txt"
note() { echo "$*" | tee -a "$summary"; }

command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap

pristine="$work/pristine"
if [ ! -f "$pristine/.complete" ]; then
  rm -rf "$pristine"
  debootstrap --variant=minbase --include=git,make,sudo,ca-certificates bookworm "$pristine" "$mirror"
  cat > "$pristine/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
  # Where the network's TLS goes through a local authority, the root trusts
  # what this machine trusts (the registry's certificate would fail otherwise).
  if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    cp /usr/local/share/ca-certificates/*.crt "$pristine/usr/local/share/ca-certificates/"
    chroot "$pristine" update-ca-certificates >/dev/null
  fi
  chroot "$pristine" apt-get update -q >/dev/null
  touch "$pristine/.complete"
fi

mounted=()
mount_into() { # root
  local r=$1
  mount -t proc proc "$r/proc"; mounted+=("$r/proc")
  mount -t sysfs sysfs "$r/sys"; mounted+=("$r/sys")
  mount --bind /dev "$r/dev"; mounted+=("$r/dev")
  mount --bind /dev/pts "$r/dev/pts"; mounted+=("$r/dev/pts")
  mount -t tmpfs tmpfs "$r/run"; mounted+=("$r/run")
  mkdir -p "$r/run/lock"
  mount -t tmpfs -o mode=1777 tmpfs "$r/tmp"; mounted+=("$r/tmp")
  cp /etc/resolv.conf "$r/etc/resolv.conf"
}
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
  mounted=()
}
trap unmount_all EXIT

# Processes still running inside a root, by their ids.
leftovers() { # root
  local p r
  for p in /proc/[0-9]*; do
    r=$(readlink "$p/root" 2>/dev/null) || continue
    [ "$r" = "$1" ] && echo "${p#/proc/} $(tr '\0' ' ' < "$p/cmdline" | cut -c1-100)"
  done
  return 0
}

mb() { du -sxm --exclude=.cache/ccache "$1" | cut -f1; }
packages() { chroot "$1" dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed'; }

run_one() { # account root command
  local account=$1 r=$2 cmd=$3 log="$work/$1-${3// /-}.log" shell start end status
  local before_pkgs before_mb
  before_pkgs=$(packages "$r"); before_mb=$(mb "$r")
  if [ "$account" = root ]; then
    shell=(chroot "$r" /usr/bin/env -i TERM=dumb /bin/bash -l -c "cd /root/gatewright && nice -n 5 $cmd")
  else
    shell=(chroot "$r" /usr/bin/env -i TERM=dumb /usr/sbin/runuser -l dev -c "cd ~/gatewright && nice -n 5 $cmd")
  fi
  start=$(date +%s)
  set +e
  # Each line with the seconds since the start: where installing ends and
  # building begins shows in the log.
  "${shell[@]}" < /dev/null 2>&1 | while IFS= read -r line; do
    printf -v now '%(%s)T' -1
    printf '%5d %s\n' $((now - start)) "$line"
  done > "$log"
  status=${PIPESTATUS[0]}
  set -e
  end=$(date +%s)
  local download first_step
  download=$(grep -o 'Need to get [0-9.,]* [kMG]B' "$log" | sed 's/Need to get //' | paste -sd+ || true)
  first_step=$(grep -m1 -E '^ *[0-9]+ \[1/[0-9]+\]' "$log" | awk '{print $1}' || true)
  note "$account: '$cmd' exit $status in $(( (end - start) / 60 )) min $(( (end - start) % 60 )) s" \
    "(first build step after ${first_step:-?} s);" \
    "packages $before_pkgs -> $(packages "$r"), apt download ${download:-none}," \
    "disk $before_mb -> $(mb "$r") MB; last lines:"
  tail -n 4 "$log" | sed 's/^/    /' | tee -a "$summary"
  return $status
}

check_after() { # account root
  local r=$2 found=0 s
  for s in ssh vsftpd; do
    if compgen -G "$r/etc/systemd/system/*.wants/$s.*" >/dev/null || compgen -G "$r/etc/rc[2-5].d/S*$s" >/dev/null; then
      note "$1: the $s service is enabled"; found=1
    fi
  done
  # Accounts the commands added: none may have a password or a login shell.
  local name pw shell
  while IFS=: read -r name _ _ _ _ _ shell; do
    grep -q "^$name:" "$pristine/etc/passwd" && continue
    pw=$(grep "^$name:" "$r/etc/shadow" | cut -d: -f2)
    case "$shell" in */nologin|*/false) shell= ;; esac
    case "$pw" in '!'*|'*'*|'') pw= ;; esac
    if [ -n "$shell$pw" ] && [ "$name" != dev ]; then
      note "$1: account $name can log in (shell '${shell}', password set: ${pw:+yes})"; found=1
    fi
  done < "$r/etc/passwd"
  local left
  left=$(leftovers "$r")
  if [ -n "$left" ]; then
    note "$1: left running:"; echo "$left" | sed 's/^/    /' | tee -a "$summary"; found=1
    for s in $(echo "$left" | cut -d' ' -f1); do kill "$s" 2>/dev/null || true; done
  fi
  [ $found -eq 0 ] && note "$1: no SSH or FTP service enabled, no new account that can log in, nothing left running"
  return 0
}

# The package check: every step's output in package.log, figures in the summary.
package_check() {
  local r="$work/package" log="$work/package.log" debs=() d
  for d in "$package_dir"/*.deb; do debs+=("$d"); done
  [ ${#debs[@]} -gt 0 ] || { echo "fresh-debian-check.sh: no .deb in $package_dir" >&2; exit 2; }
  rm -rf "$r"
  cp -a "$pristine" "$r"
  mkdir -p "$r/root/check"
  cp "${debs[@]}" "$r/root/check/"
  # A PNG and a camera raw (a minimal linear DNG) as button pictures, each in
  # a project of the oldest format.
  python3 - "$r/root/check" <<'PY'
import struct, sys, zlib
out = sys.argv[1]
def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d))
w, h = 40, 20
png = b''.join(b'\0' + b'\x20\x80\xe0' * w for _ in range(h))
open(out + '/button.png', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                                      + chunk(b'IDAT', zlib.compress(png)) + chunk(b'IEND', b''))
def s16(*v): return b''.join(struct.pack('<H', x) for x in v)
def s32(*v): return b''.join(struct.pack('<I', x) for x in v)
def rat(n, diag): return b''.join(struct.pack('<iI', (1 if i % 4 == 0 else 0) if diag else 1, 1) for i in range(n))
w, h = 32, 24
pix = b''.join(s16(8000 if y < h // 2 else 40000, 40000 if y < h // 2 else 8000, 8000) for y in range(h) for x in range(w))
entries = [(254, 4, 1, s32(0)), (256, 4, 1, s32(w)), (257, 4, 1, s32(h)), (258, 3, 3, s16(16, 16, 16)),
           (259, 3, 1, s16(1, 0)), (262, 3, 1, s16(34892, 0)), (271, 2, 10, b'Vellumark\0'), (272, 2, 5, b'Test\0'),
           (273, 4, 1, b''), (274, 3, 1, s16(1, 0)), (277, 3, 1, s16(3, 0)), (278, 4, 1, s32(h)),
           (279, 4, 1, s32(len(pix))), (284, 3, 1, s16(1, 0)), (50706, 1, 4, b'\1\4\0\0'), (50708, 2, 5, b'Test\0'),
           (50717, 4, 1, s32(65535)), (50721, 10, 9, rat(9, True)), (50728, 5, 3, rat(3, False)), (50778, 3, 1, s16(21, 0))]
data_at = 8 + 2 + 12 * len(entries) + 4
data, ifd = b'', s16(len(entries))
for tag, kind, count, value in entries:
    ifd += s16(tag, kind) + s32(count)
    if tag == 273: ifd += s32(0)
    elif len(value) <= 4: ifd += value.ljust(4, b'\0')
    else:
        ifd += s32(data_at + len(data)); data += value
        if len(data) % 2: data += b'\0'
raw = bytearray(b'II*\0' + s32(8) + ifd + s32(0) + data)
raw[8 + 2 + 12 * 8 + 8:8 + 2 + 12 * 8 + 12] = s32(len(raw))
open(out + '/picture.nef', 'wb').write(bytes(raw) + pix)
for name, picture in (('png', 'button.png'), ('raw', 'picture.nef')):
    open(out + '/' + name + '.gtw', 'w').write(
        'VELLUMARK GATEWRIGHT FILE\nWWW.VELLUMARK.COM\nPLEASE DO NOT EDIT!!!!\n\n'
        'MOVIE WIDTH:360\nMOVIE HEIGHT:40\nMOVIE SWF NAME:' + name + '.swf\nMOVIE SWF PATH:/root/check/\n\n'
        'BUTTON LEFT:265\nBUTTON TOP:19\nBUTTON WIDTH:90\nBUTTON HEIGHT:20\nBUTTON PATH:/root/check/' + picture + '\n\n'
        'ADD USER:1ann pw  \nEND\n')
PY
  mount_into "$r"
  inside() { chroot "$r" /usr/bin/env -i TERM=dumb HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c "$1"; }
  step() { # title command: its output goes to the log, its status is returned
    echo "== $1" >> "$log"
    set +e; inside "$2" >> "$log" 2>&1; local status=$?; set -e
    echo "-- exit $status" >> "$log"
    return $status
  }
  files() { chroot "$r" find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
    -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log -o -path /root \
    -o -path /etc/ld.so.cache -o -path /var/lib/systemd \) -prune -o -print | sort; }
  : > "$log"
  local before_pkgs before_mb main pictures
  main=$(cd "$r/root/check" && ls gatewright_*.deb)
  pictures=$(cd "$r/root/check" && ls gatewright-pictures_*.deb)
  for d in "${debs[@]}"; do
    note "package: $(basename "$d") $(( $(stat -c %s "$d") / 1024 )) KiB, installed size $(dpkg-deb -f "$d" Installed-Size) KiB"
  done
  files > "$work/package-files-before.txt"
  before_pkgs=$(packages "$r"); before_mb=$(mb "$r")
  local ok=yes
  step "apt install $main" "apt-get install -y -q --no-install-recommends /root/check/$main" || ok=
  local download
  download=$(grep -o 'Need to get [0-9.,]* [kMG]B' "$log" | tail -1 | sed 's/Need to get //' || true)
  note "package: $main with apt, no Recommends: packages $before_pkgs -> $(packages "$r") ($(( $(packages "$r") - before_pkgs )) with it), download ${download:-none}, disk $before_mb -> $(mb "$r") MB"
  step "gatewright-cli --version" "gatewright-cli --version" || ok=
  # A picture the program cannot read yet is a warning naming the package to
  # install; the movie gets the built-in button.
  step "export with a PNG button" "cd /root/check && gatewright-cli export png.gtw -o png.swf" || ok=
  tail -n 2 "$log" | grep -q warning && { note "package: the PNG button was not taken"; ok=; }
  step "export with a camera-raw button, no picture package" "cd /root/check && gatewright-cli export raw.gtw -o raw.swf" || ok=
  if tail -n 2 "$log" | grep -q 'warning.*gatewright-pictures'; then
    note "package: without gatewright-pictures: $(tail -n 2 "$log" | head -n 1)"
  else
    note "package: without gatewright-pictures the camera-raw button went unremarked"; ok=
  fi
  # The editor without a display: up once it still runs after a while.
  local status
  echo "== the editor, offscreen, for 20 s" >> "$log"
  set +e
  inside "QT_QPA_PLATFORM=offscreen timeout 20 gatewright /root/check/png.gtw" >> "$log" 2>&1; status=$?
  set -e
  echo "-- exit $status (124: still running when stopped)" >> "$log"
  [ $status -eq 124 ] || { note "package: the editor ended by itself with $status"; ok=; }
  before_pkgs=$(packages "$r")
  step "apt install $pictures" "apt-get install -y -q --no-install-recommends /root/check/$pictures" || ok=
  download=$(grep -o 'Need to get [0-9.,]* [kMG]B' "$log" | tail -1 | sed 's/Need to get //' || true)
  note "package: then $pictures: packages $before_pkgs -> $(packages "$r"), download ${download:-none}, disk $(mb "$r") MB"
  step "export with a camera-raw button" "cd /root/check && gatewright-cli export raw.gtw -o raw.swf" || ok=
  tail -n 2 "$log" | grep -q warning && { note "package: the camera-raw button was not taken with gatewright-pictures"; ok=; }
  step "purge" "apt-get purge -y -q gatewright gatewright-pictures && apt-get autoremove --purge -y -q" || ok=
  files > "$work/package-files-after.txt"
  local left
  left=$(comm -13 "$work/package-files-before.txt" "$work/package-files-after.txt")
  note "package: after the purge $(packages "$r") packages; files left outside /root and the caches: ${left:-none}"
  [ -z "$left" ] || ok=
  local gone
  gone=$(leftovers "$r")
  [ -z "$gone" ] || { note "package: left running: $gone"; ok=; }
  unmount_all
  if [ -n "$ok" ]; then note "package: every step as expected"; else note "package: see $log"; fi
  [ -n "$ok" ]
}

if [ -n "$package_dir" ]; then
  note "== $(date -u '+%F %T') UTC: packages of $package_dir; pristine root $(packages "$pristine") packages, $(mb "$pristine") MB"
  package_check
  exit
fi

accounts=(root user)
[ "$as" = both ] || accounts=("$as")
note "== $(date -u '+%F %T') UTC: $(git -C "$src" rev-parse --short HEAD) of $src; pristine root $(packages "$pristine") packages, $(mb "$pristine") MB"
for account in "${accounts[@]}"; do
  r="$work/$account"
  checkout=/root/gatewright
  [ "$account" = root ] || checkout=/home/dev/gatewright
  if [ "$only" = test ] && [ -d "$r$checkout" ]; then
    # Goes on in the root an earlier `--only run` left, at the checkout's
    # newest commit.
    git -C "$r$checkout" pull -q --ff-only "$src" HEAD
    [ "$account" = root ] || chroot "$r" chown -R dev:dev "$checkout"
  else
    rm -rf "$r"
    cp -a "$pristine" "$r"
    if [ "$account" != root ]; then
      chroot "$r" useradd --create-home --shell /bin/bash --groups sudo dev
      # No one types here: sudo asks no password, which stands for the one
      # prompt a person answers.
      echo 'dev ALL=(ALL) NOPASSWD: ALL' > "$r/etc/sudoers.d/dev"
    fi
    git clone -q "$src" "$r$checkout"
    [ "$account" = root ] || chroot "$r" chown -R dev:dev "$checkout"
  fi
  mount_into "$r"
  if [ -n "$shared_cache" ]; then
    home=/root
    [ "$account" = root ] || home=/home/dev
    mkdir -p "$r$home/.cache/ccache" "$r$home/.config/ccache"
    mount --bind "$shared_cache" "$r$home/.cache/ccache"; mounted+=("$r$home/.cache/ccache")
    # Entries are shared between folders and accounts: debug information
    # does not tie one to its build folder, and both accounts can write.
    printf 'hash_dir = false\numask = 000\n' > "$r$home/.config/ccache/ccache.conf"
    [ "$account" = root ] || chroot "$r" chown -R dev:dev "$home/.cache" "$home/.config"
    note "$account: compiler cache $shared_cache ($(du -sm "$shared_cache" | cut -f1) MB) shared"
  fi
  ok=yes
  [ "$only" = test ] || run_one "$account" "$r" "make run" || ok=
  if [ -n "$ok" ] && [ "$only" != run ]; then
    run_one "$account" "$r" "make test" || true
  fi
  check_after "$account" "$r"
  unmount_all
done
