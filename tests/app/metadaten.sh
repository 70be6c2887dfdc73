#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop metadata and fails on any finding, hints and pedantic notes included,
# but one: appstreamcli's note cid-maybe-not-rdns, which the ID's reserved top-level domain
# .invalid draws (app/CMakeLists.txt says why the ID claims no real domain).
# Usage: metadaten.sh desktop FILE.desktop | metainfo FILE.metainfo.xml | tree ROOT_DIR
set -euo pipefail
export LC_ALL=C.UTF-8

erlaubt='cid-maybe-not-rdns'

appstream() {
    local ausgabe rc=0
    ausgabe=$(appstreamcli "$@" --no-net --pedantic 2>&1) || rc=$?
    printf '%s\n' "$ausgabe"
    local befunde
    befunde=$(printf '%s\n' "$ausgabe" | grep -E '^ *[EWIP]: ' | grep -v -E "^ *I: [^ ]+ $erlaubt( |$)" || true)
    if [ "$rc" -ne 0 ] || [ -n "$befunde" ]; then
        echo "appstreamcli $1: exit status $rc, findings:" >&2
        printf '%s\n' "$befunde" >&2
        exit 1
    fi
}

case "${1:-}" in
desktop)
    ausgabe=$(desktop-file-validate "$2" 2>&1) || { printf '%s\n' "$ausgabe" >&2; exit 1; }
    [ -z "$ausgabe" ] || { printf 'desktop-file-validate: %s\n' "$ausgabe" >&2; exit 1; }
    echo "desktop-file-validate $2: no findings"
    ;;
metainfo) appstream validate "$2" ;;
tree) appstream validate-tree "$2" ;;
*) echo "usage: $0 desktop FILE | metainfo FILE | tree ROOT_DIR" >&2; exit 2 ;;
esac
