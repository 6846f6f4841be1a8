#!/usr/bin/env bash
# Builds the program and starts it interactively for the sample position of
# the example environment (examples/), as the environment would start it,
# in a window on the desktop of DISPLAY: B001_01.INP for plate buckling
# (160), B001_02.INP for fatigue (162), B001_03.INP for load introduction
# (163), each with its position text file B001_0n.TXT.  The window shows the
# program's screen; its mouse and keyboard are the user's.  The position is
# edited in a copy of the component directory, whose path is printed at the
# end.  EC3_BUILD_JOBS sets the number of build jobs (all processors when
# unset).
# With "new" after the edition the position starts as a new position of
# the edition instead: its position file holds the single line " -1", which
# the program reads as the edition's defaults.
# Usage: scripts/run-interactive.sh [160|162|163] [new]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/example-environment.sh
root=$(pwd)
edition=${1:-160}
file_id=$(Sample_File_Id "$edition")
start=${2:-sample}
if [ "$start" != sample ] && [ "$start" != new ]; then
  echo "Usage: scripts/run-interactive.sh [160|162|163] [new]" >&2
  exit 2
fi

if [ -z "${DISPLAY:-}" ]; then
  echo "No desktop: DISPLAY is not set.  Start this script in a terminal of an X11 desktop" >&2
  echo "(or of a Wayland desktop with Xwayland), or under Xvfb: xvfb-run scripts/run-interactive.sh" >&2
  exit 1
fi

scripts/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEC3_BUILD_TESTS=OFF
cmake --build build -j"$(Build_Jobs)" --target ec3details profile-manager component-selection \
  force-selection list-print

Enter_Example_Environment "$root" "$edition" interactive
# The profile manager and the component and internal-force selection (the
# loads tabs' imports; the component directory ships the export file
# R001.EX2) in the run's EXEC, the list's page and PDF shown in
# Chromium when it is installed; the user's settings (the short keys Enter
# and Escape of the sheets) come from the example environment's private
# data directory (WKEUSER.INI).
Install_Environment_Tools "$root/build"
Set_List_Viewers "$root/build"
# A script would play the user instead of the person at the window.
unset WKE_SCRIPT

cd "$run"
# A new position: the file of the defaults in place of the sample's.
if [ "$start" = new ]; then printf ' -1\n' > "B001_0$file_id.INP"; fi
set +e
"$root/build/src/app/ec3details" B001 1 "$file_id" 1
code=$?
set -e
echo "ec3details B001 1 $file_id 1 (edition $edition) ended with exit code $code" \
  "(1 after saving, 0 otherwise)."
echo "Run directory: $run (the position file, the lists, the trace of the environment calls)"
