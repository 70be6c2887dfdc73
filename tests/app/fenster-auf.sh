#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a program on the X server in DISPLAY, waits (at most 60 s) until a window with the given
# title is mapped and viewable, then ends the program. Fails when the program ends before or no
# such window appears.
# Usage: fenster-auf.sh TITLE PROGRAM [ARGUMENTS...]
set -euo pipefail

titel=${1:?usage: $0 TITLE PROGRAM [ARGUMENTS...]}
shift
protokoll=$(mktemp)
"$@" >"$protokoll" 2>&1 &
pid=$!
aufraeumen() {
    if kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
    rm -f "$protokoll"
    return 0
}
trap aufraeumen EXIT

for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
        rc=0
        wait "$pid" || rc=$?
        cat "$protokoll" >&2
        echo "$1 ended (exit status $rc) before its window was up" >&2
        exit 1
    fi
    # xwininfo's lines: 0x1234567 "TITLE": ("class" "Class")  WIDTHxHEIGHT+X+Y  +X+Y
    fenster=$(LC_ALL=C xwininfo -root -tree | grep -F "\"$titel\": (" | awk '{ print $1 }' | head -n 1 || true)
    if [ -n "$fenster" ] && LC_ALL=C xwininfo -id "$fenster" | grep -q 'Map State: IsViewable'; then
        groesse=$(LC_ALL=C xwininfo -id "$fenster" | awk '/Width:/ { b = $2 } /Height:/ { h = $2 } END { print b "x" h }')
        echo "window \"$titel\" ($fenster, $groesse) is up"
        exit 0
    fi
    sleep 0.1
done
cat "$protokoll" >&2
echo "no viewable window \"$titel\" within 60 s" >&2
exit 1
