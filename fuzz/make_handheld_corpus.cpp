// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzer's seed corpus into the folder named on the command line: the databases the
// handheld tests are built from, sound and damaged in every way the loader recognises.

#include <cstdio>
#include <string>
#include <vector>

#include "handheld/database_fixtures.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

// Gathers the seeds in memory as pairs of file name and bytes, first the sound databases and then
// the damaged ones, and writes them in one pass at the end. The exit code is 2 for a wrong
// argument count, 1 when a write fails and 0 otherwise.
int main(int argc, char** argv) {
  using namespace linkstow;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_handheld_corpus FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::vector<std::pair<std::string, std::string>> seeds = {
      {"empty.pdb", test_support::SampleDatabase()},
      {"one.pdb", test_support::SampleDatabase({test_support::Bookmark(0, "abc", "x")})},
      {"slots.pdb", test_support::SampleDatabase(
                        {test_support::Bookmark(0, "a", "u"), test_support::Bookmark(9, "b", "v", "e"),
                         test_support::Bookmark(10, "c", "w"), test_support::Bookmark(99, "d", "z")})},
      {"full.pdb", test_support::SampleDatabase(
                       test_support::BookmarksByFolder({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}))},
      {"cycling.pdb", test_support::SampleDatabase(test_support::CyclingBookmarks(300, 20))},
      {"device.pdb", test_support::DeviceDatabase().bytes},
  };
  std::string all;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (int b = 1; b <= 255; ++b) all += static_cast<char>(b);
  // The second text starts at byte 2, so it is 254 bytes long against 255 for the other two.
  seeds.emplace_back("codepage.pdb",
                     test_support::SampleDatabase({test_support::Bookmark(5, all, all.substr(1), all)}));
  // Each damage name becomes part of a file name, so it must be unique and hold no path separator.
  for (const test_support::Damage& damage : test_support::DamagedDatabases()) {
    seeds.emplace_back(std::string("damaged-") + damage.name + ".pdb", damage.bytes);
  }
  // The first Error ends the pass; seeds written before it stay in the folder.
  try {
    for (const auto& [name, bytes] : seeds) files::WriteFile(JoinPath(folder, name), bytes);
  } catch (const Error& e) {
    std::fprintf(stderr, "make_handheld_corpus: %s\n", e.what());
    return 1;
  }
  return 0;
}
