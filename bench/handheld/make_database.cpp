// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a bookmark database of the size asked for, for whole-process measurements:
//
//   make_database FILE RECORDS [URL_LENGTH]
//
// The records' slots cycle through 0 … 99; every tenth title holds a Windows-1252 letter, as
// real titles sometimes do, so the conversions meet both kinds of text.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "handheld/database_fixtures.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: make_database FILE RECORDS [URL_LENGTH]\n");
    return 2;
  }
  const auto count = static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10));
  const std::size_t urlLength = argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 40;
  std::vector<linkstow::pdb::BookmarkRecord> records =
      linkstow::test_support::CyclingBookmarks(count, urlLength);
  for (std::size_t k = 0; k < records.size(); k += 10) records[k].title += " caf\xE9";
  linkstow::files::WriteFile(argv[1], linkstow::test_support::SampleDatabase(records));
  return 0;
}
