# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test and benchmark runners. A test run sees nothing of the settings of the
# user who starts it: a home, configuration and runtime folder of the run's own, so neither
# ~/.config/fontconfig nor Qt's settings nor ~/.cups/lpoptions, and as CUPS's client
# configuration an empty folder instead of /etc/cups, whose lpoptions could name another
# default printer.

# abschirmen DIR: DIR is a new, empty folder that the caller removes afterwards.
abschirmen() {
    local ordner=$1
    mkdir -p "$ordner/home" "$ordner/laufzeit" "$ordner/cups-client"
    chmod 0700 "$ordner/laufzeit"
    export HOME=$ordner/home XDG_RUNTIME_DIR=$ordner/laufzeit CUPS_SERVERROOT=$ordner/cups-client
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME PRINTER LPDEST PAPERSIZE PAPERCONF
}
