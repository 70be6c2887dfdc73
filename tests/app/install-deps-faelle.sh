#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps.sh against a dpkg that reports each package state in turn, with apt-get,
# apt-cache and sudo replaced by stand-ins that record what they are asked: an installed
# package and one with triggers still pending are not installed again (the latter named as
# such), a package in any other state is; without root and without a sudo that works with no
# password the script installs nothing, names the command and fails.
# It runs the script as root and as the user nobody, so it needs root: else it skips (exit 77).
# Usage: install-deps-faelle.sh
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "not root, so the script cannot run as another user here: skipped" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

hier=$(cd "$(dirname "$0")" && pwd)
skript=$hier/../../scripts/install-deps.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
mkdir "$tmp/bin"
# dpkg-query -W -f=... PACKAGE: the state in $tmp/zustand for cmake, "installed" for the rest.
cat >"$tmp/bin/dpkg-query" <<'STANDIN'
#!/bin/sh
for paket; do :; done
if [ "$paket" = cmake ]; then cat "$(dirname "$0")/../zustand"; else printf installed; fi
STANDIN
# shellcheck disable=SC2016 # the stand-ins expand their own arguments
for befehl in apt-get apt-cache; do
    printf '#!/bin/sh\necho "%s $*" >>"$(dirname "$0")/../aufrufe"\n' "$befehl" >"$tmp/bin/$befehl"
done
# sudo works without a password only where the case says so.
cat >"$tmp/bin/sudo" <<'STANDIN'
#!/bin/sh
echo "sudo $*" >>"$(dirname "$0")/../aufrufe"
[ -e "$(dirname "$0")/../sudo-geht" ] && [ "$1" = -n ] || exit 1
shift
exec "$@"
STANDIN
chmod 755 "$tmp/bin"/*

# STATE|USER (root, nobody, or nobody with a sudo that needs no password)|EXPECTED EXIT STATUS|EXPECTED apt-get install (yes or no)|TEXT IN THE OUTPUT
faelle=(
    'installed|root|0|no|'
    'triggers-pending|root|0|no|with triggers still pending (as root, dpkg --triggers-only --pending runs them): cmake'
    'triggers-awaited|root|0|no|with triggers still pending'
    'half-configured|root|0|yes|Installing: cmake'
    'unpacked|root|0|yes|Installing: cmake'
    'config-files|root|0|yes|Installing: cmake'
    'not-installed|root|0|yes|Installing: cmake'
    'not-installed|nobody|1|no|Install them as root (sudo here would need a password): apt-get install cmake'
    'triggers-pending|nobody|0|no|with triggers still pending'
    'not-installed|nobody-sudo|0|yes|Installing: cmake'
)
schlecht=0
for fall in "${faelle[@]}"; do
    IFS='|' read -r zustand wer status installiert text <<<"$fall"
    printf '%s' "$zustand" >"$tmp/zustand"
    rm -f "$tmp/aufrufe" "$tmp/sudo-geht"
    [ "$wer" != nobody-sudo ] || touch "$tmp/sudo-geht"
    # The stand-ins write here also for the user nobody.
    touch "$tmp/aufrufe"
    chmod 666 "$tmp/aufrufe"
    befehl=(env PATH="$tmp/bin:/usr/bin:/bin" "$skript" build)
    [ "$wer" = root ] || befehl=(setpriv --reuid=65534 --regid=65534 --clear-groups "${befehl[@]}")
    rc=0
    "${befehl[@]}" >"$tmp/ausgabe" 2>&1 </dev/null || rc=$?
    aufgerufen=no
    grep -qs '^apt-get .*install -y -q cmake$' "$tmp/aufrufe" && aufgerufen=yes
    # Through sudo, apt-get is told to ask nothing: sudo does not pass DEBIAN_FRONTEND on.
    if [ "$wer" = nobody-sudo ] && ! grep -qs '^sudo -n env DEBIAN_FRONTEND=noninteractive apt-get .*install' "$tmp/aufrufe"; then
        aufgerufen="not through sudo -n with DEBIAN_FRONTEND=noninteractive"
    fi
    if [ "$rc" -ne "$status" ] || [ "$aufgerufen" != "$installiert" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$tmp/ausgabe"; }; then
        echo "FAIL $zustand as $wer: exit status $rc (expected $status), apt-get install: $aufgerufen (expected $installiert)" >&2
        cat "$tmp/ausgabe" "$tmp/aufrufe" 2>/dev/null >&2
        schlecht=1
    else
        echo "ok   $zustand as $wer: exit status $rc, apt-get install: $aufgerufen"
    fi
done
exit "$schlecht"
