// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "handheld/writer.h"
#include "platform/error.h"
#include "platform/registry_store.h"
#include "support/file_steps.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using test_support::TreeLink;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Loader : public test_support::HandheldFixture {};

TEST_F(Loader, BuildsRootTenFoldersAndLinksInRecordOrder) {
  PutDatabase(SampleDatabase({Bookmark(2, "two", "http://2", "e2"), Bookmark(0, "zero", "http://0"),
                              Bookmark(1, "one", "http://1", "e1")}));
  LoadHandheldBookmarks(state, seams);

  const Tree& tree = state.session.handheld;
  ASSERT_EQ(tree.Count(), 14);
  EXPECT_EQ(tree.At(1).Key(), "Root");
  EXPECT_EQ(tree.At(1).Text(), "Database");
  EXPECT_EQ(tree.At(1).Kind(), NodeKind::Folder);
  EXPECT_TRUE(tree.At(1).Expanded());
  for (int i = 2; i <= 11; ++i) {
    EXPECT_EQ(tree.At(i).Key(), "Bookmarks" + std::to_string(i - 1));
    EXPECT_EQ(tree.At(i).Text(), "Folder " + std::to_string(i - 1));
    EXPECT_EQ(tree.At(i).Parent(), &tree.At(1));
    EXPECT_EQ(tree.At(i).Kind(), NodeKind::Folder);
    EXPECT_EQ(tree.At(i).Expanded(), i == 2);
  }
  EXPECT_THAT(Links(), ElementsAre(TreeLink{1, "key0", "two", "http://2", "e2"},
                                   TreeLink{1, "key1", "zero", "http://0", ""},
                                   TreeLink{1, "key2", "one", "http://1", "e1"}));
  EXPECT_TRUE(state.updateEnabled);
  EXPECT_TRUE(state.synchronizeEnabled);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Loader, PlacesEachRecordInTheFolderOfItsSlot) {
  // The folder is slot / 10 + 1: 0 and 9 are the two ends of folder 1, 10 opens folder 2, 99 is
  // the last slot of folder 10, and 32 falls in folder 4.
  PutDatabase(SampleDatabase({Bookmark(0, "a", "u"), Bookmark(9, "b", "u"), Bookmark(10, "c", "u"),
                              Bookmark(99, "d", "u"), Bookmark(32, "e", "u")}));
  LoadHandheldBookmarks(state, seams);
  std::vector<int> folders;
  for (const TreeLink& link : Links()) folders.push_back(link.folder);
  EXPECT_THAT(folders, ElementsAre(1, 1, 2, 10, 4));
}

TEST_F(Loader, EmptyDatabaseGivesRootAndFoldersWithCommandsEnabled) {
  PutDatabase(SampleDatabase());
  LoadHandheldBookmarks(state, seams);
  // The root and ten folders stand even without records; an empty database is a sound one, so the
  // commands are enabled as well.
  EXPECT_EQ(state.session.handheld.Count(), 11);
  EXPECT_TRUE(state.updateEnabled);
  EXPECT_TRUE(state.synchronizeEnabled);
}

TEST_F(Loader, FolderNamesAndTextsComeFromWindows1252) {
  pdb::PageNames names;
  names.names[0] = "ABCDEFGHIJKLMNOP";  // sixteen, no zero byte
  names.names[1] = "News";
  names.names[2] = "Caf\xE9";
  PutDatabase(pdb::BuildDatabase(test_support::SampleHeader(), names,
                                 {Bookmark(5, "\x80 price", "http://x/\xE9", "\x93q\x94")}));
  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(FolderNames(),
              ElementsAre("ABCDEFGHIJKLMNOP", "News", "Caf\u00E9", "", "", "", "", "", "", ""));
  EXPECT_THAT(Links(), ElementsAre(TreeLink{1, "key0", "\u20AC price", "http://x/\u00E9", "\u201Cq\u201D"}));
}

TEST_F(Loader, KeepsTheHeaderForTheInfoReport) {
  const std::string db = SampleDatabase({Bookmark(0, "a", "u")});
  PutDatabase(db);
  LoadHandheldBookmarks(state, seams);
  // A Palm database header is 78 bytes long, and the session keeps those bytes just as they stand
  // in the file.
  EXPECT_EQ(std::string(state.session.lastHeader.begin(), state.session.lastHeader.end()), db.substr(0, 78));
}

TEST_F(Loader, WritesTheCompanionFromHeaderAndRecordListKeepingWhatLiesBeyond) {
  const std::string db = SampleDatabase({Bookmark(0, "a", "u"), Bookmark(1, "b", "v")});
  PutDatabase(db);
  const std::string companion = BackupPath("Bookmarks2.PDB");
  dir.WriteFile("Palm/John/Backup/Bookmarks2.PDB", std::string(200, 'o'));
  LoadHandheldBookmarks(state, seams);
  // The header's 78 bytes, two record entries of 8 bytes each and one zero byte make 95. Of the
  // old companion's 200 bytes the first 95 are replaced and the other 105 stay.
  const std::string expected = db.substr(0, 78 + 16) + '\0';
  EXPECT_EQ(files::ReadFile(companion), expected + std::string(200 - expected.size(), 'o'));

  // With no old companion there is no tail to keep, so the new one is just the 95 bytes.
  files::RemoveFile(companion);
  LoadHandheldBookmarks(state, seams);
  EXPECT_EQ(files::ReadFile(companion), expected);
}

// Nothing reads the companion: one that cannot be written (read-only media, a full disk) is
// skipped and the tree loads. It is written whole or not at all: a full disk leaves no empty
// companion, and an old one stays as it was.
TEST_F(Loader, ACompanionThatCannotBeWrittenIsSkippedAndTheTreeLoads) {
  struct Case {
    const char* what;
    test_support::Step step;
    int number;
    bool companionBefore;
  };
  const Case cases[] = {
      {"read-only media", test_support::Step::kCreate, EROFS, false},
      {"a full disk", test_support::Step::kWrite, ENOSPC, false},
      {"a full disk over an old companion", test_support::Step::kWrite, ENOSPC, true},
      {"a failed flush", test_support::Step::kFlush, EIO, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a folder, state and message list of its own, so it makes a fresh fixture
    // instead of using the test's. TestBody is pure virtual in GoogleTest and has to be defined
    // before the class can be instantiated.
    class Fresh : public test_support::HandheldFixture {
      void TestBody() override {}
    } run;
    run.PutDatabase(SampleDatabase({Bookmark(0, "a", "http://a"), Bookmark(1, "b", "http://b")}));
    const std::string companion = run.BackupPath("Bookmarks2.PDB");
    if (c.companionBefore) run.dir.WriteFile("Palm/John/Backup/Bookmarks2.PDB", "old companion");
    // Set up after the database and the old companion are in place, so that it is the load that
    // meets the failure. The named variable keeps the object alive through the load and the
    // checks.
    const auto steps = test_support::FileSteps::FailAt(c.step, companion, c.number);
    LoadHandheldBookmarks(run.state, run.seams);
    EXPECT_EQ(run.state.session.handheld.Count(), 13);
    EXPECT_TRUE(run.fakes.messages.shown.empty());
    if (c.companionBefore) {
      EXPECT_EQ(files::ReadFile(companion), "old companion");
    } else {
      EXPECT_FALSE(Exists(companion));
    }
    // The database alone, or the database and the old companion: one file more would be a partly
    // written leftover.
    EXPECT_EQ(files::ListFolder(run.dir.Join("Palm/John/Backup")).size(), c.companionBefore ? 2U : 1U);
  }
}

#ifndef _WIN32
// The companion holds the database's first bytes, so it is as private as the database.
TEST_F(Loader, TheCompanionTakesTheDatabasesPermissionBits) {
  const std::string database = PutDatabase(SampleDatabase({Bookmark(0, "a", "u")}));
  ASSERT_EQ(::chmod(database.c_str(), 0600), 0);
  const std::string companion = dir.WriteFile("Palm/John/Backup/Bookmarks2.PDB", "old");
  // The old companion starts with wider permissions than the database, so the check fails if a
  // rewrite merely keeps the bits it finds.
  ASSERT_EQ(::chmod(companion.c_str(), 0644), 0);
  LoadHandheldBookmarks(state, seams);
  // The word struct is needed here, because the function stat hides the type of the same name.
  struct stat info {};
  ASSERT_EQ(::stat(companion.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600U);
  EXPECT_EQ(state.session.handheld.Count(), 12);
}
#endif

TEST_F(Loader, MissingDatabaseIsReportedWithTheUserAndPath) {
  PutDatabase(SampleDatabase({Bookmark(0, "a", "u")}));
  LoadHandheldBookmarks(state, seams);
  files::RemoveFile(DatabasePath());

  LoadHandheldBookmarks(state, seams);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  const test_support::ShownMessage& message = fakes.messages.shown[0];
  // The path shown ends in Blazer_Bookmarks.PDB, although the file removed above was
  // Bookmarks.PDB.
  EXPECT_EQ(message.text, "The Bookmarks database does not exist for this user: John\r\n" +
                              BackupPath("Blazer_Bookmarks.PDB"));
  EXPECT_EQ(message.icon, MessageIcon::Exclamation);
  EXPECT_EQ(message.buttons, MessageButtons::Ok);
  EXPECT_EQ(message.title, kProgramTitle);
  EXPECT_EQ(state.session.handheld.Count(), 0);
  EXPECT_FALSE(state.updateEnabled);
  EXPECT_FALSE(state.synchronizeEnabled);
}

// The fixture is already a GoogleTest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedLoad : public test_support::HandheldFixture,
                    public ::testing::WithParamInterface<test_support::Damage> {};

TEST_P(DamagedLoad, LeavesTheTreeEmptyAndTheCommandsDisabled) {
  PutDatabase(SampleDatabase({Bookmark(0, "a", "u")}));
  LoadHandheldBookmarks(state, seams);
  ASSERT_TRUE(state.updateEnabled);

  PutDatabase(GetParam().bytes);
  try {
    LoadHandheldBookmarks(state, seams);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(),
                HasSubstr(GetParam().refusal == pdb::Refusal::Damaged
                              ? "The Bookmarks database \"" + DatabasePath() + "\" is damaged: "
                              : "The file \"" + DatabasePath() + "\" is not a bookmark database: "));
    EXPECT_THAT(e.what(), HasSubstr(GetParam().expected));
  }
  EXPECT_EQ(state.session.handheld.Count(), 0);
  EXPECT_FALSE(state.updateEnabled);
  EXPECT_FALSE(state.synchronizeEnabled);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedLoad, ::testing::ValuesIn(test_support::DamagedDatabases()),
                         [](const auto& row) { return std::string(row.param.name); });

// Settings kept in memory, as the registry would keep them.
class MemoryRegistry : public Registry {
 public:
  long OpenKey(RootKey root, std::string_view subKey, std::uint32_t, RegistryKey& key) override {
    const std::string name = KeyName(root, subKey);
    if (!keys_.contains(name)) return kRegistryNotFound;
    key = Handle(name);
    return kRegistrySuccess;
  }
  long QueryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type, unsigned char* buffer,
                  std::uint32_t& size) override {
    // Both lookups use at(), so a handle that was never given out or is already closed throws and
    // fails the test instead of reading as a missing value.
    const auto& values = keys_.at(open_.at(key));
    const auto found = values.find(text::ToLower(valueName));
    if (found == values.end()) return kRegistryNotFound;
    // A buffer that is too small gets nothing copied, and size is left as the caller set it.
    if (found->second.size() > size) return kRegistryMoreData;
    std::copy(found->second.begin(), found->second.end(), buffer);
    size = static_cast<std::uint32_t>(found->second.size());
    type = kRegSz;
    return kRegistrySuccess;
  }
  long CreateKey(RootKey root, std::string_view subKey, RegistryKey& key) override {
    const std::string name = KeyName(root, subKey);
    // Indexing creates the key when it is absent and leaves the values of an existing one alone.
    keys_[name];
    key = Handle(name);
    return kRegistrySuccess;
  }
  long SetValue(RegistryKey key, std::string_view valueName, std::uint32_t, const unsigned char* data,
                std::uint32_t size) override {
    keys_.at(open_.at(key))[text::ToLower(valueName)] =
        std::string(reinterpret_cast<const char*>(data), size);
    return kRegistrySuccess;
  }
  long CloseKey(RegistryKey key) override {
    // The erase count tells an open handle from an unknown one, so closing the same handle twice
    // gives an error the second time.
    return open_.erase(key) == 1 ? kRegistrySuccess : kRegistryInvalidHandle;
  }

  // Reads the store directly, without a handle, under the local-machine root. The two texts in
  // angle brackets let a test tell a key that was never created from one that lacks the value.
  [[nodiscard]] std::string Value(std::string_view key, std::string_view name) const {
    const auto found = keys_.find(KeyName(RootKey::LocalMachine, key));
    if (found == keys_.end()) return "<no key>";
    const auto value = found->second.find(text::ToLower(name));
    return value == found->second.end() ? "<no value>" : value->second;
  }

 private:
  static std::string KeyName(RootKey root, std::string_view subKey) {
    // Registry names ignore case, so keys are stored in lower case under a prefix for their root;
    // value names are lowered where they are used.
    return (root == RootKey::LocalMachine ? "HKLM\\" : "HKCU\\") + text::ToLower(subKey);
  }
  RegistryKey Handle(const std::string& name) {
    // Handles count up from 1 and are not reused, so 0 is never a valid one, and two openings of
    // the same key are closed separately.
    open_[++next_] = name;
    return next_;
  }
  // Full key name to value name to the stored bytes.
  std::map<std::string, std::map<std::string, std::string>> keys_;
  std::map<RegistryKey, std::string> open_;
  RegistryKey next_ = 0;
};

TEST_F(Loader, RefreshRemembersTheUserThenReloads) {
  state.users.Add("Mary");
  state.users.Select(1);
  // Only Mary has a database here, so the title found below proves that the reload followed the
  // newly selected user.
  dir.WriteFile("Palm/Mary/Backup/Bookmarks.PDB", SampleDatabase({Bookmark(0, "mary's", "u")}));
  MemoryRegistry registry;
  Refresh(state, registry, seams);
  EXPECT_EQ(registry.Value(kSettingsKey, "LSW-HotSyncID"), "Mary");
  EXPECT_THAT(Links(), ElementsAre(::testing::Field(&TreeLink::title, "mary's")));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Loader, RefreshShowsADamagedDatabaseAndLeavesTheTreeEmpty) {
  PutDatabase(SampleDatabase({Bookmark(0, "a", "u")}));
  MemoryRegistry registry;
  Refresh(state, registry, seams);
  ASSERT_TRUE(state.updateEnabled);
  // Slots run from 0 to 99, so 100 is the first one out of range.
  PutDatabase(SampleDatabase({Bookmark(100, "a", "u")}));

  Refresh(state, registry, seams);
  // One message after two refreshes: the sound load showed none, and the damaged one was reported
  // without an exception reaching the caller.
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("has the slot 100"));
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr(DatabasePath()));
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(state.session.handheld.Count(), 0);
  EXPECT_FALSE(state.updateEnabled);
  EXPECT_FALSE(state.synchronizeEnabled);
}

TEST_F(Loader, RefreshWithAUserTheSettingsCannotHoldStillReloads) {
  state.users.text = "John \u2603";  // typed into the box; Windows-1252 has no snowman
  dir.WriteFile("Palm/John \u2603/Backup/Bookmarks.PDB", SampleDatabase({Bookmark(0, "snow", "u")}));
  MemoryRegistry registry;
  Refresh(state, registry, seams);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("\u2603"));
  EXPECT_EQ(registry.Value(kSettingsKey, "LSW-HotSyncID"), "<no key>");
  EXPECT_EQ(Links().size(), 1U);
}

}  // namespace
}  // namespace linkstow
