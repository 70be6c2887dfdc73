#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make autopkgtest (and autopkgtest-debian12, autopkgtest-debian13): the package's own tests
# (debian/tests) run by autopkgtest against the installed package, in a fresh minimal root of a
# Debian release that holds only the package, what the tests name and what apt needs.
#
# The root is one of autopkgtest's unshare backend (a user namespace of its own; unpacked anew
# for every test and removed afterwards) from a minimal tarball that mmdebstrap makes from the
# Debian archive this machine's apt uses, with its apt settings for reaching and trusting it
# (scripts/debian-quellen.sh; SUITE-updates and SUITE-security only where the archive has them).
# The tarball and the downloaded packages (apart from test-in-debian.sh's) are kept under
# build/debian-SUITE/ for the next run; the root is brought up to date at the start of each.
#
# Usage: scripts/autopkgtest.sh SUITE [CHANGES]
#   CHANGES: a full build's .changes (make deb's build/quirlbahn_*_ARCH.changes, built on SUITE);
#            its source package's tests run against its .deb.
#   without: the source package of the tree (scripts/build-deb.sh -S), which autopkgtest first
#            builds in a fresh root of SUITE with nothing but its Build-Depends (running the
#            build-time tests), then tests in another.
# The log and the results go to build/debian-SUITE/autopkgtest/.
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
quelle=$(cd "$hier/.." && pwd)
suite=${1:?usage: $0 SUITE [CHANGES]}
changes=${2:-}
cache=$quelle/build/debian-$suite
tarball=$cache/autopkgtest.tar
# Not test-in-debian.sh's package cache: what apt leaves there as the root's _apt user belongs to
# an id that autopkgtest's user namespace does not map, so apt there could neither write nor
# remove it.
pakete=$cache/autopkgtest-archives
ergebnis=$cache/autopkgtest

# shellcheck source=namensraeume.sh source-path=SCRIPTDIR
. "$hier/namensraeume.sh"
namensraeume_pruefen autopkgtest
"$hier/install-deps.sh" autopkgtest
# shellcheck source=debian-quellen.sh source-path=SCRIPTDIR
. "$hier/debian-quellen.sh"

# The unshare backend maps a range of subordinate user and group ids (for the ordinary user it
# makes in the root, who runs the tests). Debian gives every new user such a range, but not
# root: root gets one here, after the highest range given so far.
benutzer=$(id -un)
if ! grep -qs "^$benutzer:" /etc/subuid || ! grep -qs "^$benutzer:" /etc/subgid; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "$benutzer has no subordinate ids in /etc/subuid and /etc/subgid, which autopkgtest's" >&2
        echo "unshare backend needs; as root: usermod --add-subuids FIRST-LAST --add-subgids FIRST-LAST $benutzer" >&2
        exit 1
    fi
    erste=$(awk -F: '$2 + $3 > m { m = $2 + $3 } END { print (m > 100000 ? m : 100000) }' \
        /dev/null $(ls /etc/subuid /etc/subgid 2>/dev/null))
    echo "Giving $benutzer the subordinate ids $erste-$((erste + 65535)) for autopkgtest's unshare backend"
    usermod --add-subuids "$erste-$((erste + 65535))" --add-subgids "$erste-$((erste + 65535))" "$benutzer"
fi

mkdir -p "$cache" "$pakete/partial"
if [ ! -s "$tarball" ]; then
    debian_quellen "$suite"
    echo "Making a minimal root of Debian $suite for autopkgtest (cached as $tarball)"
    mmdebstrap --variant=minbase --format=tar "${optionen[@]}" "$suite" "$tarball.neu" "${quellen[@]}"
    mv "$tarball.neu" "$tarball"
fi

if [ -z "$changes" ]; then
    dsc=$("$hier/build-deb.sh" -S "$cache/quelle")
    pruefling=("$dsc")
else
    pruefling=("$changes")
fi

rm -rf "$ergebnis"
echo "autopkgtest of ${pruefling[*]} in Debian $suite (log: $ergebnis/log)"
# Exit status 8 (no test ran) fails as well as any other but 0.
autopkgtest --apt-upgrade --output-dir "$ergebnis" "${pruefling[@]}" -- \
    unshare --release "$suite" --tarball "$tarball" --bind "$pakete" /var/cache/apt/archives
