#!/usr/bin/env bash
# Builds the tests of the threads that a web output and a batch run start (the writer threads that
# encode and write web files, the font configuration read ahead), of the threads that measure many
# texts side by side and of the database connections' threads with ThreadSanitizer (clang) in
# build-tsan, and runs them under it, once with the fast paths and once on the plain paths
# (VARIGRAM_PLAIN_PATHS=1). Only those tests and what they link are built, so that the step stays
# short; any report fails the run. Further arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${VARIGRAM_TSAN_BUILD_DIR:-$here/build-tsan}"
jobs="${VARIGRAM_JOBS:-$(nproc 2>/dev/null || echo 2)}"
flags="-fsanitize=thread -fno-omit-frame-pointer"
# A report names the file and line of each frame, which line tables give; full debug information
# is for a debugger.
optimised="-O2 -gline-tables-only -DNDEBUG"
# The test programs.
tests=(
  varigram_web_logic_make_web_test
  varigram_web_logic_web_file_writes_test
  varigram_web_logic_web_page_test
  varigram_web_web_output_files_test
  varigram_web_micro_chart_files_test
  varigram_startup_batch_run_test
  shared_database_recordset_test
  shared_database_server_waits_test
  platform_graphics_text_widths_side_by_side_test
)

. "$here/scripts/build_env.sh"
vg_configure "$here" "$build_dir" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimised" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
  -DVARIGRAM_BUILD_BENCHMARKS=OFF -DVARIGRAM_BUILD_FUZZERS=OFF -DVARIGRAM_TEST_DEBUG_INFO=ON
targets=()
for t in "${tests[@]}"; do targets+=(--target "$t"); done
cmake --build "$build_dir" --parallel "$jobs" "${targets[@]}"

reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
export TSAN_OPTIONS="halt_on_error=0:second_deadlock_stack=1:log_path=$reports/tsan"
# The tests that were built, by their folders' labels (the rest of those folders is not built,
# and ctest knows no test of a target that was not). The cases that open a page in Chromium are
# left to the normal run: ThreadSanitizer's runtime (clang 14) fails its own check when QProcess
# starts the browser, and those cases start no thread of ours.
selection=(-L '^(varigram/web|varigram/web/logic|varigram/startup|shared/database|platform/graphics)$' -LE xvfb -E Chromium)
status=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300 --no-tests=error "${selection[@]}" "$@" ||
  status=$?
VARIGRAM_PLAIN_PATHS=1 ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300 \
  --no-tests=error "${selection[@]}" "$@" || status=$?

vg_sanitizer_reports "$reports" tsan || exit 1
exit "$status"
