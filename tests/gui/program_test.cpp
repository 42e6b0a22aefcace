// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <filesystem>

#include "app/about/about_actions.h"
#include "app/gui/bookmark_tree_view.h"
#include "handheld/pdb_format.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"

namespace linkstow::gui {
namespace {

// `path` (lower-cased, as ChosenDatabasePath keeps it) names the file `database`. Where case
// matters the lookup restores the file's own name; Windows keeps the path as it is.
void ExpectNamesTheFile(const std::string& path, const std::string& database) {
#ifdef _WIN32
  // Only letter case may differ here: a path ending in elsewhere/bookmarks.pdb matches
  // Elsewhere/Bookmarks.PDB, while any other difference fails.
  EXPECT_TRUE(text::EqualsIgnoreCase(files::AsOnDisk(path), database)) << path << " is not " << database;
#else
  EXPECT_EQ(files::AsOnDisk(path), database);
#endif
}

TEST(StartProgram, AFailureShowsOneBoxAndBuildsNoWindow) {
  test_support::TempDir folder;
  const std::string settings = folder.WriteFile("broken.reg", "this is no registry file\r\n");
  test_support::FakeSeams fakes;
  Program program;
  EXPECT_FALSE(StartProgram(settings, program, fakes.seams));
  EXPECT_EQ(program.window, nullptr);
  // ASSERT rather than EXPECT, because front() below must not be reached with an empty list.
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  const test_support::ShownMessage& shown = fakes.messages.shown.front();
  EXPECT_NE(shown.text.find("broken.reg"), std::string::npos) << shown.text;  // names what failed
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
  EXPECT_EQ(shown.icon, MessageIcon::None);
  EXPECT_EQ(shown.title, "Linkstow");
  // topLevelWidgets() covers the whole process, so a window left visible by an earlier test would
  // fail this one too.
  for (const QWidget* window : QApplication::topLevelWidgets()) EXPECT_FALSE(window->isVisible());
}

// Doubles each backslash, since a quoted string in a .reg file treats it as an escape: C:\a
// becomes C:\\a. Quotes are left alone, so a path holding one would end the string early.
std::string Escaped(const std::string& path) {
  std::string escaped;
  for (const char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

// A settings file naming `favorites` as both the Favorites folder and the HotSync folder (which
// gets an empty users.dat), with `extra` lines after.
std::string WriteSettings(const test_support::TempDir& folder, const std::string& favorites,
                          const std::string& extra = "") {
  // The location is fixed, whatever `favorites` says, so callers pass the path of this same
  // Favorites folder. The count constructor is what lets the string hold 64 NUL bytes.
  folder.WriteFile("Favorites/users.dat", std::string(64, '\0'));
  // `extra` lands straight after the Core key's "Path" line, so it has to open with its own [key]
  // header; otherwise its values would belong to Core.
  return folder.WriteFile(
      "settings.reg",
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
      "\"Favorites\"=\"" +
          Escaped(favorites) +
          "\"\n\n"
          "[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\n"
          "\"Path\"=\"" +
          Escaped(favorites) + "\"\n" + extra);
}

TEST(StartProgram, BuildsTheWindowOverTheTreesStartUpFilled) {
  test_support::TempDir folder;
  const std::string favorites = folder.MakeFolder("Favorites");
  const std::string settings = WriteSettings(folder, favorites);
  test_support::FakeSeams fakes;
  Program program;
  ASSERT_TRUE(StartProgram(settings, program, fakes.seams))
      << (fakes.messages.Texts().empty() ? "" : fakes.messages.Texts().front());
  ASSERT_NE(program.window, nullptr);
  EXPECT_FALSE(program.window->isVisible());  // the caller shows it
  EXPECT_EQ(program.state.session.favoritesPath, favorites);
  const QAbstractItemModel* computer = program.window->ComputerView()->model();
  // The indexes below rely on this single top row.
  ASSERT_EQ(computer->rowCount(), 1);
  EXPECT_EQ(computer->index(0, 0).data().toString(), "Favorites");
  EXPECT_GE(computer->rowCount(computer->index(0, 0)), 1);  // "Bookmarks" at least
}

// `linkstow FILE`: the database is opened as if chosen with Browse, for this run only.
class DatabaseOnTheCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    pdb::PageNames names;
    names.names[0] = "News";
    // This one page name and one record are what the tests later find as items 2 and 12 of the 12
    // in the handheld tree.
    bytes = pdb::BuildDatabase(pdb::PdbHeader{}, names,
                               {pdb::BookmarkRecord{0, "Daily", "", "http://daily.example/"}});
    database = folder.WriteFile("Elsewhere/Bookmarks.PDB", bytes);
    favorites = folder.MakeFolder("Favorites");
    // The settings name another database, which must be neither used nor replaced.
    settingsText = "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n\"LSW-DBPATH\"=\"" +
                   Escaped(folder.Join("Stored/Bookmarks.PDB")) + "\"\n";
    settings = WriteSettings(folder, favorites, settingsText);
    // Taken after the settings are written and before any StartProgram call, so a later comparison
    // shows whether the start changed the file.
    settingsBefore = files::ReadFile(settings);
  }

  // Members are destroyed in reverse order, so `program` goes before `fakes` and `folder`; keep it
  // declared after them, so that the seams and the files outlast it.
  test_support::TempDir folder;
  test_support::FakeSeams fakes;
  Program program;
  std::string bytes;
  std::string database;
  std::string favorites;
  std::string settingsText;
  std::string settings;
  std::string settingsBefore;
};

TEST_F(DatabaseOnTheCommandLine, IsLoadedInsteadOfTheStoredOneAndDisablesTheUserBox) {
  ASSERT_TRUE(StartProgram(settings, program, fakes.seams, database))
      << (fakes.messages.Texts().empty() ? "" : fakes.messages.Texts().front());
  // The streamed front() is evaluated only when the check fails, and then the list has an entry.
  EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.Texts().front();
  const Session& session = program.state.session;
  ExpectNamesTheFile(session.databasePath, database);
  // Items are numbered from 1, so At(12) below is the last one; a smaller count must stop the test
  // before it is read.
  ASSERT_EQ(session.handheld.Count(), 12);
  EXPECT_EQ(session.handheld.At(2).Text(), "News");
  EXPECT_EQ(session.handheld.At(12).Text(), "Daily");
  EXPECT_TRUE(program.state.updateEnabled);
  EXPECT_FALSE(program.state.users.enabled);
  // Nothing is stored: the settings file is as it was, byte for byte, and the database as well.
  EXPECT_EQ(files::ReadFile(settings), settingsBefore);
  EXPECT_EQ(files::ReadFile(database), bytes);
}

TEST_F(DatabaseOnTheCommandLine, IsTakenAsBrowseTakesAPickedFile) {
  ASSERT_TRUE(StartProgram(settings, program, fakes.seams, database));
  // Compares the exact spelling, where ExpectNamesTheFile would accept any path that leads to the
  // file.
  EXPECT_EQ(program.state.session.databasePath, ChosenDatabasePath(database));
}

TEST_F(DatabaseOnTheCommandLine, ARelativePathIsTakenFromTheFolderTheProgramStartedIn) {
  // The current folder belongs to the whole process. It is put back before ASSERT_TRUE, which
  // returns at once on failure and would leave later tests running inside a temporary folder;
  // hence the result is kept in `started`.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Join("Elsewhere"));
  const bool started = StartProgram(settings, program, fakes.seams, std::string("Bookmarks.PDB"));
  std::filesystem::current_path(before);
  ASSERT_TRUE(started);
  ExpectNamesTheFile(program.state.session.databasePath, database);
  EXPECT_EQ(program.state.session.handheld.Count(), 12);
}

TEST_F(DatabaseOnTheCommandLine, AMissingFileIsNamedAndTheWindowStillOpens) {
  const std::string missing = folder.Join("Elsewhere/None.pdb");
  // Unlike an unreadable settings file, a missing database does not make the start fail: the
  // result is true, with one message.
  ASSERT_TRUE(StartProgram(settings, program, fakes.seams, missing));
  ASSERT_NE(program.window, nullptr);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  // The message carries the path as ChosenDatabasePath gives it, lower-cased, so searching for
  // `missing` itself could find nothing.
  EXPECT_NE(fakes.messages.shown.front().text.find(ChosenDatabasePath(missing)), std::string::npos)
      << fakes.messages.shown.front().text;
  EXPECT_FALSE(program.state.updateEnabled);
  EXPECT_EQ(files::ReadFile(settings), settingsBefore);
}

TEST_F(DatabaseOnTheCommandLine, WithoutOneTheStoredDatabaseIsUsed) {
  ASSERT_TRUE(StartProgram(settings, program, fakes.seams));
  // The fixture never creates this file, so only the choice of path is checked. The stored path
  // keeps its capitals, unlike one from the command line.
  EXPECT_EQ(program.state.session.databasePath, folder.Join("Stored/Bookmarks.PDB"));
}

}  // namespace
}  // namespace linkstow::gui
