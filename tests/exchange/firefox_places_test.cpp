// SPDX-License-Identifier: GPL-3.0-or-later
// places.sqlite files made by the tests in Firefox's layout; no Firefox runs.

#include "exchange/firefox_places.h"

#ifdef LINKSTOW_FIREFOX_BOOKMARKS

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "exchange/collection_outline.h"
#include "exchange/places_fixture.h"
#include "platform/files.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace linkstow::exchange {
namespace {

using test_support::CollectionOutline;
using test_support::ErrorOf;
using test_support::PlacesFixture;
using ::testing::HasSubstr;

// Gives each test a new temporary directory with a profile folder in it and the path where
// places.sqlite belongs. The database is not created here: a test makes it with PlacesFixture, so
// the error cases can start with no file at all.
class FirefoxPlaces : public ::testing::Test {
 protected:
  FirefoxPlaces() : profile(dir.MakeFolder("abcd1234.default-release")), places(profile + "/places.sqlite") {}

  [[nodiscard]] BrowserStoreRead Read() const { return ReadFirefoxBookmarks(profile); }

  // Declared first because members are initialised in declaration order and both paths below are
  // built from this directory.
  test_support::TempDir dir;
  std::string profile;
  std::string places;
};

TEST_F(FirefoxPlaces, TheRootsBecomeFoldersNamedAsFirefoxShowsThemAndTheTagsAreLeftOut) {
  PlacesFixture db(places);
  db.Link(PlacesFixture::kMenu, "Mozilla", "https://www.mozilla.org/");
  db.Link(PlacesFixture::kToolbar, "Debian", "https://www.debian.org/");
  db.Link(PlacesFixture::kUnfiled, "Later", "https://later.example/");
  db.Link(PlacesFixture::kMobile, "Phone", "https://m.example/");
  // A tag is a folder under the tags root holding every bookmark of that tag once more.
  const auto tag = db.Folder(PlacesFixture::kTags, "linux");
  // Place adds a moz_places row on every call, so this address now has two rows and two bookmarks;
  // the outline must still show Debian once.
  db.Link(tag, "", "https://www.debian.org/");

  const BrowserStoreRead read = Read();
  EXPECT_EQ(read.bookmarks.At(BookmarkCollection::kRoot).title, "Firefox");
  // The rows carry the titles "menu", "toolbar", "unfiled" and "mobile", so the names expected
  // here cannot come from the title column.
  EXPECT_EQ(CollectionOutline(read.bookmarks),
            "[Bookmarks Menu]\n"
            "  Mozilla <https://www.mozilla.org/>\n"
            "[Bookmarks Toolbar]\n"
            "  Debian <https://www.debian.org/>\n"
            "[Other Bookmarks]\n"
            "  Later <https://later.example/>\n"
            "[Mobile Bookmarks]\n"
            "  Phone <https://m.example/>\n");
  EXPECT_TRUE(read.skipped.empty());
}

TEST_F(FirefoxPlaces, FoldersNestInTheOrderOfTheirPositionsWhateverOrderTheRowsHave) {
  PlacesFixture db(places);
  const auto news = db.Folder(PlacesFixture::kToolbar, "News");
  // Rows written in another order than their positions, as moves in Firefox leave them.
  db.Link(news, "Third", "https://3.example/", PlacesFixture::k2021, 2);
  db.Link(news, "First", "https://1.example/", PlacesFixture::k2021, 0);
  // Folder would append at the count of rows present, here 2, and share that position with
  // "Third"; Row sets position 1 so that "Second" falls between the two links.
  const auto deeper = db.Row(std::nullopt, PlacesFixture::kFolder, std::nullopt, news, 1, "Second", 0);
  db.Link(deeper, "Inside", "https://inside.example/");
  db.Link(PlacesFixture::kToolbar, "After the folder", "https://after.example/");

  EXPECT_EQ(CollectionOutline(Read().bookmarks),
            "[Bookmarks Menu]\n"
            "[Bookmarks Toolbar]\n"
            "  [News]\n"
            "    First <https://1.example/>\n"
            "    [Second]\n"
            "      Inside <https://inside.example/>\n"
            "    Third <https://3.example/>\n"
            "  After the folder <https://after.example/>\n"
            "[Other Bookmarks]\n"
            "[Mobile Bookmarks]\n");
}

TEST_F(FirefoxPlaces, DatesAreMicrosecondsSince1970AndNonsenseIsUnknown) {
  PlacesFixture db(places);
  // 1500000 microseconds past the start of 2021 is 1.5 seconds; the expected 1609459201 shows that
  // the half second is cut off, not rounded up.
  db.Link(PlacesFixture::kMenu, "Known", "https://a.example/", PlacesFixture::k2021 + 1500000);
  db.Link(PlacesFixture::kMenu, "Zero", "https://b.example/", 0);
  db.Link(PlacesFixture::kMenu, "Negative", "https://c.example/", -42);
  db.Folder(PlacesFixture::kMenu, "Folder", PlacesFixture::k2021);
  const BrowserStoreRead read = Read();
  // Entries are numbered in the order of the walk. The collection's root and Bookmarks Menu come
  // first, so the menu's first link is entry 2 and its folder, the fourth row, is entry 5.
  EXPECT_EQ(read.bookmarks.At(2).added, 1609459201);
  EXPECT_EQ(read.bookmarks.At(3).added, 0);
  EXPECT_EQ(read.bookmarks.At(4).added, 0);
  EXPECT_EQ(read.bookmarks.At(5).added, 1609459200);
}

TEST_F(FirefoxPlaces, SeparatorsQueriesUnsafeAddressesAndLostRowsAreSkippedAndCounted) {
  PlacesFixture db(places);
  db.Link(PlacesFixture::kToolbar, "Most Visited", "place:sort=8&maxResults=10");
  db.Separator(PlacesFixture::kToolbar);
  db.Link(PlacesFixture::kToolbar, "Kept", "https://kept.example/");
  db.Link(PlacesFixture::kToolbar, "Bookmarklet",
          "javascript:location.href='https://x.example/?'+document.title");
  db.Link(PlacesFixture::kToolbar, "Inline", "data:text/html;base64,PGgxPmhpPC9oMT4=");
  // A link whose moz_places row is gone, and one whose folder is gone.
  db.Row(std::nullopt, PlacesFixture::kLink, 9999, PlacesFixture::kToolbar, 5, "No place", 0);
  // The address does exist in moz_places, which is why the report can still give it although no
  // folder has the id 7777.
  db.Row(std::nullopt, PlacesFixture::kLink, db.Place("https://orphan.example/"), 7777, 0, "Orphan", 0);
  db.Row(std::nullopt, 9, std::nullopt, PlacesFixture::kToolbar, 6, "Odd", 0);

  const BrowserStoreRead read = Read();
  EXPECT_EQ(CollectionOutline(read.bookmarks),
            "[Bookmarks Menu]\n"
            "[Bookmarks Toolbar]\n"
            "  Kept <https://kept.example/>\n"
            "[Other Bookmarks]\n"
            "[Mobile Bookmarks]\n");
  struct Expected {
    std::string title, address, reason;
  };
  // Rows are expected in the order of their positions in the toolbar, with the orphan after them:
  // no folder leads to it, so it comes last although it was inserted before "Odd".
  const std::vector<Expected> expected = {
      {"Most Visited", "place:sort=8&maxResults=10", "place:"},
      {"", "", "separator"},
      {"Bookmarklet", "javascript:location.href='https://x.example/?'+document.title", "javascript:"},
      {"Inline", "data:text/html;base64,PGgxPmhpPC9oMT4=", "data:"},
      {"No place", "", "address is missing"},
      {"Odd", "", "type 9"},
      {"Orphan", "https://orphan.example/", "folder is missing"},
  };
  ASSERT_EQ(read.skipped.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    EXPECT_EQ(read.skipped[i].title, expected[i].title);
    EXPECT_EQ(read.skipped[i].address, expected[i].address);
    EXPECT_THAT(read.skipped[i].reason, HasSubstr(expected[i].reason));
  }
}

TEST_F(FirefoxPlaces, HostileTitlesArriveAsTheyWereAndAStrayByteAsItsWindows1252Character) {
  PlacesFixture db(places);
  // The title with a zero byte is given its length, 11, because a string built from the bare
  // literal would end at "zero".
  const std::vector<std::string> titles = {
      "<b>News & \"Weather\"</b>",     "</A><script>alert(1)</script>", "Line\r\nbreak",
      std::string("zero\0inside", 11), "..\\..\\etc\\passwd",           "\xF0\x9F\x93\x9A Books",
      std::string(100000, 'y'),
  };
  for (const std::string& title : titles)
    db.Link(PlacesFixture::kMenu, title, "https://example.com/?a=\"&b=<>");
  // A lone E9 at the end of a text is not valid UTF-8; read as Windows-1252 it is "é", which is C3
  // A9 in UTF-8.
  db.Link(PlacesFixture::kMenu, "Caf\xE9", "https://cafe.example/");
  // Firefox leaves a title NULL when none was given.
  db.Row(std::nullopt, PlacesFixture::kLink, db.Place("https://untitled.example/"), PlacesFixture::kMenu, 8,
         std::nullopt, 0);

  const BrowserStoreRead read = Read();
  for (std::size_t i = 0; i < titles.size(); ++i) {
    EXPECT_EQ(read.bookmarks.At(2 + i).title, titles[i]);
    EXPECT_EQ(read.bookmarks.At(2 + i).address, "https://example.com/?a=\"&b=<>");
  }
  // Seven titles fill entries 2 to 8, so this link is entry 9 and the untitled one entry 10.
  EXPECT_EQ(read.bookmarks.At(2 + titles.size()).title, "Caf\xC3\xA9");
  EXPECT_EQ(read.bookmarks.At(3 + titles.size()).title, "");
  EXPECT_EQ(read.bookmarks.At(3 + titles.size()).address, "https://untitled.example/");
}

TEST_F(FirefoxPlaces, FoldersNestedAHundredThousandDeepAreReadWithoutTheMachinesStack) {
  constexpr int kDepth = 100000;
  PlacesFixture db(places);
  // One transaction holds all the inserts; without it SQLite would commit each of the 100000 rows
  // on its own.
  db.Run("BEGIN");
  std::int64_t parent = PlacesFixture::kMenu;
  // Each folder gets a single child, so position 0 is right throughout, and Row saves the counting
  // query that Folder would make.
  for (int i = 0; i < kDepth; ++i)
    parent = db.Row(std::nullopt, PlacesFixture::kFolder, std::nullopt, parent, 0, "f", 0);
  db.Link(parent, "bottom", "https://bottom.example/");
  db.Run("COMMIT");

  const BrowserStoreRead read = Read();
  const auto& entries = read.bookmarks.Entries();
  // Has to hold before bottom is dereferenced: with exactly one link in the collection, find_if
  // cannot return end().
  ASSERT_EQ(read.bookmarks.LinkCount(), 1U);
  const auto bottom = std::find_if(entries.begin(), entries.end(), [](const BookmarkEntry& e) {
    return e.kind == BookmarkEntry::Kind::Link;
  });
  EXPECT_EQ(bottom->title, "bottom");
  std::size_t depth = 0;
  // Climbs by parent index instead of recursing, so the check needs no deep stack either. It
  // counts 100000 folders and the menu, 100001 in all.
  for (std::size_t at = bottom->parent; at != BookmarkCollection::kRoot; at = entries[at].parent) ++depth;
  EXPECT_EQ(depth, std::size_t{kDepth} + 1);  // the folders and Bookmarks Menu
}

// Firefox keeps places.sqlite locked for itself while it runs and its latest changes in the
// write-ahead log. The read neither waits for it nor changes a byte of its files, and sees
// what only the log holds yet.
TEST_F(FirefoxPlaces, ARunningFirefoxIsNeitherWaitedForNorDisturbedAndItsLatestBookmarksAreSeen) {
  // The fixture must stay alive to the end of the test: closing the last connection would
  // checkpoint the log into the database and delete it.
  PlacesFixture db(places, /*asFirefoxRuns=*/true);
  db.Link(PlacesFixture::kToolbar, "Only in the log", "https://fresh.example/");
  // The fixture turns the log on before it creates the tables and never checkpoints, so the tables
  // and roots are in the log as well; a read of places.sqlite alone would find none of them.
  ASSERT_TRUE(std::filesystem::exists(places + "-wal"));
  const std::string databaseBefore = files::ReadFile(places);
  const std::string logBefore = files::ReadFile(places + "-wal");
  {  // the file is Firefox's alone: a reader of it waits in vain
    sqlite3* other = nullptr;
    // Opening succeeds in spite of the lock, since SQLite takes none before the first statement.
    // No busy timeout is set, so the query below returns SQLITE_BUSY at once.
    ASSERT_EQ(sqlite3_open_v2(places.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "SELECT COUNT(*) FROM moz_bookmarks", nullptr, nullptr, nullptr),
              SQLITE_BUSY);
    sqlite3_close(other);
  }

  const BrowserStoreRead read = Read();
  EXPECT_EQ(CollectionOutline(read.bookmarks),
            "[Bookmarks Menu]\n"
            "[Bookmarks Toolbar]\n"
            "  Only in the log <https://fresh.example/>\n"
            "[Other Bookmarks]\n"
            "[Mobile Bookmarks]\n");
  EXPECT_EQ(files::ReadFile(places), databaseBefore);
  EXPECT_EQ(files::ReadFile(places + "-wal"), logBefore);
  // Firefox writes on as before.
  EXPECT_NO_THROW(db.Link(PlacesFixture::kToolbar, "Afterwards", "https://after.example/"));
}

TEST_F(FirefoxPlaces, TheFileItselfCanBeNamedInPlaceOfItsProfileFolder) {
  {
    PlacesFixture db(places);
    db.Link(PlacesFixture::kMenu, "Named", "https://named.example/");
  }
  EXPECT_EQ(ReadFirefoxBookmarks(places).bookmarks.LinkCount(), 1U);
}

TEST_F(FirefoxPlaces, TheCopyReadIsRemovedAfterTheRead) {
  { PlacesFixture db(places); }
  const std::string temporary = dir.MakeFolder("tmp");
  const char* before = std::getenv("TMPDIR");
  // Copied at once, because setenv may invalidate the string getenv returned. The pointer is used
  // later only to tell whether the variable was set.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("TMPDIR", temporary.c_str(), 1);
  EXPECT_NO_THROW((void)Read());
  std::string error;
  try {
    // The second read has to fail, so that the check for leftovers covers an error as well as a
    // success.
    std::filesystem::remove(places);
    (void)Read();
  } catch (const Error& e) {
    error = e.what();
  }
  // The environment belongs to the whole process, so it is restored before the checks; a variable
  // that was unset is unset again, not left empty.
  if (before != nullptr) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_THAT(error, HasSubstr("places.sqlite"));
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

// The steps share one path and put it into one state after another. What a step left is removed
// before the next fixture, whose CREATE TABLE statements would throw on tables that exist already.
TEST_F(FirefoxPlaces, AFileThatIsMissingUnreadableDamagedOrNoBookmarkStoreIsNamedInTheMessage) {
  EXPECT_THAT(ErrorOf([&] { (void)Read(); }),
              HasSubstr("There is no Firefox bookmark store \"" + places + "\""));

  // A folder where the file belongs cannot be read by anyone, root included.
  std::filesystem::create_directory(places);
  EXPECT_THAT(ErrorOf([&] { (void)Read(); }), HasSubstr("\"" + places + "\" is not a file"));
  std::filesystem::remove(places);

  // These bytes lack the header that opens an SQLite file, so SQLite refuses it, and the message
  // has to pass that reason on.
  files::WriteFile(places, std::string(8192, '\x5A'));
  const std::string damaged = ErrorOf([&] { (void)Read(); });
  EXPECT_THAT(damaged, HasSubstr("\"" + places + "\" cannot be read"));
  EXPECT_THAT(damaged, HasSubstr("not a database"));

  // A database, but not Firefox's.
  std::filesystem::remove(places);
  { PlacesFixture(places).Run("DROP TABLE moz_places"); }
  const std::string foreign = ErrorOf([&] { (void)Read(); });
  EXPECT_THAT(foreign, HasSubstr("\"" + places + "\" holds no Firefox bookmarks"));
  EXPECT_THAT(foreign, HasSubstr("moz_places"));

  // Cut short: the first page alone.
  std::filesystem::remove(places);
  {
    PlacesFixture db(places);
    for (int i = 0; i < 200; ++i)
      db.Link(PlacesFixture::kMenu, "Link " + std::to_string(i), "https://example.com/");
  }
  files::WriteFile(places, files::ReadFile(places).substr(0, 4096));
  EXPECT_THAT(ErrorOf([&] { (void)Read(); }), HasSubstr("\"" + places + "\""));

  // No root folder.
  std::filesystem::remove(places);
  { PlacesFixture(places).Run("DELETE FROM moz_bookmarks WHERE parent = 0"); }
  // Only the root has parent 0. Its subfolders, with parent 1, stay in the table, so it is the
  // missing root that must be noticed, not an empty table.
  EXPECT_THAT(ErrorOf([&] { (void)Read(); }), HasSubstr("no bookmark root"));
}

}  // namespace
}  // namespace linkstow::exchange

#endif  // LINKSTOW_FIREFOX_BOOKMARKS
