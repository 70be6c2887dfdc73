#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps.sh against a dpkg that reports each package state in turn, with apt-get,
# apt-cache and sudo replaced by stand-ins that record what they are asked: an installed
# package and one with triggers still pending are not installed again (the latter named as
# such), a package in any other state is; without root and without a sudo that works with no
# password the script installs nothing, names the command and why, and fails; the command names
# each package once.
# It runs the script as root and as the user nobody, so it needs root: else it skips (exit 77).
# nobody runs a copy of the script in a folder of its own, since the checkout may lie where
# nobody cannot enter (root's home, any home that adduser makes, both 0700).
# Usage: install-deps-faelle.sh
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "not root, so the script cannot run as another user here: skipped" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

hier=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
mkdir "$tmp/bin" "$tmp/skripte" "$tmp/ohne-sudo"
skript=$tmp/skripte/install-deps.sh
install -m 755 "$hier/../../scripts/install-deps.sh" "$skript"
# A machine without sudo: every command of the system's but sudo.
find /usr/bin /bin -maxdepth 1 ! -name sudo ! -type d -print0 2>/dev/null |
    xargs -0 ln -s -t "$tmp/ohne-sudo" 2>/dev/null || true
if [ -e "$tmp/ohne-sudo/sudo" ] || [ ! -e "$tmp/ohne-sudo/bash" ]; then
    echo "could not make a PATH without sudo" >&2
    exit 1
fi
# dpkg-query -W -f=... PACKAGE: the state in $tmp/zustand for cmake (for every package where
# $tmp/alle exists), "installed" for the rest.
cat >"$tmp/bin/dpkg-query" <<'STANDIN'
#!/bin/sh
for paket; do :; done
if [ "$paket" = cmake ] || [ -e "$(dirname "$0")/../alle" ]; then cat "$(dirname "$0")/../zustand"; else printf installed; fi
STANDIN
# shellcheck disable=SC2016 # the stand-ins expand their own arguments
for befehl in apt-get apt-cache; do
    printf '#!/bin/sh\necho "%s $*" >>"$(dirname "$0")/../aufrufe"\n' "$befehl" >"$tmp/bin/$befehl"
done
# sudo works without a password only where the case says so, and answers as the real one does
# both where it would ask for a password and where the user may not use it.
cat >"$tmp/bin/sudo" <<'STANDIN'
#!/bin/sh
echo "sudo $*" >>"$(dirname "$0")/../aufrufe"
[ -e "$(dirname "$0")/../sudo-geht" ] && [ "$1" = -n ] || { echo "sudo: a password is required" >&2; exit 1; }
shift
exec "$@"
STANDIN
# The German locale is there, so that the test set asks for no locale-gen.
printf '#!/bin/sh\nprintf "C\\nC.utf8\\nde_DE.utf8\\n"\n' >"$tmp/bin/locale"
chmod 755 "$tmp/bin"/*
mkdir "$tmp/bin-ohne-sudo"
cp -p "$tmp/bin"/* "$tmp/bin-ohne-sudo/"
rm "$tmp/bin-ohne-sudo/sudo"

# STATE|USER (root; nobody without sudo, with a sudo that needs a password, with one that needs
# none)|TARGET|EXPECTED EXIT STATUS|EXPECTED apt-get install (yes or no)|TEXT IN THE OUTPUT
faelle=(
    'installed|root|build|0|no|'
    'triggers-pending|root|build|0|no|with triggers still pending (as root, dpkg --triggers-only --pending runs them): cmake'
    'triggers-awaited|root|build|0|no|with triggers still pending'
    'half-configured|root|build|0|yes|Installing: cmake'
    'unpacked|root|build|0|yes|Installing: cmake'
    'config-files|root|build|0|yes|Installing: cmake'
    'not-installed|root|build|0|yes|Installing: cmake'
    'not-installed|nobody|build|1|no|Install them as root (sudo is not installed): apt-get install --no-install-recommends cmake'
    'not-installed|nobody-passwort|build|1|no|Install them as root (sudo does not let nobody run commands as root without a password): apt-get install --no-install-recommends cmake'
    'triggers-pending|nobody|build|0|no|with triggers still pending'
    'not-installed|nobody-sudo|build|0|yes|Installing: cmake'
    'not-installed|nobody-sudo|test|0|yes|Installing: cmake'
)
schlecht=0
for fall in "${faelle[@]}"; do
    IFS='|' read -r zustand wer ziel status installiert text <<<"$fall"
    printf '%s' "$zustand" >"$tmp/zustand"
    rm -f "$tmp/aufrufe" "$tmp/sudo-geht" "$tmp/alle"
    [ "$wer" != nobody-sudo ] || touch "$tmp/sudo-geht"
    # For the test set, every package is in the case's state: the sets it joins overlap.
    [ "$ziel" != test ] || touch "$tmp/alle"
    # The stand-ins write here also for the user nobody.
    touch "$tmp/aufrufe"
    chmod 666 "$tmp/aufrufe"
    pfad=$tmp/bin:/usr/bin:/bin
    [ "$wer" != nobody ] || pfad=$tmp/bin-ohne-sudo:$tmp/ohne-sudo
    befehl=(env PATH="$pfad" "$skript" "$ziel")
    [ "$wer" = root ] || befehl=(setpriv --reuid=65534 --regid=65534 --clear-groups "${befehl[@]}")
    rc=0
    (cd "$tmp" && "${befehl[@]}") >"$tmp/ausgabe" 2>&1 </dev/null || rc=$?
    aufgerufen=no
    grep -qs '^apt-get .*install -y -q --no-install-recommends cmake\( \|$\)' "$tmp/aufrufe" && aufgerufen=yes
    # Each package once, in what is installed and in what is named.
    doppelt=$(sed -n 's/^apt-get .*install -y -q --no-install-recommends //p; s/^Installing: //p' "$tmp/aufrufe" "$tmp/ausgabe" |
        awk '{ split("", gesehen); for (i = 1; i <= NF; i++) if (gesehen[$i]++ == 1) printf "%s ", $i }')
    [ -z "$doppelt" ] || aufgerufen="with these twice: $doppelt"
    # Through sudo, apt-get is told to ask nothing: sudo does not pass DEBIAN_FRONTEND on.
    if [ "$wer" = nobody-sudo ] && ! grep -qs '^sudo -n env DEBIAN_FRONTEND=noninteractive apt-get .*install' "$tmp/aufrufe"; then
        aufgerufen="not through sudo -n with DEBIAN_FRONTEND=noninteractive"
    fi
    if [ "$rc" -ne "$status" ] || [ "$aufgerufen" != "$installiert" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$tmp/ausgabe"; }; then
        echo "FAIL $zustand as $wer ($ziel): exit status $rc (expected $status), apt-get install: $aufgerufen (expected $installiert)" >&2
        cat "$tmp/ausgabe" "$tmp/aufrufe" 2>/dev/null >&2
        schlecht=1
    else
        echo "ok   $zustand as $wer ($ziel): exit status $rc, apt-get install: $aufgerufen"
    fi
done
exit "$schlecht"
