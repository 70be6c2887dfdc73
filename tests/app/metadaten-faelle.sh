#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The metadata check (metadaten.sh) against copies of the metainfo with one fault each: it
# passes the metainfo as it is and fails each fault, a note as much as an error, and a
# validation that appstreamcli calls failed.
# Usage: metadaten-faelle.sh METAINFO
set -euo pipefail

metainfo=${1:?usage: $0 METAINFO}
hier=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# NAME|SED-EXPRESSION|EXPECTED (pass or fail)
faelle=(
    'unchanged|s/^//|pass'
    'summary in lower case (a note)|s@<summary>Builds@<summary>builds@|fail'
    'summary ending in a full stop (a warning)|s@lets you walk them</summary>@lets you walk them.</summary>@|fail'
    'no summary (an error)|/<summary>Builds/d|fail'
    'a second name (an error)|s@<name>Quirlbahn - Generator</name>@&<name>Quirlbahn</name>@|fail'
    'a release without a date (a validation failure)|s@<release version="1.0" date="2026-12-30"/>@<release version="1.0"/>@|fail'
)
schlecht=0
for fall in "${faelle[@]}"; do
    IFS='|' read -r name ausdruck erwartet <<<"$fall"
    kopie=$tmp/invalid.quirlbahn.quirlbahn.metainfo.xml
    sed -e "$ausdruck" "$metainfo" >"$kopie"
    if [ "$name" != unchanged ] && cmp -s "$kopie" "$metainfo"; then
        echo "FAIL $name: the case changes nothing in $metainfo" >&2
        schlecht=1
        continue
    fi
    ergebnis=fail
    "$hier/metadaten.sh" metainfo "$kopie" >"$tmp/ausgabe" 2>&1 && ergebnis=pass
    if [ "$ergebnis" = "$erwartet" ]; then
        echo "ok   $name: $ergebnis"
    else
        echo "FAIL $name: $ergebnis, expected $erwartet" >&2
        cat "$tmp/ausgabe" >&2
        schlecht=1
    fi
done
exit "$schlecht"
