#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a make target needs, and only those that are missing.
# Usage: scripts/install-deps.sh build|test|bench|deb|autopkgtest|wurzel
# The tests also run in German with other fonts, as the program's users have them: `test`
# brings those fonts and generates the German locale where it is missing.
set -euo pipefail

# The program's face is made at build time from DejaVu Sans (scripts/make-fonts.py).
build=(cmake g++ ninja-build pkgconf qt6-base-dev qt6-translations-l10n libcups2-dev libpaper-dev libcanberra-dev
    python3-fonttools fonts-dejavu-core)
# make deb: the Debian tools and what debian/control's Build-Depends name beyond the build set.
deb=(build-essential dpkg-dev debhelper fakeroot lintian appstream desktop-file-utils libgtest-dev xz-utils)
ziel=${1:-build}
case "$ziel" in
build) pakete=("${build[@]}") ;;
test) pakete=("${build[@]}" libgtest-dev xvfb xauth libxcb1-dev pkgconf cups printer-driver-cups-pdf poppler-utils cups-ipp-utils fonts-dejavu-core
      fonts-noto-core locales clang libclang-rt-dev
      "${deb[@]}" x11-utils
      libx11-dev weston qt6-wayland pulseaudio pulseaudio-utils libcanberra-pulse sound-theme-freedesktop
      at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon dbus-bin procps xdotool x11-apps) ;;
# clang: the benchmarks are measured with both compilers (bench/debian13.sh); xcb and Xvfb:
# the start-up against a plain form (bench/start.sh).
bench) pakete=("${build[@]}" libbenchmark-dev cups printer-driver-cups-pdf clang libxcb1-dev xvfb xauth) ;;
deb) pakete=("${build[@]}" "${deb[@]}") ;;
# make autopkgtest: the package's own tests in a minimal root of autopkgtest's unshare backend.
autopkgtest) pakete=("${build[@]}" "${deb[@]}" autopkgtest mmdebstrap) ;;
# make test-debian13 and test-debian12 make a minimal root to run make test in.
wurzel) pakete=(mmdebstrap) ;;
*) echo "usage: $0 build|test|bench|deb|autopkgtest|wurzel" >&2; exit 2 ;;
esac
# The window on a compositor with fractional scaling (tests/ui/unter-sway.sh): sway 1.9 and
# later, from Debian 13 on; Debian 12's sway 1.7 has none, and the test skips there.
if [ "$ziel" = test ] && [ "$(. /etc/os-release && echo "${VERSION_ID:-99}" | cut -d. -f1)" -ge 13 ]; then
    pakete+=(sway grim)
fi

# Each package once, in the order first named: the sets overlap.
declare -A genannt=()
einmal=()
for paket in "${pakete[@]}"; do
    [ -n "${genannt[$paket]:-}" ] || einmal+=("$paket")
    genannt[$paket]=1
done
pakete=("${einmal[@]}")

# A package whose triggers are still pending (another package's installation left them for
# later, or was interrupted before it ran them) is installed and works: it is not missing, and
# apt-get install would not run its triggers either. It is named, with what runs them.
fehlend=()
ausstehend=()
for paket in "${pakete[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$paket" 2>/dev/null || true)
    case "$status" in
    installed) ;;
    triggers-pending | triggers-awaited) ausstehend+=("$paket") ;;
    *) fehlend+=("$paket") ;;
    esac
done
if [ ${#ausstehend[@]} -gt 0 ]; then
    echo "Installed, with triggers still pending (as root, dpkg --triggers-only --pending runs them): ${ausstehend[*]}" >&2
fi
# locale -a names the UTF-8 locales in its own spelling, de_DE.utf8.
deutsch_fehlt=no
if [ "$ziel" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    deutsch_fehlt=yes
fi
[ ${#fehlend[@]} -eq 0 ] && [ "$deutsch_fehlt" = no ] && exit 0

# Never a password prompt: the script reads no terminal, so sudo must work without one.
if [ "$(id -u)" -eq 0 ]; then
    als=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    als=(sudo -n)
else
    # sudo -n answers "a password is required" both where sudo would ask for one and where the
    # user may not use sudo at all, so the reason given is what is known for certain.
    if command -v sudo >/dev/null 2>&1; then
        grund="sudo does not let $(id -un) run commands as root without a password"
    else
        grund="sudo is not installed"
    fi
    [ ${#fehlend[@]} -eq 0 ] || {
        echo "Missing Debian packages: ${fehlend[*]}" >&2
        echo "Install them as root ($grund): apt-get install --no-install-recommends ${fehlend[*]}" >&2
    }
    [ "$deutsch_fehlt" = no ] ||
        echo "Missing locale de_DE.UTF-8: as root, enable it in /etc/locale.gen and run locale-gen" >&2
    exit 1
fi

if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installing: ${fehlend[*]}"
    # Another apt (an unattended upgrade, a second make) may hold the lock for a while. No
    # question of debconf's either: sudo would not pass an exported DEBIAN_FRONTEND on.
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    # A fresh root (mmdebstrap's, a container's) has no package lists yet: then apt learns of
    # the packages first, rather than failing on each of them before it is told to.
    bekannt=$(apt-cache show --no-all-versions "${fehlend[@]}" 2>/dev/null | sed -n 's/^Package: //p' | sort -u | wc -l)
    [ "$bekannt" -eq "$(printf '%s\n' "${fehlend[@]}" | sort -u | wc -l)" ] || "${als[@]}" "${apt[@]}" update -q
    # Without what the packages recommend: that would bring services the tests do not use,
    # some of them on the network (avahi-daemon, cups-browsed, systemd-timesyncd, foot's server).
    installieren=("${apt[@]}" install -y -q --no-install-recommends)
    if ! "${als[@]}" "${installieren[@]}" "${fehlend[@]}" </dev/null; then
        "${als[@]}" "${apt[@]}" update -q
        "${als[@]}" "${installieren[@]}" "${fehlend[@]}" </dev/null || {
            echo "Could not install: ${fehlend[*]}" >&2
            exit 1
        }
    fi
fi

if [ "$deutsch_fehlt" = yes ]; then
    # Enabled in /etc/locale.gen, so that a later locale-gen (an upgrade of locales) keeps it.
    echo "Generating the locale de_DE.UTF-8"
    "${als[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
    grep -qx 'de_DE\.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'de_DE.UTF-8 UTF-8' | "${als[@]}" tee -a /etc/locale.gen >/dev/null
    "${als[@]}" locale-gen
fi
