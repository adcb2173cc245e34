#!/usr/bin/env bash
# Builds the chart-file fuzz target with clang and libFuzzer in build-fuzz and runs it from
# the seed corpus for a bounded time; any crash, hang, leak or sanitizer report fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${VARIGRAM_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${VARIGRAM_FUZZ_SECONDS:-60}"
jobs="${VARIGRAM_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# A finding's report names the file and line of each frame, which line tables give; full debug
# information is for a debugger.
optimised="-O2 -gline-tables-only -DNDEBUG"

. "$here/scripts/build_env.sh"
vg_configure "$here" "$build_dir" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimised" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined" \
  -DVARIGRAM_BUILD_FUZZERS=ON -DVARIGRAM_BUILD_TESTS=OFF -DVARIGRAM_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --target chartfile_fuzz --parallel "$jobs"

# New inputs go to a scratch folder so that the committed seeds stay as they are. The seeds are
# the rich files of fuzz/corpus and the test fixtures of every save version and fault.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$build_dir/fuzz/chartfile_fuzz" "$work" "$here/fuzz/corpus/chartfile" \
  "$here/tests/data/chartfile" "$here/tests/data/opensave" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$work/" || status=$?
status="${status:-0}"
# Any one kind of finding is enough (ls over all four patterns fails when one is missing).
shopt -s nullglob
findings=("$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-*)
if [ "${#findings[@]}" -gt 0 ]; then
  mkdir -p "$here/build-fuzz-findings"
  cp "${findings[@]}" "$here/build-fuzz-findings/"
  echo "fuzz: findings copied to build-fuzz-findings/" >&2
  exit 1
fi
exit "$status"
