#!/usr/bin/env bash
# Builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer (clang, Debug) in build-asan
# and runs every test under them; any report fails the run, also one from a program that a test
# starts and whose failure the test expects. With --logic first, only the tests that reach no Qt
# are built and run, with the logic they test: about half of the tree's compiling, without the
# windows. Further arguments go to ctest, so that "-L varigram/drawing" runs one folder's tests
# under the sanitizers.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=()
selection=()
if [ "${1:-}" = --logic ]; then
  shift
  targets=(--target logic_tests)
  selection=(-L '^logic$')
fi
build_dir="${VARIGRAM_SANITIZE_BUILD_DIR:-$here/build-asan}"
jobs="${VARIGRAM_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# clang's "undefined" group also checks float-to-integer conversions of values out of range.
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
# A report names the file and line of each frame, which line tables give; full debug information
# is for a debugger.
debug_info="-gline-tables-only"

. "$here/scripts/build_env.sh"
vg_configure "$here" "$build_dir" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$debug_info" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
  -DVARIGRAM_BUILD_BENCHMARKS=OFF -DVARIGRAM_BUILD_FUZZERS=OFF
cmake --build "$build_dir" --parallel "$jobs" "${targets[@]}"

# Reports go to files in a folder of their own, so that none is lost in a test's captured output.
reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan_suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/ubsan"
status=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300 "${selection[@]}" "$@" ||
  status=$?

vg_sanitizer_reports "$reports" sanitize || exit 1
exit "$status"
