#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaging test: builds the package (source and .deb, running its build-time tests) from a
# clean copy of the tree (scripts/build-deb.sh), runs lintian on both, unpacks the .deb
# (dpkg-deb -x) into a temporary root, checks what it holds (the file list, no RPATH, the
# metadata validators, the icons) and starts the program that the desktop entry's Exec names
# there, under an X server of its own, until its window is up.
# Skips (exit 77) where the Debian tools are missing, except under CI=true, where it fails.
# Usage: paket.sh SOURCE_DIR SYMBOL_TEST   (SYMBOL_TEST: the test_symbole binary)
set -euo pipefail

quelle=$(cd "${1:?usage: $0 SOURCE_DIR SYMBOL_TEST}" && pwd)
symboltest=${2:?usage: $0 SOURCE_DIR SYMBOL_TEST}
hier=$(cd "$(dirname "$0")" && pwd)
id=invalid.quirlbahn.quirlbahn
titel='Quirlbahn - Generator'

fehlend=()
for befehl in dpkg-buildpackage dh lintian dpkg-deb readelf desktop-file-validate appstreamcli \
    Xvfb xwininfo timeout; do
    command -v "$befehl" >/dev/null 2>&1 || fehlend+=("$befehl")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Missing: ${fehlend[*]} (scripts/install-deps.sh test installs them)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quirlbahn-paket.XXXXXX")
aufraeumen() { rm -rf "$tmp"; }
trap aufraeumen EXIT

schritt() { printf '\n== %s\n' "$*"; }

schritt "dpkg-buildpackage in a clean copy of $quelle"
# The build takes its number of jobs from DEB_BUILD_OPTIONS; one of the test's own where none
# is set, which the build's log must show.
jobs=
for option in ${DEB_BUILD_OPTIONS:-}; do
    case $option in parallel=*) jobs=${option#parallel=} ;; esac
done
if [ -z "$jobs" ]; then
    jobs=3
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs"
fi
start=$SECONDS
if ! deb=$(timeout 600 "$quelle/scripts/build-deb.sh" "$tmp/bau" 2>"$tmp/bau.log"); then
    tail -n 60 "$tmp/bau.log"
    echo "the package build failed (the log's end above)" >&2
    exit 1
fi
echo "built $(basename "$deb") in $((SECONDS - start)) s"
changes=${deb%.deb}.changes

schritt "the build's number of jobs: DEB_BUILD_OPTIONS' parallel=$jobs"
# dh_auto_build's ninja, and ctest under dh_auto_test (debian/rules).
grep -E "^[[:space:]]*cd obj-[^ ]+ && (LC_ALL=[^ ]+ )?ninja -j$jobs -v\$" "$tmp/bau.log" ||
    { echo "dh_auto_build did not run ninja with -j$jobs" >&2; exit 1; }
case " ${DEB_BUILD_OPTIONS:-} " in
*" nocheck "*) ;;
*) grep -E "^CTEST_PARALLEL_LEVEL=$jobs " "$tmp/bau.log" ||
    { echo "dh_auto_test did not run ctest with $jobs jobs" >&2; exit 1; } ;;
esac

schritt "the source package: 3.0 (quilt), the upstream tarball from git"
dsc=${deb%_*.deb}.dsc
format=$(sed -n 's/^Format: //p' "$dsc")
[ "$format" = "3.0 (quilt)" ] || { echo "$(basename "$dsc"): Format: $format, not 3.0 (quilt)" >&2; exit 1; }
orig=$(ls "$tmp/bau"/*.orig.tar.xz)
debiantar=$(ls "$tmp/bau"/*.debian.tar.xz)
# The upstream tarball holds the files that git has or would add, but debian/; the Debian one
# debian/ alone.
if git -C "$quelle" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    diff -u <(cd "$quelle" && git ls-files --cached --others --exclude-standard | grep -v '^debian/' |
            while IFS= read -r datei; do [ -e "$datei" ] && printf '%s\n' "$datei"; done | LC_ALL=C sort) \
        <(tar -tJf "$orig" | grep -v '/$' | cut -d/ -f2- | LC_ALL=C sort) ||
        { echo "$(basename "$orig") differs from git's files (- git, + tarball)" >&2; exit 1; }
    echo "$(basename "$orig"): git's $(tar -tJf "$orig" | grep -c -v '/$') files, debian/ not among them"
fi
fremd=$(tar -tJf "$debiantar" | grep -v '^debian/' || true)
[ -z "$fremd" ] || { echo "$(basename "$debiantar") holds more than debian/: $fremd" >&2; exit 1; }
# A build tree left in the source (make run's build/, debhelper's obj-*) is no change to it:
# dpkg-source -b of the unpacked source package with both still builds the same package.
mkdir "$tmp/nochmal"
dpkg-source -x "$dsc" "$tmp/nochmal/quelle" >/dev/null 2>&1
mkdir -p "$tmp/nochmal/quelle/build/release" "$tmp/nochmal/quelle/obj-x86_64-linux-gnu"
head -c 4096 /dev/urandom >"$tmp/nochmal/quelle/build/release/quirlbahn"
head -c 4096 /dev/urandom >"$tmp/nochmal/quelle/obj-x86_64-linux-gnu/a.o"
# dpkg-source -x leaves the tarballs beside the tree; the new Debian one is made anew.
rm -f "$tmp/nochmal/$(basename "$debiantar")"
if ! (cd "$tmp/nochmal" && dpkg-source -b quelle >"$tmp/nochmal.log" 2>&1); then
    cat "$tmp/nochmal.log" >&2
    echo "dpkg-source -b fails in a source tree with build/ and obj-*/ in it" >&2
    exit 1
fi
if tar -tJf "$tmp/nochmal/$(basename "$debiantar")" | grep -E '(^|/)(build|obj-[^/]*)/'; then
    echo "dpkg-source -b packed a build tree" >&2
    exit 1
fi
mkdir "$tmp/debian-vorher" "$tmp/debian-nachher"
tar -C "$tmp/debian-vorher" -xJf "$debiantar"
tar -C "$tmp/debian-nachher" -xJf "$tmp/nochmal/$(basename "$debiantar")"
diff -r "$tmp/debian-vorher" "$tmp/debian-nachher" >&2 ||
    { echo "a build tree in the source changed the Debian tarball" >&2; exit 1; }
echo "dpkg-source -b with build/ and obj-*/ in the tree: the same Debian tarball, no patch"

schritt "compiler flags and build-time tests of the build"
# Every compile line (ninja's, verbose under debhelper) carries dpkg-buildflags' optimisation
# level and no other, and nothing of a CMake build type (-O3, -DNDEBUG) after it.
optimierung=$(dpkg-buildflags --get CXXFLAGS | grep -o -E -- '(^| )-O[^ ]*' | tr -d ' ' | tail -n 1)
zeilen=$(grep -E '^\[[0-9]+/[0-9]+\] [^ ]*[cg]\+\+ .* -c ' "$tmp/bau.log" || true)
anzahl=$(printf '%s' "$zeilen" | grep -c . || true)
[ "$anzahl" -gt 0 ] || { echo "no compile line in the build's log" >&2; exit 1; }
fremd=$(printf '%s\n' "$zeilen" | grep -o -E -- " -DNDEBUG( |$)| -O[^ ]*" | sort -u | grep -v -x -F -- " $optimierung" || true)
if [ -n "$fremd" ]; then
    echo "compile lines with flags other than dpkg-buildflags' $optimierung:" $fremd >&2
    exit 1
fi
if printf '%s\n' "$zeilen" | grep -v -q -F -- " $optimierung "; then
    echo "a compile line without dpkg-buildflags' $optimierung" >&2
    exit 1
fi
echo "$anzahl compile lines, each with dpkg-buildflags' $optimierung and no other level, no -DNDEBUG"
case " ${DEB_BUILD_OPTIONS:-} " in
*" nocheck "*) echo "DEB_BUILD_OPTIONS=nocheck: no build-time tests" ;;
*)
    # ctest's summary of dh_auto_test.
    LC_ALL=C grep -E '^100% tests passed, 0 tests failed out of [1-9][0-9]*$' "$tmp/bau.log" ||
        { echo "the build ran no tests, or not all passed" >&2; exit 1; } ;;
esac

schritt "lintian --fail-on error,warning"
for datei in "$quelle"/debian/*lintian-overrides "$quelle"/debian/source/lintian-overrides; do
    [ -f "$datei" ] || continue
    # Every override needs its reason: a comment right above it; and names its context, where
    # a wildcard would let any later finding of the tag through as well.
    if ! awk '/^[[:space:]]*#/ { grund = 1; next } /^[[:space:]]*$/ { grund = 0; next }
              { if (!grund) { print FILENAME ": no reason above: " $0; schlecht = 1 } }
              /\*/ { print FILENAME ": a wildcard: " $0; schlecht = 1 }
              END { exit schlecht }' "$datei"; then
        exit 1
    fi
done
timeout 300 lintian --fail-on error,warning --display-info --pedantic "$changes"
echo "lintian: nothing at error or warning level"

schritt "contents of $(basename "$deb")"
wurzel=$tmp/wurzel
dpkg-deb -x "$deb" "$wurzel"
erwartet=(
    usr/games/quirlbahn
    usr/share/applications/$id.desktop
    usr/share/doc/quirlbahn/changelog.Debian.gz
    usr/share/doc/quirlbahn/copyright
    usr/share/man/man6/quirlbahn.6.gz
    usr/share/metainfo/$id.metainfo.xml
)
# The override for the missing homepage (debian/rules), exactly where AppStream fails the
# package's tree for that alone: it then passes with that one tag lowered.
validiert() { LC_ALL=C.UTF-8 appstreamcli validate-tree --no-net "$@" "$wurzel" >/dev/null 2>&1; }
# The file also holds debian/quirlbahn.lintian-overrides.
erwartet+=(usr/share/lintian/overrides/quirlbahn)
ueberschreibungen=$(grep -v '^#' "$wurzel/usr/share/lintian/overrides/quirlbahn" || true)
if validiert; then
    if printf '%s\n' "$ueberschreibungen" | grep -q appstream-metadata-validation-failed; then
        echo "an override of appstream-metadata-validation-failed where the validator passes" >&2
        exit 1
    fi
else
    if validiert --override=url-homepage-missing=info; then
        printf '%s\n' "$ueberschreibungen" | grep -q appstream-metadata-validation-failed ||
            { echo "no override for the missing homepage, which AppStream fails the tree for" >&2; exit 1; }
    else
        LC_ALL=C.UTF-8 appstreamcli validate-tree --no-net "$wurzel" >&2 || true
        echo "appstreamcli fails the package's tree for more than the missing homepage" >&2
        exit 1
    fi
fi
for groesse in 16 32 48 64 128 256; do
    erwartet+=("usr/share/icons/hicolor/${groesse}x$groesse/apps/$id.png")
done
diff -u <(printf '%s\n' "${erwartet[@]}" | LC_ALL=C sort) \
    <(cd "$wurzel" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
    { echo "the package's files differ from the expected ones (- expected, + found)" >&2; exit 1; }
echo "the ${#erwartet[@]} expected files, no others"

# The face is made from the DejaVu installed at build time, and the package says which.
eingebaut=$(dpkg-deb -f "$deb" Built-Using)
dejavu=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' fonts-dejavu-core)
echo "Built-Using: $eingebaut"
[ "$eingebaut" = "$dejavu" ] ||
    { echo "Built-Using is not the installed DejaVu's source, $dejavu" >&2; exit 1; }

abhaengig=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $abhaengig"
case "$abhaengig," in
*-dev,* | *-dev\ * | *'${'*) echo "Depends names a build dependency or an unexpanded variable" >&2; exit 1 ;;
esac
if LC_ALL=C readelf -d "$wurzel/usr/games/quirlbahn" | grep -E '\((RPATH|RUNPATH)\)'; then
    echo "the installed binary has a library search path" >&2
    exit 1
fi
echo "no RPATH or RUNPATH in usr/games/quirlbahn"

schritt "desktop metadata of the package"
"$hier/metadaten.sh" desktop "$wurzel/usr/share/applications/$id.desktop"
"$hier/metadaten.sh" tree "$wurzel"

schritt "icons of the package"
QUIRLBAHN_HICOLOR=$wurzel/usr/share/icons/hicolor "$symboltest" --gtest_brief=1

schritt "the window, started as the desktop entry's Exec says"
exec_zeile=$(sed -n 's/^Exec=//p' "$wurzel/usr/share/applications/$id.desktop")
befehl=${exec_zeile%% *}
programm=
# Found in the package where a user's PATH (Debian's /etc/profile) would find it.
for ordner in usr/local/bin usr/bin bin usr/local/games usr/games; do
    if [ -x "$wurzel/$ordner/$befehl" ]; then programm=$wurzel/$ordner/$befehl; break; fi
done
[ -n "$programm" ] || { echo "Exec=$exec_zeile: $befehl is not in the package" >&2; exit 1; }
echo "Exec=$exec_zeile -> ${programm#"$wurzel"/}"
timeout 120 "$quelle/scripts/with-xvfb.sh" "$hier/fenster-auf.sh" "$titel" "$programm"
