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
start=$SECONDS
if ! deb=$(timeout 600 "$quelle/scripts/build-deb.sh" "$tmp/bau" 2>"$tmp/bau.log"); then
    tail -n 60 "$tmp/bau.log"
    echo "the package build failed (the log's end above)" >&2
    exit 1
fi
echo "built $(basename "$deb") in $((SECONDS - start)) s"
changes=${deb%.deb}.changes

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
    # Every override needs its reason: a comment right above it.
    if ! awk '/^[[:space:]]*#/ { grund = 1; next } /^[[:space:]]*$/ { grund = 0; next }
              { if (!grund) { print FILENAME ": no reason above: " $0; schlecht = 1 } }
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
    usr/share/doc/quirlbahn/changelog.gz
    usr/share/doc/quirlbahn/copyright
    usr/share/man/man6/quirlbahn.6.gz
    usr/share/metainfo/$id.metainfo.xml
)
# The override for the missing homepage, where AppStream asks for one (debian/rules).
case $(LC_ALL=C.UTF-8 appstreamcli validate --no-net "$quelle/app/$id.metainfo.xml" 2>&1 || true) in
*url-homepage-missing*) erwartet+=(usr/share/lintian/overrides/quirlbahn) ;;
esac
for groesse in 16 32 48 64 128 256; do
    erwartet+=("usr/share/icons/hicolor/${groesse}x$groesse/apps/$id.png")
done
diff -u <(printf '%s\n' "${erwartet[@]}" | LC_ALL=C sort) \
    <(cd "$wurzel" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
    { echo "the package's files differ from the expected ones (- expected, + found)" >&2; exit 1; }
echo "the ${#erwartet[@]} expected files, no others"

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
