#!/usr/bin/env bash
# Installs the Debian packages that a make target needs, and only those that are missing.
# Usage: scripts/install-deps.sh build|test|bench
set -euo pipefail

build=(cmake g++ ninja-build qt6-base-dev libcups2-dev)
case "${1:-build}" in
build) pakete=("${build[@]}") ;;
test) pakete=("${build[@]}" libgtest-dev xvfb xauth libxcb1-dev pkgconf cups printer-driver-cups-pdf poppler-utils fonts-dejavu-core
      clang libclang-rt-14-dev) ;;
bench) pakete=("${build[@]}" libbenchmark-dev cups printer-driver-cups-pdf) ;;
*) echo "usage: $0 build|test|bench" >&2; exit 2 ;;
esac

fehlend=()
for paket in "${pakete[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$paket" 2>/dev/null || true)
    [ "$status" = installed ] || fehlend+=("$paket")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    als=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    als=(sudo)
else
    echo "Missing Debian packages: ${fehlend[*]}" >&2
    echo "Install them as root: apt-get install ${fehlend[*]}" >&2
    exit 1
fi

echo "Installing: ${fehlend[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${als[@]}" apt-get install -y -q "${fehlend[@]}"; then
    "${als[@]}" apt-get update -q
    "${als[@]}" apt-get install -y -q "${fehlend[@]}" || {
        echo "Could not install: ${fehlend[*]}" >&2
        exit 1
    }
fi
