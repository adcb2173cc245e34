#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what the root .clang-format makes of it,
# and lists those files with the command that mends them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
unformatted=()
while IFS= read -r -d '' f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done < <(git ls-files -z '*.cpp' '*.h')
if ((${#unformatted[@]})); then
  echo "check_format: ${#unformatted[@]} file(s) differ from .clang-format; mend them with:" >&2
  echo "  clang-format -i ${unformatted[*]}" >&2
  exit 1
fi
