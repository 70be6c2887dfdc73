#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program used from outside (tests/app/bediene.py: construct, search, walk, print), with
# an X server, an accessibility bus and a CUPS scheduler with a PDF queue of the test's own,
# none of the settings of the user who runs it.
# Skips (exit 77) where no print queue can run (not root, CUPS or cups-pdf missing), except
# under CI=true, where it fails.
# Usage: bedienung.sh PROGRAM
set -euo pipefail

programm=${1:?usage: $0 PROGRAM}
hier=$(cd "$(dirname "$0")" && pwd)
quelle=$(cd "$hier/../.." && pwd)
for befehl in Xvfb xdotool xwd pdfinfo pdfimages dbus-daemon; do
    command -v "$befehl" >/dev/null 2>&1 || { echo "$befehl is missing" >&2; exit 1; }
done

tmp=$(mktemp -d /tmp/quirlbahn-bedienung.XXXXXX)
aufraeumen() {
    "$quelle/scripts/print-queue.sh" stop "$tmp/druck" >/dev/null 2>&1 || true
    rm -rf "$tmp"
}
trap aufraeumen EXIT
# shellcheck source=scripts/abgeschirmt.sh source-path=SCRIPTDIR/../..
. "$quelle/scripts/abgeschirmt.sh"
abschirmen "$tmp/eigen"
# The print queue's filters run as the lp user and must reach its spool below.
chmod a+x "$tmp"
rc=0
umgebung=$("$quelle/scripts/print-queue.sh" start "$tmp/druck") || rc=$?
if [ "$rc" -ne 0 ]; then
    [ "$rc" -eq 3 ] && [ "${CI:-}" != true ] && { echo "no print queue here: skipped" >&2; exit 77; }
    echo "the print queue did not start (exit status $rc)" >&2
    exit 1
fi
eval "$umgebung"
"$quelle/scripts/with-xvfb.sh" "$quelle/tests/ui/mit-atspi.sh" /usr/bin/python3 "$hier/bediene.py" "$programm"
