// SPDX-License-Identifier: GPL-3.0-or-later
// "Update Bookmarks" while another program (the HotSync manager, a virus scanner) holds the
// old database open for reading.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "handheld/writer.h"

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using ::testing::HasSubstr;

// Puts a database with one record, "old", in place, loads it, adds a link "new", and then runs the
// update while a second handle keeps the file open. Each test picks the share mode of that handle
// and closes it after the update. It then reads the file back, as titles or as exact bytes, to see
// which database is there.
class HeldDatabase : public test_support::HandheldFixture {
 protected:
  void SetUp() override {
    old_ = SampleDatabase({Bookmark(0, "old", "http://old")});
    PutDatabase(old_);
    LoadHandheldBookmarks(state, seams);
    ASSERT_TRUE(state.updateEnabled);
    AddLink(3, "new", "http://new");
    // The failure test counts exactly one message, so anything shown while loading must not
    // remain.
    fakes.messages.shown.clear();
  }

  HANDLE Hold(DWORD share) const {
    return CreateFileA(DatabasePath().c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  // A database that does not parse gives an empty list, so the caller's title check fails too.
  [[nodiscard]] std::vector<std::string> WrittenTitles() const {
    const pdb::ParseResult parsed = pdb::ParseDatabase(files::ReadFile(DatabasePath()));
    EXPECT_TRUE(parsed.database) << parsed.problem;
    std::vector<std::string> titles;
    if (parsed.database) {
      for (const auto& record : parsed.database->records) titles.push_back(record.title);
    }
    return titles;
  }

  std::string old_;
};

TEST_F(HeldDatabase, UpdateGoesThroughWhenTheReaderSharesDeletion) {
  // Without FILE_SHARE_WRITE nobody can open the file for writing meanwhile, but FILE_SHARE_DELETE
  // still lets it be renamed or deleted under the reader.
  HANDLE reader = Hold(FILE_SHARE_READ | FILE_SHARE_DELETE);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1);
  CloseHandle(reader);
  EXPECT_THAT(WrittenTitles(), ::testing::ElementsAre("old", "new"));
}

TEST_F(HeldDatabase, UpdateFailsWithAMessageAndKeepsTheOldDatabaseWhole) {
  // Now Windows also refuses to rename or delete the file until this handle is closed.
  HANDLE reader = Hold(FILE_SHARE_READ);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  CloseHandle(reader);

  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr(DatabasePath()));
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("another program may hold it open"));
  EXPECT_TRUE(fakes.shell.opened.empty());
  EXPECT_EQ(files::ReadFile(DatabasePath()), old_);

  // Nothing of the failed attempt stands in the way of the next one.
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1);
  EXPECT_THAT(WrittenTitles(), ::testing::ElementsAre("old", "new"));
}

}  // namespace
}  // namespace linkstow
