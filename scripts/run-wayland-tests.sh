#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests of a build labelled "wayland", chosen by what they need (NEEDS in
# tests/CMakeLists.txt): those that show the window on any display server (fenster), and those
# that need a compositor (compositor); no test is chosen by its name. They run as a native
# Wayland client, as on a desktop with qt6-wayland: under weston nested in an X server of
# its own (scripts/with-weston.sh in scripts/with-xvfb.sh), with a sound server of its own
# (scripts/with-sound-server.sh) on whose sink the beep of a refused step must sound, since Qt's
# Wayland platform has no bell. scripts/run-tests.sh runs it as its pass "wayland", in the
# German pass's settings.
# LeakSanitizer is off here: Qt's Wayland platform never destroys the proxies of the
# compositor's globals, some of its surfaces and the clipboard's data, and mesa's EGL driver,
# which it loads, keeps its setup and is unloaded before the check, so its leaks show no names.
# The same tests check the program's own memory with LeakSanitizer in the X11 runs.
# Usage: scripts/run-wayland-tests.sh BUILD_DIR [CTEST_ARGUMENTS...]
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR [CTEST_ARGUMENTS...]}
shift
hier=$(cd "$(dirname "$0")" && pwd)

export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
"$hier/with-xvfb.sh" "$hier/with-weston.sh" "$hier/with-sound-server.sh" \
    ctest --test-dir "$build_dir" --output-on-failure -L '^wayland$' "$@"
