#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package the Debian way (dpkg-buildpackage -us -uc, source format 3.0 (quilt))
# and leaves it in OUT_DIR: the upstream tarball, the source package and the binary one.
# Usage: scripts/build-deb.sh [-S] [OUT_DIR]   (default build/; prints the path of the .deb,
#        with -S only the source package and the path of its .dsc)
#
# The upstream tarball NAME_VERSION.orig.tar.xz is `git archive` of the commit without debian/.
# Where the work tree differs from the commit (changes not committed yet, new files git would
# add), it is the archive of a commit of the work tree as it stands, made in a throwaway object
# store beside the repository's, so that nothing is written into the repository. Outside git it
# is the whole tree but build/ and debian/. The source tree is that tarball unpacked to
# OUT_DIR/NAME-VERSION with debian/ beside it, because dpkg-buildpackage writes its results
# beside the tree it builds: the .dsc, its .orig.tar.xz and .debian.tar.xz, the .deb, the debug
# symbols' -dbgsym.deb, the .buildinfo and the .changes. The tree is removed afterwards; nothing
# is written outside OUT_DIR.
#
# The number of jobs is DEB_BUILD_OPTIONS' parallel=N where it is set, else one per processor.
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
ohne_epoche=${version#*:}
upstream=${ohne_epoche%-*}
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
quelle=$aus/$name-$upstream
orig=$aus/${name}_$upstream.orig.tar.xz

hilfe=$(mktemp -d "${TMPDIR:-/tmp}/quirlbahn-deb.XXXXXX")
aufraeumen() { rm -rf "$quelle" "$hilfe"; }
trap aufraeumen EXIT
rm -rf "$quelle"
rm -f "$orig" "$aus/${name}_$ohne_epoche"{.dsc,.debian.tar.xz,.tar.xz,_source.buildinfo,_source.changes} \
    "$aus/${name}_${ohne_epoche}_$arch".{deb,buildinfo,changes} "$aus/$name-dbgsym_${ohne_epoche}_$arch.deb"

# xz on one thread: its output is then the same for the same input.
packe() { xz -c -6 -T1; }

if git -C "$wurzel" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git_im_baum() { git -C "$wurzel" "$@"; }
    # The work tree as git would commit it with `git add -A`, through an index and an object
    # store of this run's own; the repository's objects are only read.
    GIT_ALTERNATE_OBJECT_DIRECTORIES=$(cd "$wurzel" && cd "$(git rev-parse --git-path objects)" && pwd)
    mkdir "$hilfe/objekte"
    export GIT_INDEX_FILE=$hilfe/index GIT_OBJECT_DIRECTORY=$hilfe/objekte GIT_ALTERNATE_OBJECT_DIRECTORIES
    git_im_baum read-tree HEAD
    git_im_baum add -A
    baum=$(git_im_baum write-tree)
    if [ "$baum" = "$(git_im_baum rev-parse 'HEAD^{tree}')" ]; then
        stand=HEAD
    else
        # Dated as HEAD, so that the same work tree always gives the same tarball.
        datum=$(git_im_baum log -1 --format=%cd --date=raw HEAD)
        stand=$(GIT_AUTHOR_NAME=build-deb GIT_AUTHOR_EMAIL=build-deb@invalid GIT_AUTHOR_DATE=$datum \
            GIT_COMMITTER_NAME=build-deb GIT_COMMITTER_EMAIL=build-deb@invalid GIT_COMMITTER_DATE=$datum \
            git_im_baum commit-tree -p HEAD -m "The work tree as it stands" "$baum")
        echo "Upstream tarball from the work tree as it stands (it differs from HEAD)" >&2
    fi
    git_im_baum -c tar.umask=0022 archive --format=tar --prefix="$name-$upstream/" "$stand" -- ':(exclude)debian' | packe >"$orig"
    tar -C "$aus" -xf "$orig"
    git_im_baum -c tar.umask=0022 archive --format=tar "$stand" -- debian | tar -C "$quelle" -xf -
else
    tar -C "$wurzel" --sort=name --owner=0 --group=0 --numeric-owner \
        --exclude=./build --exclude=./.git --exclude=./debian \
        --transform="s|^\.|$name-$upstream|" -cf - . | packe >"$orig"
    tar -C "$aus" -xf "$orig"
    tar -C "$wurzel" -cf - debian | tar -C "$quelle" -xf -
fi

jobs=-Jauto
for option in ${DEB_BUILD_OPTIONS:-}; do
    case $option in parallel=*) jobs=-J${option#parallel=} ;; esac
done
(cd "$quelle" && env -u GIT_INDEX_FILE -u GIT_OBJECT_DIRECTORY -u GIT_ALTERNATE_OBJECT_DIRECTORIES \
    dpkg-buildpackage -us -uc "${art[@]}" "$jobs") >&2

if [ "${art[0]}" = -S ]; then
    dsc=$aus/${name}_$ohne_epoche.dsc
    [ -f "$dsc" ] || { echo "dpkg-buildpackage made no $dsc" >&2; exit 1; }
    echo "$dsc"
    exit 0
fi
deb=$aus/${name}_${ohne_epoche}_$arch.deb
[ -f "$deb" ] || { echo "dpkg-buildpackage made no $deb" >&2; exit 1; }
echo "$deb"
