#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test of a build through ctest, with an X server of its own for the window tests
# and CUPS schedulers of its own for the print tests. Without ctest arguments it then runs the
# tests labelled "umgebung" (window, print, picture) a second time, as a German user's desktop
# has them: in German, with another default sans-serif face and other font settings; the
# picture test compares the two runs' pictures pixel for pixel.
# Usage: scripts/run-tests.sh BUILD_DIR [CTEST_ARGUMENTS...]
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR [CTEST_ARGUMENTS...]}
shift
hier=$(cd "$(dirname "$0")" && pwd)

druck_dir=
bilder_dir=
aufraeumen() {
    [ -z "$bilder_dir" ] || rm -rf "$bilder_dir"
    if [ -n "$druck_dir" ]; then
        "$hier/print-queue.sh" stop "$druck_dir/mit" >/dev/null 2>&1 || true
        "$hier/print-queue.sh" stop "$druck_dir/ohne" >/dev/null 2>&1 || true
        rm -rf "$druck_dir"
    fi
    return 0
}
trap aufraeumen EXIT

export LSAN_OPTIONS="suppressions=$hier/../tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# Two CUPS schedulers of the run's own: one whose default queue writes PDF files, and one with
# no printer at all. Where they cannot run, the print tests say so and skip (but not under CI).
druck_dir=$(mktemp -d /tmp/quirlbahn-druck.XXXXXX)
chmod a+x "$druck_dir" # the filters run as the lp user and must reach the spool below
unset PRINTER LPDEST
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

if [ $# -gt 0 ]; then
    "$hier/with-xvfb.sh" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
    exit
fi

bilder_dir=$(mktemp -d /tmp/quirlbahn-bilder.XXXXXX)
export QUIRLBAHN_BILDER=$bilder_dir
ergebnis=0
QUIRLBAHN_LAUF=erster "$hier/with-xvfb.sh" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" ||
    ergebnis=$?

# The second run's fonts: this machine's fontconfig setup, but another default sans-serif face,
# with sub-pixel smoothing and full hinting. fc-match prints the family in the form asked for.
standard=$(LC_ALL=C fc-match -f '%{family[0]}' sans-serif)
for anders in "Noto Sans" "Liberation Sans" "DejaVu Sans"; do
    [ "$anders" != "$standard" ] && break
done
cat >"$bilder_dir/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong">
    <family>sans-serif</family>
    <prefer><family>$anders</family></prefer>
  </alias>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
FONTS
export FONTCONFIG_FILE=$bilder_dir/fonts.conf
gewaehlt=$(LC_ALL=C fc-match -f '%{family[0]}' sans-serif)
if [ "$gewaehlt" != "$anders" ]; then
    echo "The second run's default sans-serif face is $gewaehlt, not $anders; install fonts-noto-core and fonts-liberation2." >&2
    exit 1
fi
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "The locale de_DE.UTF-8 is missing (scripts/install-deps.sh test generates it)." >&2
    exit 1
fi
echo
echo "Once more in German, with $anders as the default sans-serif face instead of $standard:"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de QUIRLBAHN_LAUF=zweiter \
    "$hier/with-xvfb.sh" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" -L umgebung ||
    ergebnis=$?
exit "$ergebnis"
