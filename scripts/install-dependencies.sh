#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing
# (libx11-dev: the window that shows the screen on a desktop).  With --tests
# also what the tests need beyond the build: headless Chromium, which lays
# out and prints the list pages, poppler-utils, which reads the printed PDF
# back, the DejaVu fonts of the page, and for the display tests the X server
# Xvfb (xvfb, with xauth for xvfb-run), xdotool, which plays the person, and
# xwd (x11-apps), which reads the window's pixels.
#
# While another apt-get or dpkg holds the package lock (an unattended
# upgrade, an install in another terminal), the script says so and waits
# for it, at most EC3_APT_LOCK_WAIT seconds (600 by default), looking again
# every EC3_APT_LOCK_POLL seconds (10); then it gives up with apt-get's own
# message.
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

lock_wait=${EC3_APT_LOCK_WAIT:-600}
lock_poll=${EC3_APT_LOCK_POLL:-10}
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

# apt-get with the arguments given; while it fails because another apt-get
# or dpkg holds the lock, wait and try again, within the bound.  apt-get
# waits for the dpkg lock itself (DPkg::Lock::Timeout) for the time left;
# the lists' lock of "update" is waited for here.
apt_get() {
  local start=$SECONDS waited=0 status locked output
  output=$(mktemp)
  while :; do
    status=0
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$((lock_wait - waited))" "$@" \
      2> "$output" || status=$?
    locked=0
    if [ $status -ne 0 ] && grep -qi "lock" "$output"; then locked=1; fi
    waited=$((SECONDS - start))
    if [ $locked -eq 1 ] && [ $waited -lt "$lock_wait" ]; then
      echo "Another apt-get or dpkg holds the package lock: waiting for it" \
           "($waited of at most $lock_wait seconds; EC3_APT_LOCK_WAIT sets the bound)" >&2
      sleep "$lock_poll"
      # A poll of 0 seconds still counts one, so that the bound ends the wait.
      if [ "$lock_poll" -eq 0 ]; then start=$((start - 1)); fi
      waited=$((SECONDS - start))
      continue
    fi
    cat "$output" >&2
    rm -f "$output"
    if [ $locked -eq 1 ]; then
      echo "The package lock was still held after $lock_wait seconds: nothing installed" >&2
    fi
    return $status
  done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
