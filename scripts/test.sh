#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs all tests.  EC3_BUILD_JOBS sets the number of build jobs and of tests
# run at once (all processors when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
jobs=$(Build_Jobs)

scripts/install-dependencies.sh --tests
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DEC3_SANITIZE=ON
cmake --build build-test -j"$jobs"
cd build-test
ctest --output-on-failure -j"$jobs"
