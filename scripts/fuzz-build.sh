# Sourced by the fuzz scripts: builds fuzz targets in a clang build folder of their own, the
# whole build instrumented for coverage and checked by the address and undefined-behaviour
# sanitizers.
#
#   fuzz_build BUILD_DIR TARGET...

fuzz_build() {
  local build=$1
  shift
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DLINKSTOW_FUZZ=ON -DLINKSTOW_GUI=OFF -DLINKSTOW_TESTS=OFF -DLINKSTOW_BENCH=OFF >/dev/null
  local target
  for target in "$@"; do cmake --build "$build" --target "$target"; done
}
