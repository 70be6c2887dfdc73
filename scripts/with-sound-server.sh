#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a PulseAudio server of its own and stops the server after. Its one output
# is a null sink, "quirlbahn", which plays nowhere; its monitor records what was played there.
# The server's socket, runtime and state live in a temporary folder, so nothing of the user's
# sound session is used or touched. The command finds the server through PULSE_SERVER, and the
# monitor's name in QUIRLBAHN_KLANGQUELLE.
# Usage: scripts/with-sound-server.sh COMMAND [ARGUMENTS...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }

ordner=$(mktemp -d /tmp/quirlbahn-klang.XXXXXX)
server_pid=
aufraeumen() {
    if [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; then wait "$server_pid" 2>/dev/null || true; fi
    rm -rf "$ordner"
    return 0
}
trap aufraeumen EXIT
mkdir -m 0700 "$ordner/laufzeit" "$ordner/home"

# -n: none of the system's default.pa; no shared memory (nothing left in /dev/shm), no
# real-time scheduling through D-Bus, no exit while idle.
HOME=$ordner/home XDG_RUNTIME_DIR=$ordner/laufzeit XDG_CONFIG_HOME=$ordner/home/.config \
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disable-shm=yes \
    --realtime=no --high-priority=no --log-target="file:$ordner/server.log" \
    -L "module-native-protocol-unix socket=$ordner/native auth-anonymous=1" \
    -L "module-null-sink sink_name=quirlbahn format=s16le rate=44100 channels=2" \
    </dev/null >/dev/null 2>&1 &
server_pid=$!
export PULSE_SERVER=unix:$ordner/native QUIRLBAHN_KLANGQUELLE=quirlbahn.monitor
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
        cat "$ordner/server.log" >&2 2>/dev/null || true
        echo "the sound server did not start" >&2
        exit 1
    fi
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "the sound server did not answer in time" >&2; exit 1; }

"$@"
