#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what the root .clang-format makes of it,
# and lists those files with the command that mends them. The files go to clang-format in
# batches on every core: one process a file spent most of a CI minute starting clang-format.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
jobs="${VARIGRAM_JOBS:-$(nproc 2>/dev/null || echo 2)}"
status=0
report="$(git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 25 -P "$jobs" clang-format --dry-run --Werror 2>&1)" ||
  status=$?
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" |
  sort -u)
if ((${#unformatted[@]})); then
  echo "check_format: ${#unformatted[@]} file(s) differ from .clang-format; mend them with:" >&2
  echo "  clang-format -i ${unformatted[*]}" >&2
  exit 1
fi
if ((status != 0)); then
  echo "check_format: clang-format failed:" >&2
  echo "$report" >&2
  exit 1
fi
