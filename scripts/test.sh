#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/check_format.sh"
build_dir="${VARIGRAM_BUILD_DIR:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300
"$here/scripts/fuzz.sh"
"$here/scripts/sanitize.sh"
