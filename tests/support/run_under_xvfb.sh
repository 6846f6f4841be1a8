#!/usr/bin/env bash
# Runs a display test program (the first argument, the others its own) on an
# X server of its own: Xvfb through xvfb-run, 1280 x 1024 in true colour, the
# program's default screen.  Without xvfb-run the run fails and says how to
# get it: these tests must never pass silently without a display.
set -euo pipefail
tests="$1"
shift
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "display tests: xvfb-run not found; scripts/install-dependencies.sh --tests installs xvfb, xdotool and x11-apps" >&2
  exit 1
fi
# The server's log goes to standard error, so that a server that cannot
# start says why.
exec xvfb-run --auto-servernum --error-file=/dev/stderr \
  --server-args="-screen 0 1280x1024x24 -nolisten tcp" "$tests" "$@"
