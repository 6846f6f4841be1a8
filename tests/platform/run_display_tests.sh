#!/usr/bin/env bash
# Runs the display tests (the program given as the argument) on an X server
# of their own: Xvfb through xvfb-run, 1024 x 768 in true colour.  Without
# xvfb-run the run fails and says how to get it: these tests must never pass
# silently without a display.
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
  --server-args="-screen 0 1024x768x24 -nolisten tcp" "$tests" "$@"
