#!/usr/bin/env bash
# Runs every test of a build through ctest, with an X server of its own for the window tests
# and CUPS schedulers of its own for the print tests.
# Usage: scripts/run-tests.sh BUILD_DIR [CTEST_ARGUMENTS...]
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR [CTEST_ARGUMENTS...]}
shift
hier=$(cd "$(dirname "$0")" && pwd)

druck_dir=
aufraeumen() {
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

"$hier/with-xvfb.sh" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
