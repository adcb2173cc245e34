#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those that
# are missing), then configures and builds the tree in build/.
# Works as root without a terminal (CI=true) and with sudo for a normal user.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${VARIGRAM_BUILD_DIR:-$here/build}"

packages=(
  cmake ninja-build ccache g++ lld pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-odbc unixodbc unixodbc-dev libgl-dev libfontconfig-dev
  # passwords typed for connections go to the desktop's secret store
  qtkeychain-qt6-dev
  odbc-postgresql odbc-mariadb odbc-mdbtools libreoffice-calc-nogui
  # the workbook readers read the sheets' layout from the workbook's zip package
  libquazip1-qt6-dev
  # the database tests run on servers of their own (scripts/test_servers.sh)
  postgresql mariadb-server
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation2 xvfb xauth x11-utils xclip xdg-utils libglib2.0-bin shared-mime-info desktop-file-utils
  # the tests that drive the running program's window on an X server type their keys with xdotool
  xdotool
  # the start-up benchmark watches the screen's paints through the X server's damage reports, under a window manager
  libx11-dev libxdamage-dev libxfixes-dev openbox
  # the web page tests open pages in headless Chromium
  chromium
  # the printing tests read their PDF files back and render them
  poppler-utils
  # printing hands documents to the desktop's CUPS queues; the tests start a scheduler of their own
  libcups2-dev cups-daemon cups-client
  # the update checker reads the links of the download page as browsers parse HTML
  libgumbo-dev
  # the Debian package: its dependencies from the binaries, and lintian's check of it
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "setup: these packages are missing and installing them needs root or sudo: ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  # No question may wait for an answer (sudo would drop the variable, so it goes on the command),
  # and a package manager already at work elsewhere is waited for, not failed on.
  apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
  "${apt[@]}" update -qq
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="${VARIGRAM_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# VARIGRAM_DEBUG_INFO=lines keeps only the line tables of the code (as the sanitizer builds do),
# which name the function, file and line of each frame of a backtrace: a build that only runs the
# tests (CI) needs no more, and full debug information, for a debugger, is a quarter of the
# library code's compile. It is read when the build folder is first configured.
build_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# VARIGRAM_BENCHMARKS=off leaves the benchmarks of bench/ out of the build (a build that only runs
# the tests); like the debug information, it is read when the build folder is first configured.
case "${VARIGRAM_BENCHMARKS:-on}" in
  on) ;;
  off) build_options+=(-DVARIGRAM_BUILD_BENCHMARKS=OFF) ;;
  *)
    echo "setup: VARIGRAM_BENCHMARKS is \"$VARIGRAM_BENCHMARKS\"; it takes on or off" >&2
    exit 2
    ;;
esac
case "${VARIGRAM_DEBUG_INFO:-full}" in
  full) ;;
  lines) build_options+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG") ;;
  *)
    echo "setup: VARIGRAM_DEBUG_INFO is \"$VARIGRAM_DEBUG_INFO\"; it takes full or lines" >&2
    exit 2
    ;;
esac
. "$here/scripts/build_env.sh"
vg_configure "$here" "$build_dir" "${build_options[@]}"
cmake --build "$build_dir" --parallel "$jobs"
