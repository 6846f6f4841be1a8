#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs all tests.  EC3_BUILD_JOBS sets the number of build jobs and of tests
# run at once (all processors when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
jobs=$(Build_Jobs)

scripts/install-dependencies.sh --tests
# Line tables only (-g1): the sanitizers' reports name function, file and
# line as with full debug information, and the build takes a tenth less.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DEC3_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_C_FLAGS_DEBUG=-g1
cmake --build build-test -j"$jobs"
cd build-test
ctest --output-on-failure -j"$jobs"
