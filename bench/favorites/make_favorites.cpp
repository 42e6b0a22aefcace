// Fills an empty folder with a Favorites tree of the given number of links, for the
// whole-process benchmark.

#include <cstdio>
#include <exception>
#include <string>

#include "favorites_fixture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_favorites EMPTY_DIR LINKS\n");
    return 2;
  }
  try {
    linkstow::bench::MakeFavorites(argv[1], std::stoi(argv[2]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_favorites: %s\n", e.what());
    return 1;
  }
  return 0;
}
