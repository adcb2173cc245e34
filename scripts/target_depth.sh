#!/usr/bin/env bash
# Prints how deep the graph of the tree's library targets is: the number of targets on its
# longest chain of links, and that chain from the top target down. It reads the links that the
# configure step writes (target_links.txt in the build folder: "<target> <linked targets...>",
# only links between targets of the folders), configuring the build folder first when it has
# none. With --all it prints the depth of every target, deepest last.
#   ./scripts/target_depth.sh [--all] [build folder]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
all=0
if [ "${1:-}" = "--all" ]; then
  all=1
  shift
fi
build_dir="${1:-${VARIGRAM_BUILD_DIR:-$here/build}}"
links="$build_dir/target_links.txt"

if [ ! -f "$links" ]; then
  . "$here/scripts/build_env.sh"
  vg_configure "$here" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if [ ! -s "$links" ]; then
  echo "target_depth: $links is missing or empty; configure the build folder again" >&2
  exit 1
fi

# depth(t) = 1 + the largest depth of the targets t links; a cycle cannot pass configure, but is
# reported rather than followed for ever.
awk -v all="$all" '
  { node[$1] = 1; links[$1] = ""; for (i = 2; i <= NF; i++) links[$1] = links[$1] " " $i }
  function depth(t,    n, parts, i, d) {
    if (t in done) return done[t]
    if (t in visiting) { print "target_depth: the links of " t " go round in a cycle" > "/dev/stderr"; exit 2 }
    visiting[t] = 1
    done[t] = 1; below[t] = ""
    n = split(links[t], parts, " ")
    for (i = 1; i <= n; i++) {
      d = depth(parts[i]) + 1
      if (d > done[t]) { done[t] = d; below[t] = parts[i] }
    }
    delete visiting[t]
    return done[t]
  }
  END {
    top = ""
    for (t in node) if (top == "" || depth(t) > depth(top) || (depth(t) == depth(top) && t < top)) top = t
    if (all) for (t in node) printf "%d %s\n", depth(t), t | "sort -n -k1,1 -k2"
    if (all) close("sort -n -k1,1 -k2")
    chain = top
    for (t = top; below[t] != ""; t = below[t]) chain = chain " -> " below[t]
    printf "depth %d\n%s\n", depth(top), chain
  }
' "$links"
