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
#
# WORKDIR keeps the untouched root (pristine/, made once and reused), one root
# per account (root/, user/), their logs and summary.txt. Commits only: the
# checkout is cloned at its HEAD. The builds run under `nice -n 5`.
# `--only test` goes on in the roots a `--only run` left. `--ccache DIR`
# copies a compiler cache (this machine's, ~/.cache/ccache) into each account
# first, so the builds take minutes instead of hours on a busy machine; the
# times it reports are then no new user's, the time to the first build step
# (installing) still is.
set -euo pipefail

as=both
only=
seed_cache=
while [ $# -gt 1 ]; do
  case "$1" in
    --as) as=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --ccache) seed_cache=$(cd "$2" && pwd); shift 2 ;;
    *) break ;;
  esac
done
[ $# -eq 1 ] || { sed -n '2,21p' "$0" >&2; exit 2; }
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

mb() { du -sxm "$1" | cut -f1; }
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
    if [ -n "$seed_cache" ]; then
      home=/root
      [ "$account" = root ] || home=/home/dev
      mkdir -p "$r$home/.cache" "$r$home/.config/ccache"
      cp -a "$seed_cache" "$r$home/.cache/ccache"
      # The cache was filled from other folders: debug information must not
      # tie an entry to the folder it was built in.
      echo 'hash_dir = false' > "$r$home/.config/ccache/ccache.conf"
      [ "$account" = root ] || chroot "$r" chown -R dev:dev "$home/.cache" "$home/.config"
      note "$account: compiler cache seeded from $seed_cache ($(mb "$seed_cache") MB)"
    fi
  fi
  mount_into "$r"
  ok=yes
  [ "$only" = test ] || run_one "$account" "$r" "make run" || ok=
  if [ -n "$ok" ] && [ "$only" != run ]; then
    run_one "$account" "$r" "make test" || true
  fi
  check_after "$account" "$r"
  unmount_all
done
