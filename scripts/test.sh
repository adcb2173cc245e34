#!/usr/bin/env bash
# Sets up, builds and runs every test. Each step says how long it took, so that a slow CI run
# shows where its time went.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${VARIGRAM_BUILD_DIR:-$here/build}"
jobs="${VARIGRAM_JOBS:-$(nproc 2>/dev/null || echo 2)}"

step() {
  local name="$1" start=$SECONDS
  shift
  "$@"
  echo "test.sh: $name took $((SECONDS - start)) s"
}

# A full disk shows up late and obscurely (the linker dies of a bus error half-way through the
# build), so a short one is said first. The builds and the sanitizer build take about 9 GB.
needed_kb=$((10 * 1024 * 1024))
free_kb="$(df -Pk "$(dirname "$build_dir")" 2>/dev/null | awk 'NR == 2 { print $4 }')"
if [[ -n "$free_kb" && "$free_kb" -lt "$needed_kb" ]]; then
  echo "test.sh: warning: only $((free_kb / 1024)) MB free beside $build_dir; the builds need about 10 GB" >&2
fi
# A CI run only runs the tests: its build keeps the line tables of its code, not a debugger's
# information, and leaves out the benchmarks, which no test runs (scripts/setup.sh).
if [ -n "${CI:-}" ]; then
  export VARIGRAM_DEBUG_INFO="${VARIGRAM_DEBUG_INFO:-lines}"
  export VARIGRAM_BENCHMARKS="${VARIGRAM_BENCHMARKS:-off}"
fi
step "set-up and build" "$here/scripts/setup.sh"
step "format check" "$here/scripts/check_format.sh"
step "tests" ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300
# The tests of pictures, printed pages and web output once more on the plain paths, where no
# drawing target or web run takes a fast path: both ways must give what the tests expect.
plain_path_folders='^(platform/graphics|varigram/drawing|varigram/web(/logic)?|varigram/chartwindow|varigram/scatter(/logic)?'
plain_path_folders+='|varigram/printing(/logic)?|varigram/panels/histogram|varigram/multiview(/logic)?|varigram/painting(/logic)?'
plain_path_folders+='|varigram/app|webloom(/logic)?)$'
step "picture and web tests on the plain paths" env VARIGRAM_PLAIN_PATHS=1 \
  ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300 -L "$plain_path_folders"
step "fuzz build and run" "$here/scripts/fuzz.sh"
# The logic tests under the sanitizers: the whole suite there (scripts/sanitize.sh) would double
# a cold run's time for the windows' code, which the normal pass tests.
step "sanitizer build and logic tests" "$here/scripts/sanitize.sh" --logic
step "thread sanitizer build and web and batch tests" "$here/scripts/tsan.sh"
