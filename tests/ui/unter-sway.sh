#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as a native Wayland client of a sway of its own, and stops sway after:
# headless (no display, no input devices needed, also as root under CI), with two outputs of
# 1890 x 1260 side by side, HEADLESS-1 and HEADLESS-2 at 100 %, a whole number of logical pixels
# at 125, 150 and 175 % (grim would scale a screenshot to the logical size rounded), no Xwayland, every window
# floating and without borders, so that a window's client area stands where the test moves
# it. The program reaches sway through swaymsg (SWAYSOCK) and reads the outputs with grim.
# Exits 77 (skipped) where it cannot mean anything: sway before 1.9 (Debian 12 has 1.7) has no
# fractional scaling, and Qt before 6.5 no fractional scale either.
# Usage: tests/ui/unter-sway.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2; exit 2; }

for programm in sway swaymsg grim; do
    if ! command -v "$programm" >/dev/null 2>&1; then
        echo "No $programm (scripts/install-deps.sh test installs sway and grim where the release's sway scales by fractions)."
        exit 77
    fi
done
version=$(LC_ALL=C sway --version | sed -n 's/^sway version \([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
read -r haupt neben <<<"${version:-0 0}"
if [ "$haupt" -lt 1 ] || { [ "$haupt" -eq 1 ] && [ "$neben" -lt 9 ]; }; then
    echo "sway $(sway --version | sed 's/^sway version //') has no fractional scaling (1.9 and later): a Wayland window gets a whole scale there."
    exit 77
fi
qt=$(pkg-config --modversion Qt6Gui 2>/dev/null || echo 0)
if [ "$(printf '%s\n' 6.5 "$qt" | sort -V | head -n 1)" != 6.5 ]; then
    echo "Qt $qt takes no fractional scale from the compositor (6.5 and later)."
    exit 77
fi

laufzeit=$(mktemp -d /tmp/quirlbahn-sway.XXXXXX)
chmod 700 "$laufzeit"
sway_pid=
aufraeumen() {
    if [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null; then wait "$sway_pid" 2>/dev/null || true; fi
    rm -rf "$laufzeit"
    return 0
}
trap aufraeumen EXIT

cat >"$laufzeit/config" <<'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1890x1260 position 0 0 scale 1
output HEADLESS-2 resolution 1890x1260 position 4000 0 scale 1
focus output HEADLESS-1
default_border none
default_floating_border none
for_window [app_id=".*"] floating enable
CONFIG

env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$laufzeit" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=2 \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway --config "$laufzeit/config" </dev/null >"$laufzeit/protokoll" 2>&1 &
sway_pid=$!
socket=
for _ in $(seq 100); do
    socket=$(find "$laufzeit" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
    [ -n "$socket" ] && [ -S "$laufzeit/wayland-1" ] && break
    if ! kill -0 "$sway_pid" 2>/dev/null; then
        cat "$laufzeit/protokoll" >&2
        echo "sway did not start" >&2
        exit 1
    fi
    sleep 0.1
done
[ -n "$socket" ] || { cat "$laufzeit/protokoll" >&2; echo "sway did not start in time" >&2; exit 1; }

# Qt's Wayland platform leaves some of its objects to the process's end (see
# scripts/run-wayland-tests.sh); the X11 passes check the program's own memory.
rc=0
env -u DISPLAY XDG_RUNTIME_DIR="$laufzeit" WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$socket" QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" "$@" || rc=$?
exit "$rc"
