// SPDX-License-Identifier: GPL-3.0-or-later
// A HotSync folder and a Favorites folder copied from Windows, where names ignore letter case,
// used as they are: every folder and file the program finds in other letter case is the one it
// reads, writes beside and builds keys from, through start-up, "Refresh", "Update Bookmarks" and
// "Synchronize". Nothing is made a second time under the spelling the program asks for.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/startup.h"
#include "handheld/pdb_format.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry_file_store.h"
#include "support/fake_seams.h"
#include "support/hotsync_hand_off.h"
#include "support/temp_dir.h"
#include "sync/synchronize.h"

namespace linkstow {
namespace {

using Names = std::set<std::string>;

struct CaseRow {
  const char* name;
  // The HotSync side as on disk; users.dat names the user "Jane Doe".
  const char* userFolder;
  const char* backupFolder;
  const char* database;
  const char* companion;          // a companion already there, or "" for none
  const char* companionExpected;  // the companion beside the database after a load
  // The Favorites side: the folder "Favorites" on disk, named in the setting as `setting`.
  const char* setting;
  const char* bookmarksFolder;  // a "Bookmarks" already there, or "" for none
  const char* linksFolder2;     // its "Links 02", holding the link Weather
};

// users.dat with the one user "Jane Doe": no class header, then the first user record.
std::string UsersDat() { return std::string("\x01\x00\x00\x00", 4) + std::string(5, '\0') + "\x08Jane Doe"; }

// News in handheld folder 1; Weather and Mail in folder 2.
std::string DatabaseBytes() {
  pdb::PdbHeader header;
  header.name = pdb::TextField<pdb::kNameSize>("Bookmarks");
  header.type = pdb::TextField<pdb::kFourCharacterSize>("DATA");
  header.creator = pdb::TextField<pdb::kFourCharacterSize>("BLZR");
  pdb::PageNames names;
  for (std::size_t i = 0; i < pdb::kFolderCount; ++i) names.names[i] = "Folder " + std::to_string(i + 1);
  return pdb::BuildDatabase(header, names,
                            {{0, "News", "", "http://news.example/"},
                             {10, "Weather", "", "http://weather.example/"},
                             {11, "Mail", "", "http://mail.example/"}});
}

constexpr const char* kOldWeather = "[InternetShortcut]\r\nURL=http://old-weather.example/\r\n";

// The names in a folder, as the disk spells them.
Names Listing(const std::string& folder) {
  Names names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder)))
    names.insert(entry.path().filename().string());
  return names;
}

std::string LinksName(int n) { return std::string("Links ") + (n < 10 ? "0" : "") + std::to_string(n); }

class LetterCase : public ::testing::TestWithParam<CaseRow> {
 protected:
  void SetUp() override {
    const CaseRow& row = GetParam();
    dir.WriteFile("Palm/users.dat", UsersDat());
    backup = dir.MakeFolder(std::string("Palm/") + row.userFolder + "/" + row.backupFolder);
    dir.WriteFile(std::string("Palm/") + row.userFolder + "/" + row.backupFolder + "/" + row.database,
                  DatabaseBytes());
    if (*row.companion != '\0') files::WriteFile(JoinPath(backup, row.companion), std::string(300, 'o'));

    favorites = dir.MakeFolder("Favorites");
    bookmarks = JoinPath(favorites, *row.bookmarksFolder != '\0' ? row.bookmarksFolder : "Bookmarks");
    links2 = JoinPath(bookmarks, *row.bookmarksFolder != '\0' ? row.linksFolder2 : "Links 02");
    if (*row.bookmarksFolder != '\0') {
      std::filesystem::create_directories(std::filesystem::path(links2));
      files::WriteFile(JoinPath(links2, "Weather.url"), kOldWeather);
    }

    const std::string settings = dir.WriteFile(
        "registry.reg",
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
        "\"Favorites\"=\"" +
            Escaped(dir.Join(row.setting)) +
            "\"\n\n[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\n\"Path\"=\"" +
            Escaped(dir.Join("Palm")) + "\"\n");
    registry = std::make_unique<RegistryFileStore>(settings);
  }

  static std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
      if (c == '\\' || c == '"') escaped += '\\';
      escaped += c;
    }
    return escaped;
  }

  [[nodiscard]] std::vector<std::string> HandheldTitles() const {
    std::vector<std::string> titles;
    const Tree& tree = state.session.handheld;
    for (int i = 1; i <= tree.Count(); ++i) {
      if (!tree.At(i).IsFolder()) titles.push_back(tree.At(i).Text());
    }
    return titles;
  }

  // What the HotSync side holds: nothing made under another spelling, and in the Backup folder
  // the database with, when `withCompanion`, the companion beside it.
  void ExpectHotSyncFolder(bool withCompanion) const {
    const CaseRow& row = GetParam();
    EXPECT_EQ(Listing(dir.Join("Palm")), (Names{"users.dat", row.userFolder}));
    EXPECT_EQ(Listing(dir.Join(std::string("Palm/") + row.userFolder)), Names{row.backupFolder});
    Names expected{row.database};
    if (withCompanion) expected.insert(row.companionExpected);
    EXPECT_EQ(Listing(backup), expected);
  }

  test_support::TempDir dir;
  test_support::FakeSeams fakes;
  std::unique_ptr<RegistryFileStore> registry;
  MainWindowState state;
  std::string backup;     // the Backup folder as on disk
  std::string favorites;  // the Favorites folder as on disk
  std::string bookmarks;  // "Bookmarks" as on disk once start-up has run
  std::string links2;     // its "Links 02" likewise
};

TEST_P(LetterCase, StartUpRefreshUpdateAndSynchronizeUseTheSpellingOnDisk) {
  const CaseRow& row = GetParam();
  const bool linksExisted = *row.bookmarksFolder != '\0';

  // Start-up: both trees load, the companion goes beside the database, and only the bookmark
  // folders missing in every case are made, inside "Bookmarks" as it is spelled.
  ASSERT_NO_THROW(RunStartUp(state, *registry, fakes.seams));
  EXPECT_EQ(fakes.messages.Texts(), std::vector<std::string>{});
  EXPECT_EQ(HandheldTitles(), (std::vector<std::string>{"News", "Weather", "Mail"}));
  EXPECT_TRUE(state.synchronizeEnabled);
  ExpectHotSyncFolder(true);
  EXPECT_EQ(Listing(favorites), Names{FileNameFromPath(bookmarks)});
  Names links;
  for (int n = 1; n <= 10; ++n) links.insert(n == 2 ? FileNameFromPath(links2) : LinksName(n));
  EXPECT_EQ(Listing(bookmarks), links);
#ifndef _WIN32
  // Where names mind case, the keys start from the folder as on disk; Windows keeps the
  // setting's spelling, which its file calls take as the same folder.
  EXPECT_EQ(state.session.favoritesPath, favorites);
#endif
  const std::string root = state.session.favoritesPath;
  const std::string treeBookmarks = JoinPath(root, FileNameFromPath(bookmarks));
  const std::string treeLinks2 = JoinPath(treeBookmarks, FileNameFromPath(links2));
  ASSERT_NE(state.session.computer.Find(treeLinks2), nullptr);
  EXPECT_EQ(state.session.computer.Find(JoinPath(treeLinks2, "Weather.url")) != nullptr, linksExisted);

  // Refresh reloads the same database and companion.
  Refresh(state, *registry, fakes.seams);
  EXPECT_EQ(fakes.messages.Texts(), std::vector<std::string>{});
  EXPECT_EQ(HandheldTitles(), (std::vector<std::string>{"News", "Weather", "Mail"}));
  ExpectHotSyncFolder(true);

  // Update Bookmarks: the new database takes the old one's place under its own name, and
  // nothing is left beside it.
  state.session.handheld.At(state.session.handheld.Count()).SetText("Post");
  ASSERT_EQ(WriteHandheldBookmarks(state, fakes.seams), 1)
      << ::testing::PrintToString(fakes.messages.Texts());
  ASSERT_EQ(fakes.messages.Texts().size(), 1U);
  const std::string written = files::AsOnDisk(ChooseDatabasePaths(state).database);
  EXPECT_TRUE(files::ExistsExactly(written)) << written;
  EXPECT_EQ(fakes.messages.Texts()[0], test_support::HotSyncFolderMessage(written));
  ExpectHotSyncFolder(false);
  EXPECT_EQ(test_support::OpenedTargets(fakes.shell), test_support::HotSyncFolderOpens(written));
  fakes.messages.shown.clear();
  Refresh(state, *registry, fakes.seams);
  EXPECT_EQ(HandheldTitles(), (std::vector<std::string>{"News", "Weather", "Post"}));

  // Synchronize fills the Links folders as they are spelled: a Weather already there is not
  // copied and stays as it was; it holds another address, so the list of links not copied says so.
  fakes.messages.shown.clear();
  const SyncOutcome first = Synchronize(state, fakes.seams);
  ASSERT_FALSE(fakes.messages.Texts().empty());
  EXPECT_EQ(fakes.messages.Texts().back(), kLinksSynchronized);
  EXPECT_EQ(fakes.messages.Texts().size(), linksExisted ? 2U : 1U);
  EXPECT_EQ(first.copied, linksExisted ? 2 : 3);
  EXPECT_EQ(Listing(JoinPath(bookmarks, LinksName(1))), Names{"News.url"});
  EXPECT_EQ(Listing(links2), (Names{"Post.url", "Weather.url"}));
  if (linksExisted) {
    EXPECT_EQ(files::ReadFile(JoinPath(links2, "Weather.url")), kOldWeather);
  }
  EXPECT_NE(state.session.computer.Find(JoinPath(treeLinks2, "Post.url")), nullptr);
  EXPECT_EQ(Synchronize(state, fakes.seams).copied, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LetterCase,
    ::testing::Values(CaseRow{"AsAsked", "Jane Doe", "Backup", "Bookmarks.PDB", "", "Bookmarks2.PDB",
                              "Favorites", "", ""},
                      CaseRow{"BackupInSmallLetters", "Jane Doe", "backup", "Bookmarks.PDB", "",
                              "Bookmarks2.PDB", "Favorites", "bookmarks", "Links 02"},
                      CaseRow{"UserFolderInSmallLetters", "jane doe", "Backup", "Bookmarks.PDB", "",
                              "Bookmarks2.PDB", "FAVORITES", "Bookmarks", "links 02"},
                      CaseRow{"AllInCapitals", "JANE DOE", "BACKUP", "BOOKMARKS.PDB", "", "Bookmarks2.PDB",
                              "favorites", "BOOKMARKS", "LINKS 02"},
                      CaseRow{"CompanionInOtherCase", "jane doe", "BACKUP", "bookmarks.pdb", "BOOKMARKS2.pdb",
                              "BOOKMARKS2.pdb", "Favorites", "bookmarks", "links 02"},
                      CaseRow{"CompanionAsAsked", "Jane Doe", "backup", "Bookmarks.PDB", "Bookmarks2.PDB",
                              "Bookmarks2.PDB", "favorites", "", ""},
                      CaseRow{"BlazerInOtherCase", "JANE DOE", "backup", "blazer_bookmarks.pdb", "",
                              "Blazer_Bookmarks2.PDB", "Favorites", "BOOKMARKS", "Links 02"},
                      CaseRow{"BlazerWithCompanion", "jane doe", "Backup", "BLAZER_BOOKMARKS.PDB",
                              "blazer_bookmarks2.pdb", "blazer_bookmarks2.pdb", "FAVORITES", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace linkstow
