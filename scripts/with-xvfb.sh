#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an X server of its own (Xvfb, 1920 x 1200: room for the window at twice its size) and stops the server after.
# QUIRLBAHN_XVFB_SCHIRM gives the screen another size, as WIDTHxHEIGHTxDEPTH.
# Usage: scripts/with-xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }

xvfb_pid=
aufraeumen() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    return 0
}
trap aufraeumen EXIT

# Xvfb picks a free display itself and writes its number to the file once it accepts clients.
nummer_datei=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${QUIRLBAHN_XVFB_SCHIRM:-1920x1200x24}" -nolisten tcp 3>"$nummer_datei" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$nummer_datei" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$nummer_datei" ] || { echo "Xvfb did not start in time" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$nummer_datei")"
rm -f "$nummer_datei"
export QT_QPA_PLATFORM=xcb

"$@"
