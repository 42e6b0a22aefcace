#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Provides Qt 6.4.2 for 64-bit Windows (mingw-w64, static) for the Windows build of the window
# program, and prints the folder that holds it (CMAKE_PREFIX_PATH for the build).
#
# The folder is $LINKSTOW_QT_MINGW_DIR, by default $XDG_CACHE_HOME/linkstow/qt-mingw-6.4.2
# (~/.cache/... without XDG_CACHE_HOME), so one copy serves every worktree and build folder.
# In this order:
#   1. the folder, when it already holds an unpacked Qt (instant);
#   2. the ready copy qt-mingw-6.4.2.tar.xz, from $LINKSTOW_QT_MINGW_ARCHIVE or ../shared/qt-mingw/
#      beside the project, unpacked after its sha256 checks out (a few seconds);
#   3. with --build-from-source only: Debian's qt6-base source, built with the options below
#      (about 10 minutes on 15 cores, well over an hour on 2). The deb-src entry lives in a
#      throwaway apt configuration; the machine's own sources are never changed.
# Without any of these it says so and exits with status 2, so that a caller (windows-build.sh)
# can leave the window program out and say why.
#   --check              only report whether Qt is there (status 0) or not (2); never unpacks
#   --build-from-source  allow path 3
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
qt_version=6.4.2
cache="${LINKSTOW_QT_MINGW_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/linkstow/qt-mingw-$qt_version}"
archive="${LINKSTOW_QT_MINGW_ARCHIVE:-$root/../shared/qt-mingw/qt-mingw-$qt_version.tar.xz}"

check_only=0
from_source=0
for argument in "$@"; do
  case "$argument" in
    --check) check_only=1 ;;
    --build-from-source) from_source=1 ;;
    *)
      echo "windows-qt: unknown option $argument" >&2
      exit 64
      ;;
  esac
done

say() { echo "windows-qt: $*" >&2; }

# A complete copy: the package file CMake looks for and the platform plugin the program imports.
unpacked() {
  [[ -f "$cache/lib/cmake/Qt6/Qt6Config.cmake" && -f "$cache/plugins/platforms/libqwindows.a" ]]
}

if unpacked; then
  echo "$cache"
  exit 0
fi

archive_usable() {
  [[ -f "$archive" && -f "$archive.sha256" ]]
}

if ((check_only)); then
  if archive_usable; then
    echo "$archive"
    exit 0
  fi
  exit 2
fi

# Unpacks into a fresh folder beside the cache and moves it into place only when complete, so
# an interrupted run never leaves a half copy that looks whole.
unpack_ready_copy() {
  say "checking $archive"
  (cd "$(dirname "$archive")" && sha256sum --quiet -c "$(basename "$archive").sha256") || {
    say "the checksum of $archive does not match $archive.sha256: not used"
    return 1
  }
  local parent staging
  parent="$(dirname "$cache")"
  mkdir -p "$parent"
  staging="$(mktemp -d "$parent/.unpack.XXXXXX")"
  say "unpacking into $cache"
  tar -xJf "$archive" -C "$staging"
  if [[ ! -d "$staging/qtmingw" ]]; then
    rm -rf "$staging"
    say "$archive holds no qtmingw/ folder"
    return 1
  fi
  rm -rf "$cache"
  mv "$staging/qtmingw" "$cache"
  rmdir "$staging"
}

build_from_source() {
  "$root/scripts/install-deps.sh" --windows
  local work
  work="$(mktemp -d "${TMPDIR:-/tmp}/linkstow-qt-mingw.XXXXXX")"
  say "building Qt $qt_version for mingw-w64 from Debian's source in $work"
  # A throwaway apt configuration: the machine's own lists plus one deb-src entry, with its own
  # list and cache folders, so the machine's sources and package lists stay as they are.
  local suite
  suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
  echo "deb-src http://deb.debian.org/debian $suite main" >"$work/apt/sources.list"
  cat >"$work/apt/apt.conf" <<EOF
Dir::Etc::sourcelist "$work/apt/sources.list";
Dir::Etc::sourceparts "$work/apt/sources.list.d";
Dir::State::lists "$work/apt/lists";
Dir::Cache "$work/apt/cache";
EOF
  export APT_CONFIG="$work/apt/apt.conf"
  apt-get update -qq
  (cd "$work" && apt-get source --download-only "qt6-base=$qt_version*")
  unset APT_CONFIG
  tar -xf "$work"/qt6-base_"$qt_version"*.orig.tar.xz -C "$work"
  local prefix="$work/qtmingw"
  # tabletevent: the source has no wintab.h. opengl: the windows plugin of 6.4.2 needs it.
  cmake -G Ninja -S "$work/qtbase-everywhere-src-$qt_version" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF -DQT_FEATURE_vulkan=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON
  cmake --build "$work/build" --parallel "$(nproc)"
  cmake --install "$work/build" >/dev/null
  mkdir -p "$(dirname "$cache")"
  rm -rf "$cache"
  mv "$prefix" "$cache"
  rm -rf "$work"
}

if archive_usable && unpack_ready_copy && unpacked; then
  echo "$cache"
  exit 0
fi
if ((from_source)); then
  build_from_source
  if unpacked; then
    echo "$cache"
    exit 0
  fi
  say "the source build left no complete Qt in $cache"
  exit 1
fi
say "no Qt for mingw-w64: none unpacked in $cache, and no ready copy at $archive" \
  "(LINKSTOW_QT_MINGW_ARCHIVE names another); scripts/windows-qt.sh --build-from-source builds" \
  "it from Debian's source (about 10 minutes on 15 cores)"
exit 2
