#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# With --tests also what the tests need beyond the build: headless Chromium,
# which lays out and prints the list pages, poppler-utils, which reads the
# printed PDF back, and the DejaVu fonts of the page.
set -euo pipefail

packages=(g++ cmake make pkg-config libgtest-dev libbenchmark-dev libcminpack-dev libpng-dev liblapack-dev)
if [ "${1:-}" = "--tests" ]; then
  packages+=(chromium poppler-utils fonts-dejavu-core fonts-dejavu-extra)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
