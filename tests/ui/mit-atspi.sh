#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an accessibility bus of its own, as a desktop gives a screen reader:
# a private session bus, at-spi2-core's launcher of the AT-SPI bus on it, and the registry.
# The command's Qt program and a reader it starts both find the bus through the session bus,
# as on a desktop; Qt 6.4 given the bus's address directly (AT_SPI_BUS_ADDRESS) never
# announces itself there. Everything is started here as this script's child and stopped after.
# Usage: mit-atspi.sh COMMAND [ARGUMENTS...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }

# The launcher leaves its bus to the init process when it ends. This script takes in such
# orphans instead (a child subreaper, set before it runs again under the same name), so that
# it reaps them itself and none is left behind, whatever init the machine has.
if [ -z "${QUIRLBAHN_ATSPI_AUFFANG:-}" ]; then
    export QUIRLBAHN_ATSPI_AUFFANG=1
    exec /usr/bin/python3 -c '
import ctypes, os, sys
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit("prctl: " + os.strerror(ctypes.get_errno()))
os.execv("/bin/bash", ["bash"] + sys.argv[1:])
' "$0" "$@"
fi

launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
for programm in "$launcher" "$registry"; do
    [ -x "$programm" ] || { echo "$programm is missing: scripts/install-deps.sh test installs at-spi2-core" >&2; exit 1; }
done

ordner=$(mktemp -d /tmp/quirlbahn-atspi.XXXXXX)
sitzung_pid=
launcher_pid=
registry_pid=
# stoppe PID: ends a child and waits for it.
stoppe() {
    [ -z "$1" ] && return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
# waise: the processes this script took in, by the id of their parent.
# Called as $(waise): the subshell that runs it is a child of this script too, and is left out.
waise() {
    local ich=$BASHPID
    ps -o pid= --ppid $$ 2>/dev/null | while read -r pid; do
        [ "$pid" = "$ich" ] || echo "$pid"
    done
}
aufraeumen() {
    stoppe "$registry_pid"
    # The launcher stops its accessibility bus and waits for it when the session bus goes;
    # killed, it would leave that bus to exit unwaited for.
    stoppe "$sitzung_pid"
    if [ -n "$launcher_pid" ]; then
        for _ in $(seq 100); do
            kill -0 "$launcher_pid" 2>/dev/null || break
            sleep 0.05
        done
        stoppe "$launcher_pid"
    fi
    # What the launcher left: its bus, now this script's child, ends as its socket closes.
    local _
    for _ in $(seq 100); do
        [ -z "$(waise)" ] && break
        sleep 0.05
    done
    rm -rf "$ordner"
    return 0
}
trap aufraeumen EXIT
protokoll=$ordner/busse.log

# frage BUS DIENST PFAD METHODE [ARGUMENTE...]: a D-Bus call, its reply as dbus-send prints it.
frage() {
    local bus=$1 dienst=$2 pfad=$3 methode=$4
    shift 4
    dbus-send --bus="$bus" --print-reply=literal --dest="$dienst" "$pfad" "$methode" "$@" 2>/dev/null
}
# warte TEXT COMMAND...: runs COMMAND every 50 ms until it succeeds, at most 5 s, while the
# child started last still runs.
warte() {
    local text=$1 _
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        kill -0 "$!" 2>/dev/null || break
        sleep 0.05
    done
    cat "$protokoll" >&2
    echo "$text" >&2
    exit 1
}

# A session bus of the run's own, never the user's, that starts no services by itself: the
# launcher below is the only one and this script's child.
cat >"$ordner/sitzung.conf" <<KONFIGURATION
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$ordner</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
KONFIGURATION
dbus-daemon --config-file="$ordner/sitzung.conf" --nofork --print-address=3 3>"$ordner/sitzung" \
    >/dev/null 2>>"$protokoll" &
sitzung_pid=$!
warte "dbus-daemon did not start" test -s "$ordner/sitzung"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$ordner/sitzung")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, offered on the session bus. Without a display the launcher leaves the
# X server's root window alone, with settings in memory it starts no dconf service, and its
# socket lies in the run's folder.
env -u DISPLAY GSETTINGS_BACKEND=memory HOME="$ordner" XDG_RUNTIME_DIR="$ordner" \
    "$launcher" --launch-immediately >/dev/null 2>>"$protokoll" &
launcher_pid=$!
gestartet() {
    frage "$DBUS_SESSION_BUS_ADDRESS" org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
        grep -q true
}
warte "at-spi-bus-launcher did not start" gestartet
# Accessibility on, as a desktop's setting turns it on: through the bus's status property, which
# every release of the launcher takes (at-spi2-core 2.62's has no command-line switch for it).
status() {
    frage "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties."$@"
}
status Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    { cat "$protokoll" >&2; echo "at-spi-bus-launcher did not take IsEnabled" >&2; exit 1; }
eingeschaltet() {
    status Get string:org.a11y.Status string:IsEnabled | grep -qw true
}
warte "at-spi-bus-launcher did not turn accessibility on" eingeschaltet
frage "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >"$ordner/atspi"
atspi=$(tr -d ' \n' <"$ordner/atspi")

# The registry as this script's child, so that it is stopped and waited for here.
AT_SPI_BUS_ADDRESS=$atspi "$registry" >/dev/null 2>>"$protokoll" &
registry_pid=$!
registriert() {
    frage "$atspi" org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry |
        grep -q true
}
warte "at-spi2-registryd did not start" registriert

# Qt's bridge to AT-SPI is on only where a desktop turned accessibility on; here always.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
