#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of a build, then the window's once more at a screen scale of 1.5, then the start-up
# against a plain form (bench/start.sh), with a private CUPS scheduler of its own for the print
# benchmark, which is skipped with a message where none can run (not root, or CUPS missing).
# Usage: scripts/run-bench.sh BUILD_DIR [BENCHMARK_ARGUMENTS...]
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR [BENCHMARK_ARGUMENTS...]}
shift
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=abgeschirmt.sh
. "$hier/abgeschirmt.sh"

druck_dir=
aufraeumen() {
    if [ -n "$druck_dir" ]; then
        "$hier/print-queue.sh" stop "$druck_dir/mit" >/dev/null 2>&1 || true
        rm -rf "$druck_dir"
    fi
    return 0
}
trap aufraeumen EXIT

druck_dir=$(mktemp -d /tmp/quirlbahn-bench.XXXXXX)
chmod a+x "$druck_dir" # the filters run as the lp user and must reach the spool below
abschirmen "$druck_dir/eigen"
if umgebung=$("$hier/print-queue.sh" start "$druck_dir/mit" 2>"$druck_dir/fehler"); then
    eval "$umgebung"
    # The print benchmark stops this scheduler for a while, as a hung one is.
    export QUIRLBAHN_PRINT_QUEUE_DIR="$druck_dir/mit"
    # The printer holds the jobs: the scheduler accepts them as from a running one, but runs
    # no filter that would compete with the measurement.
    PATH=$PATH:/usr/sbin cupsdisable QuirlbahnPDF
else
    echo "No private print queue ($(tail -n 1 "$druck_dir/fehler")); the Drucken benchmark is skipped." >&2
    unset CUPS_SERVER QUIRLBAHN_PDF_DIR QUIRLBAHN_PRINT_QUEUE_DIR
fi

"$build_dir/bench/quirlbahn_bench" "$@"

# The scale factor holds for the whole process: the window's benchmarks once more at 150 %, where
# the window renders its picture at the screen's resolution as well, with the floors they are
# measured against.
echo
echo "At a screen scale of 1.5:"
QT_SCALE_FACTOR=1.5 "$build_dir/bench/quirlbahn_bench" \
    --benchmark_filter='/Schirm:|^BodenSchirm/|^BodenKette/157/213$|^BodenZeichne/157/213/3$' "$@"

# The start-up against a plain form of the same controls, on an X server of its own.
echo
if command -v Xvfb >/dev/null 2>&1; then
    "$hier/../bench/start.sh" "$build_dir" || echo "The start-up could not be measured here." >&2
else
    echo "No Xvfb; the start-up is not measured." >&2
fi
