#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests of a build through ctest, with an X server of its own for the window tests
# and CUPS schedulers of its own for the print tests, apart from the settings of the user who
# runs it (scripts/abgeschirmt.sh). Without ctest arguments it runs the three passes, one after
# the other; each runs the tests labelled with its name, and tests/CMakeLists.txt says which
# test names which pass:
#   c        in the C locale with DejaVu Sans as the default sans-serif face, as on a plain
#            build machine;
#   deutsch  as a German user's desktop has it: in German, with Noto Sans as the default face
#            and sub-pixel smoothing;
#   wayland  in the same German setting as a native Wayland client (scripts/run-wayland-tests.sh).
# The picture test compares the later passes' pictures with the first one's, pixel for pixel.
# With a pass's name, only that pass runs, with the ctest arguments after it; with ctest
# arguments alone, the tests they pick run once, in the caller's locale and fonts.
# Usage: scripts/run-tests.sh BUILD_DIR [c|deutsch|wayland] [CTEST_ARGUMENTS...]
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR [c|deutsch|wayland] [CTEST_ARGUMENTS...]}
shift
durchgaenge=(c deutsch wayland)
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=abgeschirmt.sh
. "$hier/abgeschirmt.sh"

druck_dir=
bilder_dir=
eigen_dir=
aufraeumen() {
    [ -z "$bilder_dir" ] || rm -rf "$bilder_dir"
    [ -z "$eigen_dir" ] || rm -rf "$eigen_dir"
    if [ -n "$druck_dir" ]; then
        "$hier/print-queue.sh" stop "$druck_dir/mit" >/dev/null 2>&1 || true
        "$hier/print-queue.sh" stop "$druck_dir/ohne" >/dev/null 2>&1 || true
        rm -rf "$druck_dir"
    fi
    return 0
}
trap aufraeumen EXIT
eigen_dir=$(mktemp -d /tmp/quirlbahn-eigen.XXXXXX)
abschirmen "$eigen_dir"

export LSAN_OPTIONS="suppressions=$hier/../tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# Two CUPS schedulers of the run's own: one whose default queue writes PDF files, and one with
# no printer at all. Where they cannot run, the print tests say so and skip (but not under CI).
druck_dir=$(mktemp -d /tmp/quirlbahn-druck.XXXXXX)
chmod a+x "$druck_dir" # the filters run as the lp user and must reach the spool below
if umgebung=$("$hier/print-queue.sh" start "$druck_dir/mit"); then
    eval "$umgebung"
    # The print tests stop and start this scheduler, and reject and accept its jobs.
    export QUIRLBAHN_PRINT_QUEUE="$hier/print-queue.sh" QUIRLBAHN_PRINT_QUEUE_DIR="$druck_dir/mit"
    if ohne=$("$hier/print-queue.sh" start "$druck_dir/ohne" --no-default); then
        QUIRLBAHN_CUPS_OHNE_STANDARD=$(printf '%s\n' "$ohne" | sed -n 's/^export CUPS_SERVER=//p')
        export QUIRLBAHN_CUPS_OHNE_STANDARD
    fi
else
    echo "No test print queue; the print tests will be skipped." >&2
fi

# schriften FILE FACE [RENDERING]: a fontconfig file with the system's setup, FACE as the
# default sans-serif face and RENDERING's settings on every font; fails unless fontconfig then
# really picks FACE (fc-match prints the family in the form asked for).
schriften() {
    local datei=$1 schrift=$2 darstellung=
    # fontconfig warns of a <match> without edits.
    [ -z "${3:-}" ] || darstellung="<match target=\"font\">$3</match>"
    cat >"$datei" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong">
    <family>sans-serif</family>
    <prefer><family>$schrift</family></prefer>
  </alias>
  $darstellung
</fontconfig>
FONTS
    local gewaehlt
    gewaehlt=$(FONTCONFIG_FILE=$datei LC_ALL=C fc-match -f '%{family[0]}' sans-serif)
    if [ "$gewaehlt" != "$schrift" ]; then
        echo "The default sans-serif face is $gewaehlt, not $schrift: scripts/install-deps.sh test installs it." >&2
        return 1
    fi
}

# durchgang PASS [CTEST_ARGUMENTS...]: the tests labelled PASS, in that pass's setting.
durchgang() {
    local name=$1
    shift
    case $name in
    c)
        schriften "$eigen_dir/c.conf" "DejaVu Sans" || return
        LANG=C.UTF-8 LC_ALL=C.UTF-8 FONTCONFIG_FILE=$eigen_dir/c.conf QUIRLBAHN_LAUF=c \
            "$hier/with-xvfb.sh" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" -L '^c$' "$@"
        ;;
    deutsch | wayland)
        schriften "$eigen_dir/deutsch.conf" "Noto Sans" '
            <edit name="antialias" mode="assign"><bool>true</bool></edit>
            <edit name="rgba" mode="assign"><const>rgb</const></edit>
            <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
            <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>' || return
        if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
            echo "The locale de_DE.UTF-8 is missing (scripts/install-deps.sh test generates it)." >&2
            return 1
        fi
        local ausfuehren=("$hier/with-xvfb.sh" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" -L '^deutsch$')
        [ "$name" != wayland ] || ausfuehren=("$hier/run-wayland-tests.sh" "$build_dir")
        LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de FONTCONFIG_FILE=$eigen_dir/deutsch.conf QUIRLBAHN_LAUF=$name \
            "${ausfuehren[@]}" "$@"
        ;;
    esac
}

if [ $# -gt 0 ] && [[ " ${durchgaenge[*]} " == *" $1 "* ]]; then
    durchgang "$@"
    exit
fi
if [ $# -gt 0 ]; then
    "$hier/with-xvfb.sh" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
    exit
fi

# A test that names no pass would run in none. (Where the listing itself fails, the passes say why.)
keiner=$("$hier/with-xvfb.sh" ctest --test-dir "$build_dir" -N -LE "^($(IFS='|'; echo "${durchgaenge[*]}"))\$" 2>/dev/null |
    sed -n 's/^ *Test *#[0-9]*: //p' || true)
if [ -n "$keiner" ]; then
    echo "These tests name no pass (PASSES in tests/CMakeLists.txt):" $keiner >&2
    exit 1
fi

bilder_dir=$(mktemp -d /tmp/quirlbahn-bilder.XXXXXX)
export QUIRLBAHN_BILDER=$bilder_dir
ergebnis=0
# Each pass's JUnit file says which tests failed and which were skipped and why, for the run's
# last lines (ctest counts a skipped test among the passed ones).
durchgang c --output-junit "$eigen_dir/c.xml" || ergebnis=$?
echo
echo "Once more in German, with Noto Sans as the default sans-serif face and sub-pixel smoothing:"
durchgang deutsch --output-junit "$eigen_dir/deutsch.xml" || ergebnis=$?
echo
echo "The window tests once more as a Wayland client, under weston, in German:"
durchgang wayland --output-junit "$eigen_dir/wayland.xml" || ergebnis=$?
echo
junit=("c=$eigen_dir/c.xml" "deutsch=$eigen_dir/deutsch.xml" "wayland=$eigen_dir/wayland.xml")
python3 "$hier/testbericht.py" "${junit[@]}" || true
exit "$ergebnis"
