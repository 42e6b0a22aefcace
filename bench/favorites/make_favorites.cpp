// SPDX-License-Identifier: GPL-3.0-or-later
// Fills an empty folder with a Favorites tree of the given number of links, in the project's
// layout unless another is named, for the whole-process benchmark.

#include <cstdio>
#include <exception>
#include <string>

#include "favorites_fixture.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: make_favorites EMPTY_DIR LINKS [project|varied|flat]\n");
    return 2;
  }
  try {
    const linkstow::bench::Layout layout =
        argc == 4 ? linkstow::bench::LayoutNamed(argv[3]) : linkstow::bench::Layout::kProject;
    linkstow::bench::MakeFavorites(argv[1], std::stoi(argv[2]), layout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_favorites: %s\n", e.what());
    return 1;
  }
  return 0;
}
