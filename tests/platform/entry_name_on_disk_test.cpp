// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace linkstow::files {
namespace {

using test_support::TempDir;

TEST(EntryNameOnDisk, GivesTheFoldersOwnSpellingOfAName) {
  TempDir dir;
  dir.MakeFolder("Favorites/bookmarks");
  // The folder holds a subfolder and a file, so the lookups below cover both kinds of entry.
  dir.WriteFile("Favorites/Read Me.URL", "x");
  const std::string favorites = dir.Join("Favorites");
  EXPECT_EQ(EntryNameOnDisk(favorites, "Bookmarks"), "bookmarks");
  EXPECT_EQ(EntryNameOnDisk(favorites, "bookmarks"), "bookmarks");
  EXPECT_EQ(EntryNameOnDisk(favorites, "READ ME.url"), "Read Me.URL");
  // No match and a missing folder both give nullopt instead of an error.
  EXPECT_EQ(EntryNameOnDisk(favorites, "Links 01"), std::nullopt);
  EXPECT_EQ(EntryNameOnDisk(dir.Join("Missing"), "Bookmarks"), std::nullopt);
}

#ifndef _WIN32

// Only where names mind case can one folder hold a name in several spellings.
TEST(EntryNameOnDisk, PrefersTheNameAsAskedThenTheSmallestOtherSpelling) {
  TempDir dir;
  for (const char* name : {"bookmarks", "BOOKMARKS", "BookMarks"}) dir.MakeFolder(std::string("F/") + name);
  // No entry is spelled as asked, so byte order decides: "BOOKMARKS" comes before "BookMarks"
  // because 'O' (0x4F) is less than 'o' (0x6F), and "bookmarks" is last.
  EXPECT_EQ(EntryNameOnDisk(dir.Join("F"), "Bookmarks"), "BOOKMARKS");
  dir.MakeFolder("F/Bookmarks");
  // The exact spelling now wins, although "BOOKMARKS" still sorts before it.
  EXPECT_EQ(EntryNameOnDisk(dir.Join("F"), "Bookmarks"), "Bookmarks");
  EXPECT_EQ(EntryNameOnDisk(dir.Join("F"), "bookmarks"), "bookmarks");
}

#endif

}  // namespace
}  // namespace linkstow::files
