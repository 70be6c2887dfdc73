#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's picture of the window with a solved maze: the real window under an X
# server of its own, clicked as a user would ("Konstruiere", then "Wegsuche").
# Usage: scripts/screenshot.sh [FILE.png]   (default docs/bildschirmfoto.png; needs `make test-build`)
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/bildschirmfoto.png}
mkdir -p "$(dirname "$ziel")"
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    scripts/with-xvfb.sh build/test/tests/ui/quirlbahn_bildschirmfoto "$ziel"
echo "wrote $ziel"
