#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of a Wayland compositor of its own and stops the compositor after:
# weston, nested in the X server that DISPLAY names (scripts/with-xvfb.sh starts one). Nested,
# weston's seat has the X server's keyboard, so its windows get the keyboard focus and Qt makes
# them active; under weston's headless backend, which has no keyboard, no window ever is.
# The command sees WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland, and no DISPLAY, so that nothing
# in it falls back to X. The socket lives in XDG_RUNTIME_DIR.
# Usage: scripts/with-weston.sh COMMAND [ARGUMENTS...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }
: "${DISPLAY:?with-weston.sh runs weston in an X server: start it under scripts/with-xvfb.sh}"
: "${XDG_RUNTIME_DIR:?with-weston.sh needs XDG_RUNTIME_DIR, where weston puts its socket}"

name=quirlbahn-wayland-$$
protokoll=$(mktemp)
weston_pid=
aufraeumen() {
    if [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; then wait "$weston_pid" 2>/dev/null || true; fi
    rm -f "$protokoll"
    return 0
}
trap aufraeumen EXIT

# --idle-time=0: the desktop shell would lock the screen after five idle minutes, taking the
# focus from every window. --no-config: no weston.ini of the machine's or the user's.
weston --no-config --backend=x11-backend.so --socket="$name" --width=1280 --height=1024 --idle-time=0 \
    </dev/null >"$protokoll" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$name" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        cat "$protokoll" >&2
        echo "weston did not start" >&2
        exit 1
    fi
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$name" ] || { cat "$protokoll" >&2; echo "weston did not start in time" >&2; exit 1; }

rc=0
env -u DISPLAY WAYLAND_DISPLAY="$name" QT_QPA_PLATFORM=wayland "$@" || rc=$?
exit "$rc"
