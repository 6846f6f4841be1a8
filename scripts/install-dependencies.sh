#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing
# (libx11-dev: the window that shows the screen on a desktop).  With --tests
# also what the tests need beyond the build: headless Chromium, which lays
# out and prints the list pages, poppler-utils, which reads the printed PDF
# back, the DejaVu fonts of the page, and for the display tests the X server
# Xvfb (xvfb, with xauth for xvfb-run), xdotool, which plays the person, and
# xwd (x11-apps), which reads the window's pixels.
set -euo pipefail

packages=(g++ cmake make pkg-config libgtest-dev libbenchmark-dev libcminpack-dev libpng-dev liblapack-dev
          libx11-dev)
if [ "${1:-}" = "--tests" ]; then
  packages+=(chromium poppler-utils fonts-dejavu-core fonts-dejavu-extra xvfb xauth xdotool x11-apps)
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
