#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where and how a fresh root of a Debian suite gets its packages, from this machine's own apt:
# sourced by scripts/test-in-debian.sh and scripts/autopkgtest.sh, which hand the result to
# mmdebstrap.
#
#   debian_quellen SUITE   fills quellen with mmdebstrap's source lines: the Debian archive this
#                          machine's apt uses, for SUITE and, where the archive has them,
#                          SUITE-updates and SUITE-security (sid has neither), each with the parts
#                          (main, ...) this machine takes from that archive; and optionen with
#                          this machine's apt settings for reaching and trusting it (its Acquire
#                          options: a proxy, whether an expired Release file is accepted, ...) as
#                          mmdebstrap's --aptopt, which the root's own apt then keeps. Fails with
#                          a message if the machine has no source of the archive, or the archive
#                          no SUITE.
#
# Run rather than sourced (scripts/debian-quellen.sh SUITE), it prints both, one to a line.

# debian_archiv LABEL: the address and the parts (main, ...) of the archive this machine's apt
# gets the packages of that Release label from (Debian, Debian-Security), as its own sources
# name it; nothing if none does.
debian_archiv() {
    # shellcheck disable=SC2016 # apt's own placeholders
    LC_ALL=C apt-get indextargets --format '$(LABEL) $(REPO_URI) $(COMPONENT)' 'Target-Of: deb' 2>/dev/null |
        awk -v label="$1" '
            $1 == label && uri == "" { uri = $2 }
            $1 == label && $2 == uri && !($3 in teile) { teile[$3]; liste = liste " " $3 }
            END { if (uri != "") print uri liste }'
}

# debian_gibt ADDRESS SUITE: whether the archive at ADDRESS has SUITE, fetched by apt with this
# machine's settings.
debian_gibt() {
    local ablage status=0
    ablage=$(mktemp -d)
    # apt fetches as its own user, where it can write.
    chown "$(apt-config dump --no-empty --format '%v%n' APT::Sandbox::User)" "$ablage" 2>/dev/null || true
    /usr/lib/apt/apt-helper download-file "${1%/}/dists/$2/InRelease" "$ablage/InRelease" >/dev/null 2>&1 || status=1
    rm -rf "$ablage"
    return "$status"
}

debian_quellen() {
    local suite=$1 haupt sicherheit uri teile option
    haupt=$(debian_archiv Debian)
    if [ -z "$haupt" ]; then
        # The release information that names the archives comes with the package lists.
        apt-get update -q >/dev/null || true
        haupt=$(debian_archiv Debian)
    fi
    [ -n "$haupt" ] || { echo "This machine's apt has no source of the Debian archive." >&2; return 1; }
    read -r uri teile <<<"$haupt"
    debian_gibt "$uri" "$suite" || { echo "The Debian archive has no suite $suite." >&2; return 1; }
    quellen=("deb $uri $suite ${teile:-main}")
    ! debian_gibt "$uri" "$suite-updates" || quellen+=("deb $uri $suite-updates ${teile:-main}")
    sicherheit=$(debian_archiv Debian-Security)
    if [ -n "$sicherheit" ]; then
        read -r uri teile <<<"$sicherheit"
        ! debian_gibt "$uri" "$suite-security" || quellen+=("deb $uri $suite-security ${teile:-main}")
    fi
    # Not the lists of index files, languages and compressions, which are the new root's own.
    optionen=()
    while IFS= read -r option; do
        optionen+=(--aptopt="$option")
    done < <(apt-config dump --no-empty --format '%f "%v";%n' Acquire |
        grep -v '^Acquire::\(IndexTargets\|Changelogs\|cdrom\|CompressionTypes\|Languages\|GzipIndexes\)\(::\| \)')
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    debian_quellen "${1:?usage: $0 SUITE}"
    printf '%s\n' "${quellen[@]}" "${optionen[@]}"
fi
