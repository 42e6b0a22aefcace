// SPDX-License-Identifier: GPL-3.0-or-later
// Two writers of one database at the same time, through the real file functions: each loads the
// database, adds a link of its own and writes it back, as a console command does, over and over.
// The file is never damaged, and no write that reports success is lost: every link of a write
// that succeeded is in the file at the end, and every write that failed said so.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/pdb_format.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;

constexpr int kWrites = 25;

struct WriterRun {
  std::vector<std::string> written;      // the titles of the writes that succeeded
  std::vector<std::string> refusals;     // what the writes that did not succeed said
  std::vector<std::string> failedLoads;  // what the loads that failed raised
};

// Writer `who` (0 or 1) adds its links to folders of its own, five to a folder.
void WriteOverAndOver(const std::string& database, int who, WriterRun& run) {
  for (int i = 0; i < kWrites; ++i) {
    test_support::FakeSeams fakes;
    MainWindowState state;
    state.whenChangedOnDisk = WhenChangedOnDisk::Refuse;
    state.session.databasePath = database;
    try {
      LoadHandheldBookmarks(state, fakes.seams);
    } catch (const Error& e) {
      // The other writer put a new file in place while this one read it (on Windows the file may
      // not even open for a moment): said, and nothing written.
      run.failedLoads.emplace_back(e.what());
      continue;
    }
    if (!state.updateEnabled) {
      run.refusals.push_back("not loaded: " +
                             (fakes.messages.shown.empty() ? "" : fakes.messages.shown[0].text));
      continue;
    }
    const std::string title = "writer " + std::to_string(who) + " link " + std::to_string(i);
    Node& link = state.session.handheld.AddChild("Bookmarks" + std::to_string(5 * who + i % 5 + 1),
                                                 "new" + std::to_string(i), title, NodeKind::Link);
    link.SetFields(Link{"http://example.com/" + std::to_string(who) + "/" + std::to_string(i), std::nullopt});
    if (WriteHandheldBookmarks(state, fakes.seams) == 1) {
      run.written.push_back(title);
    } else {
      run.refusals.push_back(fakes.messages.shown.empty() ? "" : fakes.messages.shown.back().text);
    }
  }
}

TEST(TwoWriters, NeverDamageTheDatabaseNorLoseAWriteUnsaid) {
  const test_support::TempDir dir;
  const std::string database = dir.WriteFile("Bookmarks.PDB", test_support::SampleDatabase());
  WriterRun runs[2];
  {
    std::thread first(WriteOverAndOver, database, 0, std::ref(runs[0]));
    std::thread second(WriteOverAndOver, database, 1, std::ref(runs[1]));
    first.join();
    second.join();
  }

  const pdb::ParseResult parsed = pdb::ParseDatabase(files::ReadFile(database));
  ASSERT_TRUE(parsed.database) << parsed.problem;
  std::set<std::string> inFile;
  for (const pdb::BookmarkRecord& record : parsed.database->records) inFile.insert(record.title);
  std::set<std::string> succeeded;
  for (const WriterRun& run : runs) succeeded.insert(run.written.begin(), run.written.end());
  EXPECT_EQ(inFile, succeeded);
  std::size_t tries = succeeded.size();
  for (const WriterRun& run : runs) {
    tries += run.refusals.size() + run.failedLoads.size();
    for (const std::string& refusal : run.refusals) EXPECT_THAT(refusal, HasSubstr("another program"));
    for (const std::string& failure : run.failedLoads) {
      EXPECT_THAT(failure, AnyOf(HasSubstr(database), HasSubstr("changed while it was read")));
    }
  }
  EXPECT_EQ(tries, 2U * kWrites);
  // Nothing but the database is left in its folder (and on Windows its companion, which lies
  // beside it there and stays after a load that no update followed).
  for (const files::FolderEntry& entry : files::ListFolder(dir.Path())) {
#ifdef _WIN32
    if (entry.name == "Bookmarks.PDB.2.pdb") continue;
#endif
    EXPECT_EQ(entry.name, "Bookmarks.PDB");
  }
}

}  // namespace
}  // namespace linkstow
