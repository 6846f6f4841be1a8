#!/usr/bin/env bash
# Builds the program and the list viewer and runs a batch calculation of the
# sample position in the example environment (examples/): B001_01.INP for
# plate buckling (160), B001_02.INP for fatigue (162), B001_03.INP for load
# introduction (163).  When the run writes
# the output list, the list is converted into an HTML page, whose path is
# printed, and, when Chromium is installed, printed into a PDF beside it.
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
cmake --build build -j"$(nproc)" --target ec3details oli-view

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
if [ -f "$list" ]; then
  page="$run/B001$file_suffix.html"
  pdf="$run/B001$file_suffix.pdf"
  "$root/build/tools/oli_view/oli-view" "$list" "$page"
  echo "The output list as a page: $page"
  if command -v chromium >/dev/null || command -v chromium-browser >/dev/null; then
    "$root/build/tools/oli_view/oli-view" "$list" "$page" --pdf "$pdf"
    echo "The output list as a PDF of A4 pages, to print and sign: $pdf"
  else
    echo "For a PDF of the list install Chromium (apt-get install chromium, or scripts/install-dependencies.sh --tests)"
    echo "and run: build/tools/oli_view/oli-view $list --pdf $pdf"
  fi
else
  echo "No output list was written: the run said why on standard error."
fi
if [ -f "$TEMP/beulres.dat" ]; then
  echo "The plate-buckling result file $TEMP/beulres.dat:"
  cat "$TEMP/beulres.dat"
  # The exit code is 1 after every batch run: the last line of the result
  # file is the run's verdict, the same as the list's.
  echo "Verdict of the run: $(tail -n 1 "$TEMP/beulres.dat" | sed 's/^# Endergebnis: //')"
fi
