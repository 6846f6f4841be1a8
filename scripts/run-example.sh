#!/usr/bin/env bash
# Builds the program and the list viewer and runs a batch calculation of the
# sample position in the example environment (examples/): B001_01.INP for
# plate buckling (160), B001_02.INP for fatigue (162), B001_03.INP for load
# introduction (163).  When the run writes the output list, the list is
# converted into an HTML page, whose path is printed, and, when Chromium is
# installed, printed into a PDF beside it; the list's verdict ends the
# output, in the terminal's encoding.  EC3_BUILD_JOBS sets the number of
# build jobs (all processors when unset).
# Usage: scripts/run-example.sh [160|162|163]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/example-environment.sh
root=$(pwd)
edition=${1:-160}
file_id=$(Sample_File_Id "$edition")
file_suffix=$(printf '_%02d' "$file_id")

scripts/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEC3_BUILD_TESTS=OFF
cmake --build build -j"$(Build_Jobs)" --target ec3details oli-view

# The position is computed in a copy of the component directory, so that the
# run writes its list and sketch files outside the repository.
Enter_Example_Environment "$root" "$edition" example

cd "$run"
set +e
"$root/build/src/app/ec3details" B001 1 "$file_id" 1 -refresh
code=$?
set -e

echo "ec3details B001 1 $file_id 1 -refresh (edition $edition) ended with exit code $code" \
  "(a batch run ends with 1)."
echo "Run directory: $run"
ls -1 "$run"

list="$run/B001$file_suffix.OLI"
viewer="$root/build/tools/oli_view/oli-view"
if [ -f "$TEMP/beulres.dat" ]; then
  echo "The plate-buckling result file $TEMP/beulres.dat:"
  Result_File_To_Terminal < "$TEMP/beulres.dat"
fi
if [ -f "$list" ]; then
  page="$run/B001$file_suffix.html"
  pdf="$run/B001$file_suffix.pdf"
  "$viewer" "$list" "$page"
  echo "The output list as a page: $page (open it in a browser: firefox $page)"
  if command -v chromium >/dev/null || command -v chromium-browser >/dev/null; then
    "$viewer" "$list" "$page" --pdf "$pdf"
    echo "The output list as a PDF of A4 pages, to print and sign: $pdf (open it in a PDF viewer: evince $pdf)"
  else
    echo "For a PDF of the list install Chromium (apt-get install chromium, or scripts/install-dependencies.sh --tests)"
    printf 'and run: FONT=%q %q %q --pdf %q\n' "$FONT" "$viewer" "$list" "$pdf"
  fi
  # The exit code is 1 after every batch run: the list's verdict line is
  # the run's verdict (for plate buckling the same as the result file's).
  verdict=$(List_Verdict "$list")
  echo "Verdict of the run: ${verdict:-none (the list has no verdict line)}"
else
  echo "No output list was written: the run said why on standard error."
fi
