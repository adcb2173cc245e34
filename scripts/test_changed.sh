#!/usr/bin/env bash
# Builds the tree and runs only the test folders that the changes reach: the changes since a
# revision (HEAD unless one is given) and those not committed yet. A folder's tests run when
# they are built from that folder or from one that it reaches through the targets' links; a
# change outside the folders that the build knows (CMake files, scripts, the fixtures' common
# folder) runs every test; benchmarks, fuzz targets and notes run none. The whole suite
# stays in scripts/test.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${VARIGRAM_BUILD_DIR:-$here/build}"
base="${1:-HEAD}"
jobs="${VARIGRAM_JOBS:-$(nproc 2>/dev/null || echo 2)}"

. "$here/scripts/build_env.sh"
vg_configure "$here" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$jobs"

map="$build_dir/tests/test_folders.txt"
cd "$here"
mapfile -t changed < <({ git diff --name-only "$base" --; git ls-files --others --exclude-standard; } | sort -u)
if ((${#changed[@]} == 0)); then
  echo "test_changed: nothing changed since $base"
  exit 0
fi

# The folder of a file is the longest folder of the map that holds it; none means every test.
mapfile -t folders < <(cut -d' ' -f1 "$map" | sort -u)
labels=()
for file in "${changed[@]}"; do
  # Benchmarks, fuzz targets and notes are in no test.
  case "$file" in bench/* | fuzz/* | *.md) continue ;; esac
  best=""
  for folder in "${folders[@]}"; do
    if [[ "$file" == "$folder"/* && ${#folder} -gt ${#best} ]]; then best="$folder"; fi
  done
  if [ -z "$best" ] || [ "$best" = tests ]; then
    echo "test_changed: $file reaches every test"
    exec ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300
  fi
  while read -r label; do labels+=("$label"); done < <(awk -v f="$best" '$1 == f {print $2}' "$map")
done
if ((${#labels[@]} == 0)); then
  echo "test_changed: no test reaches what changed"
  exit 0
fi
mapfile -t labels < <(printf '%s\n' "${labels[@]}" | sort -u)
echo "test_changed: running ${labels[*]}"
regex="^($(IFS='|'; echo "${labels[*]}"))\$"
exec ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300 -L "$regex"
