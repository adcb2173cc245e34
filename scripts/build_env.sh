# Sourced by the build scripts: compiler cache settings and the one way they configure a build folder.
# shellcheck shell=bash

# ccache keeps its objects in the user's cache folder (ccache's own default, $XDG_CACHE_HOME/ccache),
# so every clone on this machine shares them. Paths inside the checkout are hashed relative to it and
# the working folder is left out of the hash, so a fresh clone elsewhere hits what another one built.
# Settings that the user's ccache configuration makes are kept; only the defaults are filled in.
vg_ccache_setup() {
  local checkout="$1"
  vg_launcher=()
  if ! command -v ccache >/dev/null; then
    echo "build: ccache is not installed; building without a compiler cache" >&2
    return 0
  fi
  export CCACHE_BASEDIR="$checkout"
  export CCACHE_NOHASHDIR=1
  local config
  config="$(ccache --show-config 2>/dev/null || true)"
  # An older ccache keeps its default cache in ~/.ccache: point it at the cache folder instead.
  local user_cache="${XDG_CACHE_HOME:-$HOME/.cache}"
  if [ -z "${CCACHE_DIR:-}" ] && grep -q '^(default) cache_dir' <<<"$config" &&
    ! grep -qF "(default) cache_dir = $user_cache/" <<<"$config"; then
    export CCACHE_DIR="$user_cache/ccache"
  fi
  # Three builds (normal, sanitizer, fuzz) of the whole tree outgrow ccache's 5 GB default.
  if [ -z "${CCACHE_MAXSIZE:-}" ] && grep -q '^(default) max_size' <<<"$config"; then
    export CCACHE_MAXSIZE=20G
  fi
  vg_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

# vg_configure <checkout> <build folder> <cmake options...>
# Configures the build folder when it has never been configured, and again (cheaply, the cache
# stays) when it was configured without the compiler cache that is now at hand.
vg_configure() {
  local checkout="$1" build_dir="$2"
  shift 2
  vg_ccache_setup "$checkout"
  if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$checkout" -B "$build_dir" -G Ninja "${vg_launcher[@]}" "$@"
  elif ((${#vg_launcher[@]})) &&
    ! grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=.*ccache$' "$build_dir/CMakeCache.txt"; then
    cmake -S "$checkout" -B "$build_dir" "${vg_launcher[@]}"
  fi
}

# vg_sanitizer_reports <folder> <name>
# Prints the sanitizer reports left in the folder under the name and fails when there are any.
vg_sanitizer_reports() {
  local folder="$1" name="$2"
  shopt -s nullglob
  local found=("$folder"/*)
  shopt -u nullglob
  [ "${#found[@]}" -eq 0 ] && return 0
  echo "$name: ${#found[@]} sanitizer report(s):" >&2
  local f
  for f in "${found[@]}"; do
    echo "---- $(basename "$f")" >&2
    cat "$f" >&2
  done
  return 1
}
