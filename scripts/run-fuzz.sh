#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets and runs each for a while, side by side, from a copy of the
# committed seed corpus (fuzz/corpus stays as it is). A new BUILD_DIR is configured by
# CMakePresets.json's preset "fuzz" (clang, the fuzzer's instrumentation), as make fuzz-build
# configures build/fuzz. Prints one summary line per target and fails when any target finds a
# crash, a leak or a hang; the input that did it is kept.
# Usage: scripts/run-fuzz.sh SECONDS BUILD_DIR [TARGET...]
#   TARGET: irrgarten, spinwert (default both); SECONDS 0 only builds.
set -euo pipefail

sekunden=${1:?usage: $0 SECONDS BUILD_DIR [TARGET...]}
build_dir=${2:?usage: $0 SECONDS BUILD_DIR [TARGET...]}
shift 2
case $sekunden in
'' | *[!0-9]*) echo "SECONDS must be a whole number, not '$sekunden'" >&2; exit 2 ;;
esac

hier=$(cd "$(dirname "$0")" && pwd)
wurzel=$(cd "$hier/.." && pwd)
ziele=(irrgarten spinwert)
[ $# -eq 0 ] || ziele=("$@")

if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$wurzel" --preset fuzz -B "$build_dir" --log-level=WARNING
elif ! grep -q '^QUIRLBAHN_FUZZ:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
    echo "$build_dir is not a fuzz build (QUIRLBAHN_FUZZ is off there)" >&2
    exit 2
fi
cmake --build "$build_dir" --target "${ziele[@]/%/_fuzz}"
build_dir=$(cd "$build_dir" && pwd)
[ "$sekunden" -gt 0 ] || exit 0

arbeit=$(mktemp -d /tmp/quirlbahn-fuzz.XXXXXX)
trap 'rm -rf "$arbeit"' EXIT

# Stop at the first finding of any sanitizer. The leak suppressions are those of the test runs:
# libraries' own allocations that live until exit.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$wurzel/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

artefakte=$build_dir/fuzz-artefakte
protokolle=$build_dir/fuzz-protokolle
mkdir -p "$protokolle"

pids=()
for ziel in "${ziele[@]}"; do
    mkdir -p "$arbeit/$ziel" "$artefakte/$ziel"
    cp -R "$wurzel/fuzz/corpus/$ziel/." "$arbeit/$ziel/"
    # Runs in the work directory, so that nothing the fuzzer writes lands in the source tree.
    (cd "$arbeit" && exec "$build_dir/fuzz/${ziel}_fuzz" -max_total_time="$sekunden" -print_final_stats=1 \
        -timeout=30 -artifact_prefix="$artefakte/$ziel/" "$arbeit/$ziel") >"$protokolle/$ziel.log" 2>&1 &
    pids+=($!)
done

fehlschlag=0
for i in "${!ziele[@]}"; do
    ziel=${ziele[$i]}
    protokoll=$protokolle/$ziel.log
    status=0
    wait "${pids[$i]}" || status=$?

    laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll" | tail -n 1)
    stand=$(grep -E '^#[0-9]+' "$protokoll" | tail -n 1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$stand")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$stand")
    echo "fuzz $ziel: ${laeufe:-?} runs, cov ${cov:-?}, ft ${ft:-?}"

    if [ "$status" -ne 0 ]; then
        fehlschlag=1
        echo "fuzz $ziel: FAILED (exit status $status), log: $protokoll" >&2
        {
            grep -A1 -E 'violated' "$protokoll" | head -n 2 || true
            grep -E 'ERROR:|runtime error|deadly signal|timeout|Test unit written|^ *#[0-9]+ 0x' "$protokoll" \
                | head -n 40 || true
        } >&2
    fi
done
exit "$fehlschlag"
