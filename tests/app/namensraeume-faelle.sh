#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make test-debian* and make autopkgtest* where the kernel makes no namespaces: each fails
# within seconds, saying why and what to run instead, before it downloads or builds anything.
# The machine without namespaces is a user namespace of the test's own whose limits of mount,
# PID and user namespaces are 0 (/proc/sys/user/max_*_namespaces, which its root may lower), so
# that unshare fails there as it does in a container that forbids them.
# Skips (exit 77) where the test cannot make that user namespace: in a chroot (as make
# test-debian13 runs make test, also under CI) the kernel makes none.
# Usage: namensraeume-faelle.sh SOURCE_DIR
set -euo pipefail

quelle=$(cd "${1:?usage: $0 SOURCE_DIR}" && pwd)

# ohne_namensraeume COMMAND...: COMMAND as root of a user namespace that can make no other.
ohne_namensraeume() {
    unshare --user --map-root-user bash -c '
        for art in mnt pid user; do echo 0 >"/proc/sys/user/max_${art}_namespaces"; done
        exec "$@"' bash "$@"
}
if ! ohne_namensraeume true 2>/dev/null; then
    echo "cannot make a user namespace here to forbid namespaces in: skipped" >&2
    exit 77
fi

# Outside it, the probe finds what the scripts need (as root, the mount and PID namespaces of
# the fresh root; autopkgtest's user namespace wherever the kernel allows one).
if [ "$(id -u)" -eq 0 ] && ! "$quelle/scripts/namensraeume.sh" wurzel; then
    echo "FAIL the probe finds no mount and PID namespaces, which this machine makes" >&2
    exit 1
fi
# Inside, it must fail, or the cases below would start a real run.
if ohne_namensraeume "$quelle/scripts/namensraeume.sh" autopkgtest 2>/dev/null; then
    echo "FAIL the probe finds namespaces where none can be made" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# COMMAND (run in the source tree)|TEXT IN ITS OUTPUT
faelle=(
    'scripts/test-in-debian.sh trixie|The fresh Debian root needs mount and PID namespaces of its own'
    'make --no-print-directory test-debian13|The fresh Debian root needs mount and PID namespaces of its own'
    'make --no-print-directory test-debian12|The fresh Debian root needs mount and PID namespaces of its own'
    'make --no-print-directory test-debian-testing|The fresh Debian root needs mount and PID namespaces of its own'
    'scripts/autopkgtest.sh trixie|autopkgtest'"'"'s unshare backend needs a user namespace'
    'make --no-print-directory autopkgtest|autopkgtest'"'"'s unshare backend needs a user namespace'
    'make --no-print-directory autopkgtest-debian13|autopkgtest'"'"'s unshare backend needs a user namespace'
    'make --no-print-directory autopkgtest-debian12|autopkgtest'"'"'s unshare backend needs a user namespace'
    'make --no-print-directory autopkgtest-debian-testing|autopkgtest'"'"'s unshare backend needs a user namespace'
)
schlecht=0
for fall in "${faelle[@]}"; do
    IFS='|' read -r befehl text <<<"$fall"
    read -ra wort <<<"$befehl"
    beginn=$SECONDS
    rc=0
    (cd "$quelle" && ohne_namensraeume timeout 60 "${wort[@]}") >"$tmp/ausgabe" 2>&1 </dev/null || rc=$?
    dauer=$((SECONDS - beginn))
    if [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ] || [ "$dauer" -gt 20 ] || ! grep -qF -- "$text" "$tmp/ausgabe" ||
        ! grep -qF 'run make test there instead' "$tmp/ausgabe" || ! grep -q 'unshare failed' "$tmp/ausgabe"; then
        echo "FAIL $befehl: exit status $rc after $dauer s, expected a failure within 20 s saying: $text" >&2
        cat "$tmp/ausgabe" >&2
        schlecht=1
    else
        echo "ok   $befehl: exit status $rc after $dauer s"
    fi
done
exit "$schlecht"
