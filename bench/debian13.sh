#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make bench in a fresh root of Debian 13 (scripts/test-in-debian.sh), once with each compiler
# given, pinned to two cores with interleaved repetitions, so that the ratios of one compiler
# can be set beside another's.
# Usage: bench/debian13.sh [COMPILER...]   (C++ compilers of Debian 13; default: g++ clang++)
# BENCH_CPUS (default 2,3) and BENCH_ARGS (default: 9 interleaved repetitions) as for make bench.
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
uebersetzer=("$@")
[ ${#uebersetzer[@]} -gt 0 ] || uebersetzer=(g++ clang++)
cpus=${BENCH_CPUS:-2,3}
argumente=${BENCH_ARGS:---benchmark_repetitions=9 --benchmark_enable_random_interleaving=true}
for cxx in "${uebersetzer[@]}"; do
    echo "== make bench in Debian 13 with $cxx"
    "$hier/../scripts/test-in-debian.sh" trixie bench "CXX=$cxx" "BENCH_CPUS=$cpus" "BENCH_ARGS=$argumente"
done
