#!/usr/bin/env bash
# Sets up, builds and starts Varigram; arguments are passed to the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
build_dir="${VARIGRAM_BUILD_DIR:-$here/build}"
exec "$build_dir/varigram/app/varigram" "$@"
