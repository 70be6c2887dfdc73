#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop metadata and fails on any finding, hints and pedantic notes included,
# but these of appstreamcli's, each for its reason:
# - cid-maybe-not-rdns (a note): the ID's reserved top-level domain .invalid draws it
#   (app/CMakeLists.txt says why the ID claims no real domain);
# - url-homepage-missing (a warning of AppStream 1.0): the project has no web address of its
#   own, and none is made up (debian/ohne-homepage.lintian-overrides lets lintian through for it);
# - unknown-tag developer (a note of AppStream before 1.0, Debian 12's): <developer> is
#   AppStream 1.0's tag, which the older validator does not know yet.
# Usage: metadaten.sh desktop FILE.desktop | metainfo FILE.metainfo.xml | tree ROOT_DIR
set -euo pipefail
export LC_ALL=C.UTF-8

erlaubt='^ *I: [^ ]+ cid-maybe-not-rdns( |$)|^ *W: [^ ]+ url-homepage-missing$|^ *I: [^ ]+ unknown-tag developer$'

appstream() {
    local ausgabe rc=0
    ausgabe=$(appstreamcli "$@" --no-net --pedantic 2>&1) || rc=$?
    printf '%s\n' "$ausgabe"
    local alle befunde
    alle=$(printf '%s\n' "$ausgabe" | grep -E '^ *[EWIP]: ' || true)
    befunde=$(printf '%s\n' "$alle" | grep -v -E "$erlaubt" || true)
    # A warning let through still fails appstreamcli; a failure with no finding at all is one
    # of its own (a file it cannot read).
    if [ -n "$befunde" ] || { [ "$rc" -ne 0 ] && [ -z "$alle" ]; }; then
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
