// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the whole-process comparison: lists every folder below DIR and reads every
// file once, then prints the totals.

#include <cstdio>
#include <exception>

#include "favorites_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_all_files DIR\n");
    return 2;
  }
  try {
    linkstow::bench::FloorTotals totals;
    linkstow::bench::ReadAllFiles(argv[1], totals);
    std::printf("%ld files, %ld folders, %ld bytes\n", totals.files, totals.folders, totals.bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "read_all_files: %s\n", e.what());
    return 1;
  }
  return 0;
}
