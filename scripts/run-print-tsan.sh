#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The print tests under ThreadSanitizer: builds build/tsan (the program and the print tests,
# with -fsanitize=thread instead of the test build's AddressSanitizer) and runs the print
# tests there as scripts/run-tests.sh runs them, with their schedulers and X server. Races that
# ThreadSanitizer finds inside the libraries the program uses (Qt, GLib, D-Bus, xcb, libcups),
# which are not built with it, are suppressed by tests/druck/tsan.supp, each with its reason;
# any other report fails the test that caused it (ThreadSanitizer's exit status 66).
# The tests start tools and the program with QProcess, which forks the threaded test process
# and execs at once: die_after_fork=0 lets ThreadSanitizer allow that.
# Usage: scripts/run-print-tsan.sh [CTEST_ARGUMENTS...] (for example --verbose, or -R REGEX to
# run fewer of the print tests)
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
wurzel=$(cd "$hier/.." && pwd)
build=$wurzel/build/tsan
[ -f "$build/build.ninja" ] ||
    cmake -S "$wurzel" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRLBAHN_TSAN=ON
cmake --build "$build" --target quirlbahn test_druck test_drucken test_drucken_fenster quirlbahn_druck_am_terminal

# Without Qt's accessibility bridge, whose D-Bus connection thread takes no part in printing:
# ThreadSanitizer reports a free of it inside QtCore with no frame of its own to tell it by.
export QT_ACCESSIBILITY=0
export TSAN_OPTIONS="suppressions=$wurzel/tests/druck/tsan.supp:exitcode=66:second_deadlock_stack=1:die_after_fork=0${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
# The print tests are the only ones built there; a -R of the caller replaces this one.
exec "$hier/run-tests.sh" "$build" -R '^(DruckerTest|Stau/|Endsignal/|Weg/|Grund/|Zwischenfall/|Terminal/|Verlauf/|Aufgabe/|Haengend/|Verbleib/|QtPlattformTest|FensterTest\.(Drucken|APrinter|WithoutADefault)|Papier)' "$@"
