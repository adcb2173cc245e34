#!/usr/bin/env bash
# The install step and the Debian package as a user meets them.
#   install_package_test.sh <build folder> <installed_program_test> <version> [--no-package]
# 1. cmake --install into a temporary DESTDIR (prefix /usr); the installed program runs from there.
# 2. cpack -G DEB; the package's control fields and contents are checked, and lintian finds no error.
# 3. The package unpacked into a temporary root; the installed program runs from there.
# "Runs from there" is the test installed_program_test copied beside the installed programs: it
# starts as they do, with their RUNPATH, and never touches the build folder. --no-package leaves
# out steps 2 and 3 (a sanitizer build, which nobody packages).
set -euo pipefail
build="$(cd "$1" && pwd)"
probe="$2"
version="$3"
package=yes
[ "${4:-}" = --no-package ] && package=no
work="$(mktemp -d "${TMPDIR:-/tmp}/vginstall.XXXXXX")"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install_package_test: $*" >&2
  exit 1
}
step() { echo "== $*"; }

# Runs the installed program's checks in an installation whose root is $1 (prefix $1/usr), as a
# user of the test's own, without a display (the checks start an X server of their own for the
# program's window) and without the test's own machine settings.
run_installed() {
  local root="$1" status=0
  # The MIME database that the install's triggers make from the package's type, which the desktop
  # reads to find the program for chart files.
  update-mime-database "$root/usr/share/mime" >"$work/mime.log" 2>&1 ||
    fail "update-mime-database failed in $root: $(tail -5 "$work/mime.log")"
  cp "$probe" "$root/usr/bin/"
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  # Its output goes to a file: a program it starts that outlives it must not hold the test's own.
  # A sanitizer run's options (its report folder, its suppressions) go on to the program.
  local sanitizer=() name
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && sanitizer+=("$name=${!name}")
  done
  timeout --kill-after=10 120 env -i "${sanitizer[@]}" PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work" LC_ALL=C \
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    XDG_RUNTIME_DIR="$work/runtime" VG_BUILD_DIR="$build" "$root/usr/bin/$(basename "$probe")" \
    >"$work/installed.log" 2>&1 </dev/null || status=$?
  end_programs_of "$root"
  cat "$work/installed.log"
  [ "$status" -eq 0 ] || fail "the installed program's checks failed in $root (exit $status)"
  rm -f "$root/usr/bin/$(basename "$probe")"
  # No binary of the installation looks for a library in the build.
  local file
  while IFS= read -r -d '' file; do
    if readelf -d "$file" 2>/dev/null | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
      fail "$file has a RUNPATH into the build: $(readelf -d "$file" | grep -E 'R(UN)?PATH')"
    fi
  done < <(find "$root/usr/bin" "$root/usr/lib/varigram" -type f -print0)
}

# Ends the programs of the installation under $1 that are still running: only this test starts them.
end_programs_of() {
  local exe pid
  for exe in /proc/[0-9]*/exe; do
    pid="${exe#/proc/}"
    pid="${pid%/exe}"
    case "$(readlink "$exe" 2>/dev/null)" in "$1"/*) kill -9 "$pid" 2>/dev/null || true ;; esac
  done
}

step "cmake --install into a DESTDIR"
DESTDIR="$work/destdir" cmake --install "$build" --prefix /usr --strip >"$work/install.log" ||
  fail "cmake --install failed: $(tail -5 "$work/install.log")"
[ -f "$work/destdir/etc/varigram/machine.hive" ] || fail "the machine settings are not in etc/varigram of the root"
run_installed "$work/destdir"

if [ "$package" = no ]; then
  echo "install_package_test: ok (no package for this build)"
  exit 0
fi

step "cpack -G DEB"
# The test's package is compressed the quick way; the package that the build makes uses xz.
(cd "$build" && cpack -G DEB -B "$work/package" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -20 "$work/cpack.log")"
deb="$(find "$work/package" -maxdepth 1 -name 'varigram_*.deb' | head -1)"
[ -n "$deb" ] || fail "cpack made no package: $(tail -5 "$work/cpack.log")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = varigram ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
depends="$(field Depends)"
recommends="$(field Recommends)"
# From the binaries (shlibdeps), and what plugins, the libraries loaded on first use and the
# features need; the fonts that the windows are laid out in, without which a system may draw them
# in any face, a monospaced one too.
for needed in libqt6widgets6 libqt6sql6 libqt6network6 libqt6printsupport6 libc6 qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-odbc libcups2 fonts-liberation2; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
for recommended in odbc-postgresql odbc-mariadb odbc-mdbtools libreoffice-calc-nogui xdg-utils xclip wl-clipboard; do
  grep -qE "(^|, |\| )$recommended( |,|$)" <<<"$recommends" || fail "Recommends lacks $recommended: $recommends"
done
mkdir "$work/control"
dpkg-deb -e "$deb" "$work/control"
[ "$(cat "$work/control/conffiles")" = /etc/varigram/machine.hive ] ||
  fail "conffiles: $(cat "$work/control/conffiles" 2>/dev/null)"
dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$work/contents"
for path in ./usr/bin/varigram ./usr/bin/webloom ./usr/bin/updater ./etc/varigram/machine.hive \
  ./usr/lib/varigram/components/tapline.so ./usr/lib/varigram/components/hookup.so \
  ./usr/lib/varigram/components/sleuth.so ./usr/lib/varigram/components/pinpoint.so \
  ./usr/lib/varigram/libraries/libvarigram_runtime.so ./usr/lib/varigram/libraries/libvarigram_handover_socket_qt.so \
  ./usr/lib/varigram/libraries/libvarigram_printing_printer_qt.so ./usr/lib/varigram/libraries/libshared_database_qt.so \
  ./usr/lib/varigram/libraries/libvarigram_panels_sql_qt.so \
  ./usr/share/applications/varigram.desktop \
  ./usr/share/mime/packages/varigram.xml ./usr/share/icons/hicolor/scalable/apps/varigram.svg \
  "./usr/share/varigram/Documents/Varigram v4 Manual.html" "./usr/share/varigram/samples/Line 4.vgc" \
  ./usr/share/doc/varigram/copyright ./usr/share/doc/varigram/changelog.gz; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
if grep -q "$build" "$work/contents"; then fail "the package names the build folder"; fi

step "lintian"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian found errors: $(cat "$work/lintian.log")"
grep -E '^[EW]:' "$work/lintian.log" || true

step "the package unpacked into a root"
dpkg-deb -x "$deb" "$work/root"
run_installed "$work/root"
echo "install_package_test: ok"
