#!/bin/bash
# Runs a test inside a private D-Bus session with an unlocked gnome-keyring
# (the Secret Service), so the test never sees the user's own keyring.
# Usage: keyring-session.sh [--no-daemon | --stuck-daemon] <test program> [arguments...]
#   --no-daemon     the session bus only: nobody owns the Secret Service name
#   --stuck-daemon  the daemon owns the name but is stopped and never answers
set -euo pipefail

mode=unlocked
case "${1:-}" in
  --no-daemon) mode=none; shift ;;
  --stuck-daemon) mode=stuck; shift ;;
esac
export GW_KEYRING_MODE=$mode

sandbox=$(mktemp -d "${TMPDIR:-/tmp}/gatewright-keyring.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
export HOME="$sandbox/home" XDG_DATA_HOME="$sandbox/data" XDG_RUNTIME_DIR="$sandbox/run" \
       XDG_CONFIG_HOME="$sandbox/config" XDG_CACHE_HOME="$sandbox/cache"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS

# dbus-run-session ends the bus when the inner shell ends; the daemon is
# stopped by its process id before that. Not exec'd: the sandbox is removed
# on exit.
status=0
dbus-run-session -- bash -c '
set -u
if [ "$GW_KEYRING_MODE" = none ]; then
  exec "$@"
fi
# --unlock reads the login keyring password from stdin and creates the
# keyring with it, so nothing ever prompts.
printf "gatewright-test" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
daemon=$!
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; then
    break
  fi
  sleep 0.1
done
if [ "$GW_KEYRING_MODE" = stuck ]; then
  kill -STOP "$daemon"
fi
"$@"
status=$?
kill -CONT "$daemon" 2>/dev/null
kill "$daemon" 2>/dev/null
wait "$daemon" 2>/dev/null
exit $status
' keyring-session "$@" || status=$?
exit $status
