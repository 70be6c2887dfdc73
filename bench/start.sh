#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's start-up against a plain Qt Widgets form of the same controls
# (bench/schlichte_form.cpp), built alike: process start to the window's MapNotify on an Xvfb of
# its own, RUNDEN rounds of RUNS runs each, the two programs in turn, and the ratio of their
# medians.
# Usage: bench/start.sh BUILD_DIR [RUNS [RUNDEN]]   (BUILD_DIR: a release build, e.g. build/bench)
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS [RUNDEN]]}
laeufe=${2:-15}
runden=${3:-3}
hier=$(cd "$(dirname "$0")" && pwd)
messung=$build/bench/quirlbahn_startzeit
programm=$build/app/quirlbahn
form=$build/bench/quirlbahn_schlichte_form
for datei in "$messung" "$programm" "$form"; do
    [ -x "$datei" ] || { echo "$datei is missing: build $build first" >&2; exit 1; }
done

# shellcheck disable=SC2016 # the inner shell expands its own variables
"$hier/../scripts/with-xvfb.sh" bash -c '
    set -euo pipefail
    messung=$1 programm=$2 form=$3 laeufe=$4 runden=$5
    median() { sort -n | awk "{ w[NR] = \$1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }"; }
    : >/tmp/quirlbahn-start.$$.programm
    : >/tmp/quirlbahn-start.$$.form
    trap "rm -f /tmp/quirlbahn-start.$$.programm /tmp/quirlbahn-start.$$.form" EXIT
    # One start of each first, so that both find their libraries in the page cache.
    "$messung" "$programm" >/dev/null
    "$messung" "$form" >/dev/null
    for runde in $(seq "$runden"); do
        for lauf in $(seq "$laeufe"); do
            "$messung" "$programm" >>/tmp/quirlbahn-start.$$.programm
            "$messung" "$form" >>/tmp/quirlbahn-start.$$.form
        done
        p=$(median </tmp/quirlbahn-start.$$.programm)
        f=$(median </tmp/quirlbahn-start.$$.form)
        echo "round $runde: program $p ms, plain form $f ms (medians so far)"
    done
    p=$(median </tmp/quirlbahn-start.$$.programm)
    f=$(median </tmp/quirlbahn-start.$$.form)
    awk -v p="$p" -v f="$f" "BEGIN { r = p / f; printf \"start-up: program %.2f ms, plain form %.2f ms: %.3fx, goal 1.1x%s\n\", p, f, r, r <= 1.1 ? \"\" : \"  over the goal\" }"
' bash "$messung" "$programm" "$form" "$laeufe" "$runden"
