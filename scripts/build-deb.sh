#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean copy of the tree, the Debian way (dpkg-buildpackage
# -us -uc with debian/), and leaves it in OUT_DIR: the source package and the binary one.
# Usage: scripts/build-deb.sh [-S] [OUT_DIR]   (default build/; prints the path of the .deb,
#        with -S only the source package and the path of its .dsc)
#
# The copy holds the files git knows or would add (as they are in the work tree, so changes not
# yet committed are in it), or outside git the whole tree but build/. It goes to
# OUT_DIR/quirlbahn-VERSION, because dpkg-buildpackage writes its results beside the tree it
# builds: the .dsc and its .tar.xz, the .deb, the debug symbols' -dbgsym.deb, the .buildinfo
# and the .changes. The copy is removed afterwards; nothing is written outside OUT_DIR.
set -euo pipefail

wurzel=$(cd "$(dirname "$0")/.." && pwd)
art=(-F)
if [ "${1:-}" = -S ]; then
    art=(-S)
    shift
fi
aus=${1:-$wurzel/build}
mkdir -p "$aus"
aus=$(cd "$aus" && pwd)

name=$(dpkg-parsechangelog -l "$wurzel/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$wurzel/debian/changelog" -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
quelle=$aus/$name-$version

aufraeumen() { rm -rf "$quelle"; }
trap aufraeumen EXIT
rm -rf "$quelle"
rm -f "$aus/${name}_${version}"{.dsc,.tar.xz,_source.buildinfo,_source.changes} \
    "$aus/${name}_${version}_$arch".{deb,buildinfo,changes} "$aus/$name-dbgsym_${version}_$arch.deb"
mkdir -p "$quelle"

if git -C "$wurzel" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$wurzel" ls-files -z --cached --others --exclude-standard |
        (cd "$wurzel" && while IFS= read -r -d '' datei; do
            [ -e "$datei" ] && printf '%s\0' "$datei"
        done) |
        tar -C "$wurzel" --null -T - -cf - | tar -C "$quelle" -xf -
else
    tar -C "$wurzel" --exclude=./build --exclude=./.git -cf - . | tar -C "$quelle" -xf -
fi

(cd "$quelle" && dpkg-buildpackage -us -uc "${art[@]}" -Jauto) >&2

if [ "${art[0]}" = -S ]; then
    dsc=$aus/${name}_$version.dsc
    [ -f "$dsc" ] || { echo "dpkg-buildpackage made no $dsc" >&2; exit 1; }
    echo "$dsc"
    exit 0
fi
deb=$aus/${name}_${version}_$arch.deb
[ -f "$deb" ] || { echo "dpkg-buildpackage made no $deb" >&2; exit 1; }
echo "$deb"
