#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang (build-fuzz/)
# and runs each for a given time, starting from a seed corpus of the test
# fixtures and examples.  Not part of CI.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to 60; without targets all run, one after the
# other.  Findings (crash-*, leak-*, timeout-* files) land in
# build-fuzz/findings/<target>/ and make the script end with status 1; the
# corpus grows in build-fuzz/corpus/<target>/ and is reused by the next run.
# clang 16 and its libFuzzer runtime come from Debian (clang-16,
# libclang-rt-16-dev; clang 14 crashes on the long tables of code-page-850
# literals); the script installs them when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:-60}
shift || true

if ! command -v clang++-16 > /dev/null || ! ls /usr/lib/llvm-16/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a > /dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y clang-16 libclang-rt-16-dev
fi

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DEC3_FUZZ=ON -DEC3_BUILD_TESTS=OFF > /dev/null
position_targets=(position_file cross_section buckling crane_rail fatigue load_introduction load_block)
all_targets=(material fastener safety_factors print_settings nad_ec0 nad_ec2 nad_ec3 nad_ec5 nad_ec6 nad_ec9 nad_file
  "${position_targets[@]}" oli_viewer)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
cmake --build build-fuzz -j4 --target "${targets[@]/#/fuzz_}"

# The seed files of each target: the fixtures of its block and the examples.
# The position targets write their own seeds as well (the default position
# of each edition and its blocks at every version, EC3_FUZZ_SEED_DIR); their
# inputs begin with one byte that chooses the edition or the version, so
# the sample position goes in behind a zero byte (edition 160).
seeds_of() {
  case $1 in
    material) echo tests/data/materials/material ;;
    fastener) echo tests/data/materials/fastener ;;
    safety_factors) echo tests/data/materials/safety_factors ;;
    print_settings) echo tests/data/output/print_settings ;;
    nad_ec0 | nad_ec2) echo tests/data/materials/NADs-EC2.DEF examples/environment/DATA/NAD ;;
    nad_ec3) echo tests/data/materials/ec3 tests/data/materials/NADs-EC2.DEF ;;
    nad_ec5) echo tests/data/materials/ec5 tests/data/materials/NADs-EC2.DEF ;;
    nad_ec6) echo tests/data/materials/ec6 ;;
    nad_ec9) echo tests/data/materials/ec9 ;;
    nad_file) echo examples/environment/DATA/NAD ;;
    oli_viewer) echo tests/data/platform/viewer_sample.oli tests/data/output/graphics ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  for seed in $(seeds_of "$target"); do
    find "$seed" -type f ! -name '*.md' -exec cp -n {} "$corpus/" \;
  done
  seed_dir=
  if [[ " ${position_targets[*]} " == *" $target "* ]]; then
    seed_dir=$root/$corpus
    [ "$target" != position_file ] || { printf '\0'; cat examples/component/B001_01.INP; } > "$corpus/sample-160"
  fi
  echo "== $target: $seconds s"
  if ! (cd "$findings" && EC3_FUZZ_SEED_DIR=$seed_dir "$root/build-fuzz/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -max_len=65536 \
        -print_final_stats=1 "$root/$corpus" 2> "$root/build-fuzz/$target.log"); then
    status=1
    echo "   finding: see build-fuzz/$target.log and $findings"
  fi
  grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" || true
done
exit $status
