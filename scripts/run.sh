#!/usr/bin/env bash
# Sets up, builds and starts Varigram; arguments are passed to the program (none: a sample chart).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
build_dir="${VARIGRAM_BUILD_DIR:-$here/build}"
# Without arguments the program opens the sample chart.
if [ "$#" -eq 0 ]; then set -- "$here/samples/Line 4.vgc"; fi
exec "$build_dir/varigram/app/varigram" "$@"
