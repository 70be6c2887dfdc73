#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether this machine lets the fresh Debian roots be made, asked of the kernel within seconds
# before anything is downloaded or built: inside a container, a chroot or under a kernel that
# forbids namespaces, unshare fails at once, where mmdebstrap and autopkgtest would first spend
# minutes and then fail, or wait.
#
#   namensraeume_pruefen wurzel        the mount and PID namespaces of scripts/test-in-debian.sh
#                                      (make test-debian13, -debian12, -debian-testing), as root
#   namensraeume_pruefen autopkgtest   also the user namespace of autopkgtest's unshare backend
#                                      (make autopkgtest, autopkgtest-debian13, ...)
# Each returns 0 where they can be made; else it says why and what to do instead, and returns 1.
# Sourced by those scripts; run (scripts/namensraeume.sh wurzel|autopkgtest), it exits so.

namensraeume_pruefen() {
    local wofuer=$1 probe grund
    case $wofuer in
    wurzel) probe=(unshare --mount --pid --fork --kill-child --mount-proc true) ;;
    autopkgtest) probe=(unshare --user --map-root-user --mount --pid --fork --kill-child --mount-proc true) ;;
    *) echo "usage: namensraeume_pruefen wurzel|autopkgtest" >&2; return 2 ;;
    esac
    # A probe that cannot finish in seconds means the same as one that fails.
    if grund=$(LC_ALL=C timeout 10 "${probe[@]}" 2>&1 </dev/null); then
        return 0
    fi
    [ -n "$grund" ] || grund="no answer within 10 s"
    grund=$(printf '%s' "$grund" | tail -n 1)
    if [ "$wofuer" = wurzel ]; then
        echo "The fresh Debian root needs mount and PID namespaces of its own, which this machine does not" >&2
        echo "allow here (${probe[*]}: $grund)." >&2
    else
        echo "autopkgtest's unshare backend needs a user namespace with mount and PID namespaces of its own," >&2
        echo "which this machine does not allow here (${probe[*]}: $grund)." >&2
        echo "Kernel settings that forbid them: sysctl user.max_user_namespaces=0, kernel.unprivileged_userns_clone=0." >&2
    fi
    echo "Inside a container or a chroot, run make test there instead (it is the same test on that release);" >&2
    echo "else run this on a machine or virtual machine whose kernel allows the namespaces." >&2
    return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    namensraeume_pruefen "${1:?usage: $0 wurzel|autopkgtest}"
fi
