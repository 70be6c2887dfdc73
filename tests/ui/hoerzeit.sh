#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The measure of a walk by ear: a player who hears only what the program says over AT-SPI
# (atspi_leser.py springer) walks a new 30 x 50 maze by the right-hand rule with Ctrl and the
# arrows, from choice to choice, three times. For each key the words it needed before it could
# choose are spoken by espeak-ng in German, at 450 words a minute and at espeak-ng's default
# rate, and their lengths summed: the time a player at that rate spends listening. Prints each
# maze, then the median and the worst.
# Usage: tests/ui/hoerzeit.sh BUILD_DIR [MAZES] [ROWSxCOLUMNS]
set -euo pipefail
build_dir=$(cd "${1:?usage: $0 BUILD_DIR [MAZES] [ROWSxCOLUMNS]}" && pwd)
laeufe=${2:-3}
groesse=${3:-30x50}
hier=$(cd "$(dirname "$0")" && pwd)
for programm in espeak-ng soxi bc; do
    command -v "$programm" >/dev/null || { echo "$programm is missing: apt install espeak-ng sox bc" >&2; exit 1; }
done

ordner=$(mktemp -d /tmp/quirlbahn-hoerzeit.XXXXXX)
trap 'rm -rf "$ordner"' EXIT

# dauer RATE TEXT: how long espeak-ng takes to say the text, in seconds; each text once per rate.
declare -A gemessen
dauer() {
    local schluessel="$1|$2"
    if [ -z "${gemessen[$schluessel]:-}" ]; then
        local rate=()
        [ "$1" = standard ] || rate=(-s "$1")
        espeak-ng -v de "${rate[@]}" -w "$ordner/text.wav" -- "$2"
        gemessen[$schluessel]=$(soxi -D "$ordner/text.wav")
    fi
    printf '%s\n' "${gemessen[$schluessel]}"
}

printf '%-6s %6s %6s %10s %10s\n' Lauf Tasten Zellen "450 wpm" "Standard"
schnell=()
langsam=()
for lauf in $(seq "$laeufe"); do
    protokoll=$ordner/lauf$lauf.txt
    ausgabe=$(LANG=C.UTF-8 LC_ALL=C.UTF-8 LSAN_OPTIONS="suppressions=$hier/../lsan.supp:print_suppressions=0" \
        QUIRLBAHN_SPIELER_GROESSE=$groesse QUIRLBAHN_SPIELER_PROTOKOLL=$protokoll \
        "$hier/../../scripts/with-xvfb.sh" "$hier/mit-atspi.sh" "$build_dir/tests/ui/test_ui_atspi" \
        --gtest_filter='AtSpi.APlayerWhoCannotSeeWalksAMazeWithCtrlFromChoiceToChoice' 2>&1) ||
        { printf '%s\n' "$ausgabe" >&2; exit 1; }
    zaehlung=$(printf '%s\n' "$ausgabe" | sed -n 's/^Tasten \([0-9]*\), Zellen \([0-9]*\)$/\1 \2/p')
    summe450=0
    summeStandard=0
    while IFS= read -r text; do
        [ -n "$text" ] || continue
        summe450=$(echo "$summe450 + $(dauer 450 "$text")" | bc -l)
        summeStandard=$(echo "$summeStandard + $(dauer standard "$text")" | bc -l)
    done <"$protokoll"
    schnell+=("$summe450")
    langsam+=("$summeStandard")
    read -r tasten zellen <<<"$zaehlung"
    printf '%-6s %6s %6s %8.1f s %8.1f s\n' "$lauf" "$tasten" "$zellen" "$summe450" "$summeStandard"
done

# median, worst of a list of numbers
kennzahlen() { printf '%s\n' "$@" | sort -g | awk '{ w[NR] = $1 } END { m = (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2; printf "%.1f s (%.2f min), worst %.1f s (%.2f min)", m, m / 60, w[NR], w[NR] / 60 }'; }
echo "450 wpm:  median $(kennzahlen "${schnell[@]}")"
echo "Standard: median $(kennzahlen "${langsam[@]}")"
