#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop metadata and fails on any finding, hints and pedantic notes included,
# and wherever appstreamcli says the validation failed, but for these notes of appstreamcli's,
# each for its reason:
# - cid-maybe-not-rdns: the ID's reserved top-level domain .invalid draws it
#   (app/CMakeLists.txt says why the ID claims no real domain);
# - url-homepage-missing, lowered to a note: the project has no web address of its own, and
#   none is made up. AppStream 1.0 warns of a missing homepage, which fails the validation,
#   and lets exactly this tag be lowered for a component that has none (its validator's
#   --override); the older validator of Debian 12 does not know the tag;
# - unknown-tag developer (AppStream before 1.0, Debian 12's): <developer> is AppStream 1.0's
#   tag, which the older validator does not know yet.
# Usage: metadaten.sh desktop FILE.desktop | metainfo FILE.metainfo.xml | tree ROOT_DIR
set -euo pipefail
export LC_ALL=C.UTF-8

erlaubt='^ *I: [^ ]+ cid-maybe-not-rdns( |$)|^ *I: [^ ]+ url-homepage-missing$|^ *I: [^ ]+ unknown-tag developer$'

appstream() {
    local ausgabe rc=0 herabgestuft=()
    # Only a validator that knows the tag can lower it (an unknown one fails the call).
    ausgabe=$(appstreamcli "$@" --no-net --pedantic 2>&1 || true)
    if printf '%s\n' "$ausgabe" | grep -q -E '^ *W: [^ ]+ url-homepage-missing$'; then
        herabgestuft=(--override=url-homepage-missing=info)
    fi
    ausgabe=$(appstreamcli "$@" --no-net --pedantic "${herabgestuft[@]}" 2>&1) || rc=$?
    printf '%s\n' "$ausgabe"
    local befunde
    befunde=$(printf '%s\n' "$ausgabe" | grep -E '^ *[EWIP]: ' | grep -v -E "$erlaubt" || true)
    if [ -n "$befunde" ] || [ "$rc" -ne 0 ] || printf '%s\n' "$ausgabe" | grep -q 'Validation failed'; then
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
