// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry_file_store.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

// Checks how start-up finds the Palm Desktop folder, the Favorites folder and the database path in
// registry text, and what it leaves in the window state. The tests join section headers with Value
// lines, have Registry write the result to a file in the temporary folder, and hand the store to a
// lookup function or to RunStartUp. A header has to come before its values, because a value line
// belongs to the last header above it.
constexpr const char* kShellFolders =
    "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n";
constexpr const char* kPilotCore = "[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\n";
constexpr const char* kUserOpen = "[HKEY_CURRENT_USER\\Software\\CLASSES\\prcFile\\Shell\\open\\command]\n";
constexpr const char* kMachineOpen =
    "[HKEY_LOCAL_MACHINE\\Software\\CLASSES\\prcFile\\Shell\\open\\command]\n";
constexpr const char* kSettings = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n";

// A .reg value line; backslashes and quotes escaped as regedit writes them.
std::string Value(std::string_view name, std::string_view text) {
  // An empty name stands for the key's default value, which .reg text writes as @ without quotes:
  // Value("", "x") gives @="x" and a line end. The name itself is not escaped, so it must hold no
  // backslash or quote.
  std::string line = name.empty() ? "@=\"" : "\"" + std::string(name) + "\"=\"";
  for (const char c : text) {
    // The escape goes in before the character, so C:\Palm is written as C:\\Palm and a quote as
    // \".
    if (c == '\\' || c == '"') line += '\\';
    line += c;
  }
  return line + "\"\n";
}

class StartUp : public ::testing::Test {
 protected:
  std::string Favorites() const { return dir.Join("Favorites"); }

  // A profile with a Favorites folder and a HotSync folder holding an empty users.dat.
  std::unique_ptr<RegistryFileStore> Registry(const std::string& sections) {
    // The file name is the same for every call, so a test that needs two stores finishes with the
    // first before it makes the second.
    const std::string file =
        dir.WriteFile("registry.reg", "Windows Registry Editor Version 5.00\n\n" + sections);
    return std::make_unique<RegistryFileStore>(file);
  }

  // Points both folder values into this test's own temporary folder, so a run never touches the
  // real profile. It ends inside the Pilot Desktop section, so further values need a header of
  // their own first.
  std::string StandardSections() const {
    return std::string(kShellFolders) + Value("Favorites", Favorites()) + kPilotCore +
           Value("Path", dir.Join("HotSync"));
  }

  void SetUp() override {
    dir.MakeFolder("Favorites");
    dir.MakeFolder("HotSync");
  }

  // Declared first and so destroyed last: the folder outlives the other members and the stores a
  // test makes as locals.
  test_support::TempDir dir;
  test_support::FakeSeams fakes;
  MainWindowState state;
};

TEST_F(StartUp, PathValueIsUsedUnchangedAndTheOpenCommandsAreNotRead) {
  // The open command names C:\Other, so the answer C:\Palm can only have come from the Path value.
  auto registry = Registry(std::string(kPilotCore) + Value("Path", "C:\\Palm") + kUserOpen +
                           Value("", "\"C:\\Other\\Instapp.exe\" \"%1\""));
  EXPECT_EQ(FindPalmDesktopFolder(*registry), "C:\\Palm");
}

TEST_F(StartUp, OpenCommandOfTheUserComesBeforeTheMachines) {
  // The two commands name different folders, so the result tells which root key was read.
  auto registry = Registry(std::string(kUserOpen) + Value("", "\"C:\\Palm\\Instapp.exe\" \"%1\"") +
                           kMachineOpen + Value("", "\"D:\\Machine\\Instapp.exe\" \"%1\""));
  EXPECT_EQ(FindPalmDesktopFolder(*registry), "C:\\Palm");
}

TEST_F(StartUp, MachineOpenCommandIsTheLastResortAndNothingGivesEmpty) {
  // The folder name holds a space, so cutting the command at its first space would give the wrong
  // folder.
  auto machine = Registry(std::string(kMachineOpen) + Value("", "\"D:\\Palm Desktop\\Instapp.exe\" \"%1\""));
  EXPECT_EQ(FindPalmDesktopFolder(*machine), "D:\\Palm Desktop");
  auto none = Registry("");
  EXPECT_EQ(FindPalmDesktopFolder(*none), "");
}

struct CommandCase {
  const char* command;
  const char* folder;
};

class OpenCommands : public ::testing::TestWithParam<CommandCase> {};

// Calls the parser directly, without a registry. The cut also takes the separator before the name
// and the opening quote: "C:\Palm\Instapp.exe" "%1" becomes C:\Palm. A bare Instapp.exe leaves
// nothing.
TEST_P(OpenCommands, CutBeforeTheInstallersName) {
  EXPECT_EQ(PalmDesktopFolderFromCommand(GetParam().command), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenCommands,
                         ::testing::Values(CommandCase{"\"C:\\Palm\\Instapp.exe\" \"%1\"", "C:\\Palm"},
                                           CommandCase{"C:\\Palm\\Instapp.exe %1", "C:\\Palm"},
                                           // Other letter case: no cut, only the quote goes.
                                           CommandCase{"\"C:\\Palm\\INSTAPP.exe\" \"%1\"",
                                                       "C:\\Palm\\INSTAPP.exe\" \"%1\""},
                                           CommandCase{"C:\\Palm", "C:\\Palm"},
                                           CommandCase{"Instapp.exe", ""}, CommandCase{"", ""}));

TEST_F(StartUp, MakesOnlyTheMissingBookmarkFolders) {
  // Makes Links 01 to Links 10 with two-digit numbers, leaving out 04 so that exactly one folder
  // is missing when start-up runs.
  for (int n = 1; n <= 10; ++n) {
    if (n == 4) continue;
    dir.MakeFolder("Favorites/Bookmarks/Links " + std::string(n < 10 ? "0" : "") + std::to_string(n));
  }
  // A file inside a folder that already exists shows that start-up leaves such a folder alone
  // instead of making it afresh.
  const std::string keep = dir.WriteFile("Favorites/Bookmarks/Links 01/keep.url", "URL=x\r\n");
  auto registry = Registry(StandardSections());
  RunStartUp(state, *registry, fakes.seams, StartUpThrough::ComputerTree);

  EXPECT_TRUE(std::filesystem::is_directory(dir.Join("Favorites/Bookmarks/Links 04")));
  EXPECT_TRUE(std::filesystem::exists(keep));
  // The root first, expanded; the folders start-up made always appear in the tree.
  const Node& root = state.session.computer.At(1);
  // The key is the full path, while the text shown is only its last part. The tree's indexes start
  // at 1 here.
  EXPECT_EQ(root.Key(), Favorites());
  EXPECT_EQ(root.Text(), "Favorites");
  EXPECT_TRUE(root.Expanded());
  const std::string bookmarks = JoinPath(Favorites(), "Bookmarks");
  // One folder that was there before, the one start-up had to make, and the one whose number needs
  // no padding.
  for (const char* links : {"Links 01", "Links 04", "Links 10"}) {
    const Node* folder = state.session.computer.Find(JoinPath(bookmarks, links));
    // Has to be an ASSERT, because the next check dereferences the pointer.
    ASSERT_NE(folder, nullptr) << links;
    EXPECT_EQ(folder->Kind(), NodeKind::Folder);
  }
}

TEST_F(StartUp, HandChosenDatabaseDisablesTheUserList) {
  // No mine.pdb is made, so the stored path is taken over whether or not the file exists.
  auto registry = Registry(StandardSections() + kSettings + Value("LSW-DBPATH", dir.Join("mine.pdb")));
  RunStartUp(state, *registry, fakes.seams);
  EXPECT_EQ(state.session.databasePath, dir.Join("mine.pdb"));
  EXPECT_FALSE(state.users.enabled);

  // A fresh state, so that the path and the disabled list of the first run cannot carry over into
  // this check.
  MainWindowState other;
  auto plain = Registry(StandardSections());
  RunStartUp(other, *plain, fakes.seams);
  EXPECT_EQ(other.session.databasePath, "");
  EXPECT_TRUE(other.users.enabled);
}

TEST_F(StartUp, ADatabaseForThisRunTakesThePlaceOfTheStoredOneWithoutBeingStored) {
  auto registry = Registry(StandardSections() + kSettings + Value("LSW-DBPATH", dir.Join("stored.pdb")));
  // Read after Registry has written the file and before the run, so any later difference is the
  // run's doing.
  const std::string before = files::ReadFile(dir.Join("registry.reg"));
  RunStartUp(state, *registry, fakes.seams, StartUpThrough::All, std::nullopt, dir.Join("given.pdb"));
  EXPECT_EQ(state.session.databasePath, dir.Join("given.pdb"));
  EXPECT_FALSE(state.users.enabled);
  // Asks the store again, since an unchanged file alone would not show a value changed only in
  // memory.
  EXPECT_EQ(FindDatabasePath(*registry), dir.Join("stored.pdb"));
  EXPECT_EQ(files::ReadFile(dir.Join("registry.reg")), before);
}

TEST_F(StartUp, UsersFileInAMissingFolderStopsWithAnErrorNamingIt) {
  const std::string missing = dir.Join("NoSuchFolder");
  auto registry = Registry(std::string(kShellFolders) + Value("Favorites", Favorites()) + kPilotCore +
                           Value("Path", missing));
  try {
    RunStartUp(state, *registry, fakes.seams);
    // Reached only if RunStartUp returns without throwing; otherwise control goes straight to the
    // handler.
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }
  // The state is still inspected after the error: an empty tree shows that the users file is dealt
  // with before the computer tree is filled.
  EXPECT_EQ(state.session.computer.Count(), 0) << "the sequence stops at the failing step";
}

TEST_F(StartUp, WithoutAFavoritesValueUsesAndMakesTheHomeFavorites) {
  const char* oldHome = std::getenv("HOME");
  // Copied before HOME is changed, because setenv may invalidate the text getenv points to. After
  // that, oldHome serves only to tell whether HOME was set.
  const std::string savedHome = oldHome != nullptr ? oldHome : "";
  const std::string home = dir.MakeFolder("home");
#ifndef _WIN32
  // setenv is POSIX, hence the platform check around this part. The last argument, 1, replaces a
  // value that is already there.
  setenv("HOME", home.c_str(), 1);
  auto registry = Registry(std::string(kPilotCore) + Value("Path", dir.Join("HotSync")));
  RunStartUp(state, *registry, fakes.seams, StartUpThrough::ComputerTree);
  // Put back before the checks, which compare against the local copy of the path and no longer
  // need the variable.
  if (oldHome != nullptr) setenv("HOME", savedHome.c_str(), 1);
  EXPECT_EQ(state.session.favoritesPath, JoinPath(home, "Favorites"));
  EXPECT_TRUE(std::filesystem::is_directory(JoinPath(JoinPath(home, "Favorites"), "Bookmarks")));
#endif
}

TEST_F(StartUp, TrailingSeparatorOfTheFavoritesValueIsDropped) {
  auto registry = Registry(std::string(kShellFolders) + Value("Favorites", Favorites() + kPathSeparator));
  EXPECT_EQ(FindFavoritesPath(*registry), Favorites());
}

}  // namespace
}  // namespace linkstow
