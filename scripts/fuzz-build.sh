# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the fuzz scripts: builds fuzz targets in a clang build folder of their own, the
# whole build instrumented for coverage and checked by the address and undefined-behaviour
# sanitizers: the "fuzz" preset of CMakePresets.json.
#
#   fuzz_build BUILD_DIR TARGET...

fuzz_build() {
  local build=$1
  shift
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  cmake -S "$root" --preset fuzz -B "$build" >/dev/null
  local target
  for target in "$@"; do cmake --build "$build" --target "$target"; done
}
