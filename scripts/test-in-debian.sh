#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make test-debian13 (and test-debian12, test-debian-testing): the same `make test` once more
# in a fresh, minimal root of a Debian release, as a new user of it meets the project: only
# git, make, g++, cmake and sudo installed, everything else brought by the project's own
# scripts. The tree lies in root's home (0700), where a newcomer who is root clones it, and
# the run ends naming the services the install enabled, failing on one the README does not
# name.
#
# The root is made with mmdebstrap from the Debian archive this machine's apt uses, with this
# machine's apt settings for reaching and trusting it, which the root's own apt then keeps
# (scripts/debian-quellen.sh; SUITE-updates and SUITE-security only where the archive has
# them, sid has neither). The root is entered with chroot inside a mount and PID namespace of
# its own (unshare), so every mount it needs goes with the namespace and every
# process it starts ends with it, also when a test fails or the run is interrupted. What can
# be kept between local runs lives under build/debian-SUITE/: the base root as a tarball and
# the downloaded packages. The work root itself is new for every run and removed afterwards.
# Usage: scripts/test-in-debian.sh SUITE [MAKE_TARGET...]
#        (SUITE: a Debian suite such as bookworm, trixie, forky, sid; default target: test)
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
quelle=$(cd "$hier/.." && pwd)
suite=${1:?usage: $0 SUITE [MAKE_TARGET...]}
shift
cache=$quelle/build/debian-$suite
basis=$cache/basis.tar
pakete=$cache/apt-archives
ziele=("$@")
[ ${#ziele[@]} -gt 0 ] || ziele=(test)

if [ "$(id -u)" -ne 0 ]; then
    # chroot, mounts and namespaces need root.
    command -v sudo >/dev/null 2>&1 && exec sudo --preserve-env=CI "$0" "$suite" "$@"
    echo "$0 needs root (or sudo)" >&2
    exit 1
fi
# shellcheck source=namensraeume.sh source-path=SCRIPTDIR
. "$hier/namensraeume.sh"
namensraeume_pruefen wurzel
"$hier/install-deps.sh" wurzel

# shellcheck source=debian-quellen.sh source-path=SCRIPTDIR
. "$hier/debian-quellen.sh"

mkdir -p "$cache" "$pakete/partial"
if [ ! -s "$basis" ]; then
    debian_quellen "$suite"
    echo "Making a minimal root of Debian $suite from ${#quellen[@]} suites (cached as $basis)"
    mmdebstrap --variant=minbase --format=tar --include=git,make,g++,cmake,sudo,ca-certificates \
        "${optionen[@]}" "$suite" "$basis.neu" "${quellen[@]}"
    mv "$basis.neu" "$basis"
fi

wurzel=
kind=
aufraeumen() {
    local status=$?
    trap - EXIT INT TERM
    if [ -n "$kind" ] && kill -0 "$kind" 2>/dev/null; then
        # unshare ignores TERM while it waits; killed, it takes the namespace's first process
        # (--kill-child), and the kernel all others with it.
        kill -KILL "$kind" 2>/dev/null || true
        wait "$kind" 2>/dev/null || true
    fi
    if [ -n "$wurzel" ] && [ -d "$wurzel" ]; then
        # The mounts lived in the namespace only; a mount still seen here would make rm reach
        # beyond the root, so it is left for a person to look at instead.
        if awk -v w="$wurzel" '$5 == w || index($5, w "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
            echo "Something is still mounted below $wurzel; not removing it." >&2
        else
            rm -rf --one-file-system "$wurzel"
        fi
    fi
    # Run through sudo, what is kept under build/ stays the user's, so that make and make clean
    # can still change it.
    if [ -n "${SUDO_UID:-}" ]; then
        chown "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$quelle/build" || true
        chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$cache" || true
    fi
    exit "$status"
}
trap aufraeumen EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wurzel=$(mktemp -d "$cache/wurzel.XXXXXX")
tar -xf "$basis" -C "$wurzel"
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"

# The working tree as it stands (tracked files and new ones that git does not ignore), without
# build/, as a fresh clone would have it plus what is not committed yet: in root's home, which
# no other user may enter (0700), as a newcomer's clone there is; the tests that run as another
# user must not need to read the checkout.
klon=/root/quirlbahn
chmod 0700 "$wurzel/root"
mkdir "$wurzel$klon"
(cd "$quelle" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' datei; do [ -e "$datei" ] && printf '%s\0' "$datei"; done |
    tar --null -T - -cf -) | tar -xf - -C "$wurzel$klon"

# dienste: the units that the root's systemd would start at boot or for each user's login, one
# to a line (systemd is not running in the root, so an install enables units without starting
# them: what it enabled is what it leaves behind).
dienste() {
    find "$wurzel/etc/systemd/system" "$wurzel/etc/systemd/user" -mindepth 2 -maxdepth 2 \
        \( -path '*.wants/*' -o -path '*.requires/*' \) -printf '%h %f\n' 2>/dev/null |
        sed -e "s|^$wurzel/etc/systemd/||" -e 's|/[^ ]*||' | sort -u
}
vorher=$(dienste)
# The units that make run and make test may enable, each named in the README's Start section
# with how to disable it; any other one (a service on the network that a package's
# recommendation brought, say) fails the run. None listens on the network: CUPS's scheduler
# listens on loopback and its socket, the rest on local sockets or none.
erlaubt=(
    cups.service cups.socket cups.path                  # cups: the system's scheduler
    pulseaudio.service pulseaudio.socket                # pulseaudio, for each user's login
    seatd.service                                       # sway's seat, where no logind runs
    user-session-migration.service                      # forky's gsettings-desktop-schemas: a one-shot at login
    man-db.timer                                        # man-db's daily index
    gpg-agent.socket gpg-agent-browser.socket gpg-agent-extra.socket gpg-agent-ssh.socket
    dirmngr.socket keyboxd.socket                       # gnupg's, started when gpg is used
    getty@tty1.service remote-fs.target systemd-pstore.service # systemd's own, where it was missing
)
# dienste_danach BEFORE AFTER: names what the run enabled; fails on a unit not allowed.
dienste_danach() {
    local neu einheit fremd=()
    neu=$(comm -13 <(printf '%s\n' "$1") <(printf '%s\n' "$2") | sed '/^$/d')
    if [ -z "$neu" ]; then
        echo "The run enabled no service."
        return 0
    fi
    echo "The run enabled these units (where a unit starts them, in the root's /etc/systemd):"
    printf '%s\n' "$neu" | sed 's/^/  /'
    while read -r _ einheit; do
        [[ " ${erlaubt[*]} " == *" $einheit "* ]] || fremd+=("$einheit")
    done <<<"$neu"
    [ ${#fremd[@]} -eq 0 ] && return 0
    echo "Not named in the README's Start section: ${fremd[*]}" >&2
    return 1
}

echo "Running make ${ziele[*]} in Debian $suite ($(cat "$wurzel/etc/debian_version"))"
# shellcheck disable=SC2016 # the inner shell expands its own arguments
unshare --mount --pid --fork --kill-child --propagation private bash -c '
    set -e
    w=$1 archive=$2 klon=$3
    shift 3
    mount -t proc proc "$w/proc"
    mount --rbind /dev "$w/dev"
    mount --rbind /sys "$w/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$w/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$w/run"
    mount --bind "$archive" "$w/var/cache/apt/archives"
    exec chroot "$w" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root TERM=dumb LANG=C.UTF-8 ${CI:+CI=$CI} make -C "$klon" "$@"
' bash "$wurzel" "$pakete" "$klon" "${ziele[@]}" </dev/null &
kind=$!
status=0
wait "$kind" || status=$?
kind=
dienste_danach "$vorher" "$(dienste)" || status=1
exit "$status"
