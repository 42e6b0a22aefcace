// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about/about_actions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/commands.h"
#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry_file_store.h"
#include "platform/text.h"
#include "support/fake_seams.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow::test_support {
namespace {

#ifdef _WIN32
// The start-folder cases set this variable to a folder of their own, so their results do not
// depend on the home folder of whoever runs the tests.
constexpr const char* kHomeVariable = "USERPROFILE";
#else
constexpr const char* kHomeVariable = "HOME";
#endif

// A settings file in regedit's format; `body` is written after the header.
class AboutActions : public ::testing::Test {
 protected:
  // Must run before a test dereferences `registry`, which is null until then. An empty body leaves
  // a settings file with a header and no values.
  void Settings(const std::string& body) {
    registryPath = dir.WriteFile("registry.reg", "Windows Registry Editor Version 5.00\n\n" + body);
    registry = std::make_unique<RegistryFileStore>(registryPath);
  }

  // The value goes in as it stands, so the caller passes it through Quoted first. Here MSINFO is
  // the key and PATH its value; in SysInfoFolder MSINFO is itself the value, and it names a folder
  // instead of a command line.
  static std::string SysInfoPath(const std::string& value) {
    return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n\"PATH\"=" + value + "\n\n";
  }
  static std::string SysInfoFolder(const std::string& value) {
    return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n\"MSINFO\"=" + value + "\n\n";
  }
  // A text as a quoted value of the settings file, which escapes backslashes and quotes.
  static std::string Quoted(const std::string& text) {
    // The text C:\a becomes "C:\\a", outer quotes included. Quotes inside the text are escaped
    // too, so a command line with a quoted program survives the trip through the file.
    std::string quoted = "\"";
    for (const char c : text) {
      if (c == '\\' || c == '"') quoted += '\\';
      quoted += c;
    }
    return quoted + "\"";
  }

  void ExpectUnavailable() const {
    // Exactly one message: none would leave the user without an answer, and two would report the
    // same failure twice. The assertion also guards the access to element 0, but it ends only this
    // helper, not the test that called it.
    ASSERT_EQ(fakes.messages.shown.size(), 1U);
    const ShownMessage& message = fakes.messages.shown[0];
    EXPECT_EQ(message.text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.icon, MessageIcon::None);
    EXPECT_EQ(message.title, "Linkstow");
  }

  // Declared before the registry, so it is destroyed after the store that works on a file inside
  // it.
  test_support::TempDir dir;
  std::string registryPath;
  std::unique_ptr<Registry> registry;
  // Records messages, opened targets, started programs and dialog requests, which the tests read
  // back; the code under test gets them through `fakes.seams`.
  FakeSeams fakes;
  MainWindowState state;
  // Refers into `state`, which must therefore be declared first. What a test sets through the
  // session is what functions taking the whole state see.
  Session& session = state.session;
};

// --- Opening and the support link ---------------------------------------------------------------

TEST_F(AboutActions, OpensWithItsTextsAndTheDatabasePathOfThatMoment) {
  // No values at all, which is why the support address below is expected to be empty.
  Settings("");
  session.databasePath = "/palm/backup/bookmarks.pdb";
  const AboutTexts texts = OpenAbout(session, *registry);
  // The blank at the end of the caption and of the version is part of the expected text; a trimmed
  // string would fail.
  EXPECT_EQ(texts.caption, "About ");
  EXPECT_EQ(texts.version, "1.3 ");
  EXPECT_EQ(
      texts.description,
      "Import your favorite internet links from your PC to your handheld device and vice versa.  No more "
      "copying down, memorizing long URL links, or juggling your links through e-mail just to visit your "
      "favorite websites.  With the Linkstow, you can synchronize your website links from your handheld "
      "to your PC with just a click of a button!");
  EXPECT_EQ(texts.supportLabel, "Visit our website for support and FAQ:");
  EXPECT_EQ(texts.supportAddress, "");  // no support address set, and no placeholder for one
  EXPECT_EQ(texts.databasePath, "/palm/backup/bookmarks.pdb");

  // A second opening after the path is cleared shows that the texts are formed anew each time, not
  // kept from the first.
  session.databasePath.clear();
  EXPECT_EQ(OpenAbout(session, *registry).databasePath, "");
}

struct AddressCase {
  const char* setting;  // the value's text in the settings file; null: no value
  const char* address;
};

// Joins the fixture with a parameter, so each case gets its own folder, settings file and fakes.
class SupportAddresses : public AboutActions, public ::testing::WithParamInterface<AddressCase> {};

// No placeholder domain stands in for the setting: without one there is no address.
TEST(SupportAddress, HasNoPlaceholderDefault) { EXPECT_STREQ(kDefaultSupportAddress, ""); }

TEST_P(SupportAddresses, ComeFromTheSettingWhenItIsAWebAddress) {
  // The key is written in every case. A null setting thus means a key without the value, while an
  // empty setting means a value that is there but holds no text; both lead to the default.
  std::string body = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n";
  if (GetParam().setting != nullptr)
    body += "\"LSW-SupportURL\"=\"" + std::string(GetParam().setting) + "\"\n";
  Settings(body);
  EXPECT_EQ(SupportAddress(*registry), GetParam().address);
}

// The scheme counts in any letter case and the address comes back as written. A scheme with
// nothing after it, or an address with a blank in it, falls back to the default. The settings are
// pasted unescaped into the file, so each backslash of the path is doubled once for C++ and once
// for the file format.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupportAddresses,
    ::testing::Values(AddressCase{"https://help.example.com/faq", "https://help.example.com/faq"},
                      AddressCase{"HTTP://help.example.com/", "HTTP://help.example.com/"},
                      AddressCase{nullptr, kDefaultSupportAddress}, AddressCase{"", kDefaultSupportAddress},
                      // The shell would start a program or open a local file given in its place.
                      AddressCase{"C:\\\\Windows\\\\System32\\\\calc.exe", kDefaultSupportAddress},
                      AddressCase{"file:///etc/passwd", kDefaultSupportAddress},
                      AddressCase{"javascript:alert(1)", kDefaultSupportAddress},
                      AddressCase{"https://", kDefaultSupportAddress},
                      AddressCase{"https://a.example/ -x", kDefaultSupportAddress}));

TEST_F(AboutActions, TheSupportLinkIsOpenedWithTheShellsOpenAction) {
  OpenSupportLink("https://help.example.com/faq", fakes.seams);
  ASSERT_EQ(fakes.shell.opened.size(), 1U);
  EXPECT_EQ(fakes.shell.opened[0].target, "https://help.example.com/faq");
  EXPECT_EQ(fakes.shell.opened[0].showCommand, ShowCommand::Hide);
  EXPECT_TRUE(fakes.messages.shown.empty());
  // Without the setting there is no address, and nothing to open.
  OpenSupportLink(kDefaultSupportAddress, fakes.seams);
  // Still the one entry of the first call, so the second call opened nothing.
  EXPECT_EQ(fakes.shell.opened.size(), 1U);
}

// --- System Info --------------------------------------------------------------------------------

TEST_F(AboutActions, SysInfoRunsTheCommandLineOfPathAsAProgramWithItsArguments) {
  const std::string tool = dir.WriteFile("Tools/msinfo32", "");
  // The value itself contains quotes, around the program and around the last argument. Both values
  // are set, but the folder named by the second is never made, so the tool can only come from
  // PATH.
  Settings(SysInfoPath(Quoted("\"" + tool + "\" /report \"my file.txt\"")) +
           SysInfoFolder(Quoted(dir.Join("Elsewhere"))));
  StartSystemInfo(*registry, fakes.seams);
  ASSERT_EQ(fakes.shell.started.size(), 1U);
  EXPECT_EQ(fakes.shell.started[0].program, tool);
  // Two arguments, not three: the quotes keep "my file.txt" together and are themselves dropped.
  EXPECT_EQ(fakes.shell.started[0].arguments, (std::vector<std::string>{"/report", "my file.txt"}));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(AboutActions, SysInfoTakesAPathWithBlanksThatNamesAFileAsTheProgramAlone) {
  const std::string tool = dir.WriteFile("Program Files/MSInfo/msinfo32", "");
  dir.WriteFile("Program", "");  // an impostor where a prefix of the path would find it
  // The path carries no quotes of its own here. Split at the blank in "Program Files", it would
  // run "Program" with "Files/MSInfo/msinfo32" as its argument; since the whole value names a
  // file, it is not split.
  Settings(SysInfoPath(Quoted(tool)));
  StartSystemInfo(*registry, fakes.seams);
  ASSERT_EQ(fakes.shell.started.size(), 1U);
  EXPECT_EQ(fakes.shell.started[0].program, tool);
  EXPECT_TRUE(fakes.shell.started[0].arguments.empty());
}

TEST_F(AboutActions, SysInfoRunsMsinfo32FromTheFolderOfMsinfoWhenPathIsMissing) {
  const std::string folder = dir.MakeFolder("Shared/MSInfo");
  const std::string tool = dir.WriteFile("Shared/MSInfo/msinfo32.exe", "");
  // Only the folder value is written, so the program has to be formed from the folder and the
  // tool's name.
  Settings(SysInfoFolder(Quoted(folder)));
  StartSystemInfo(*registry, fakes.seams);
  ASSERT_EQ(fakes.shell.started.size(), 1U);
  // Found without regard to letter case, and run by the name it has on disk where case matters.
#ifdef _WIN32
  EXPECT_TRUE(text::EqualsIgnoreCase(fakes.shell.started[0].program, tool)) << fakes.shell.started[0].program;
#else
  EXPECT_EQ(fakes.shell.started[0].program, tool);
#endif
  EXPECT_TRUE(fakes.shell.started[0].arguments.empty());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// One way for System Info to fail. The flags build the usual settings and `raw` replaces them
// altogether: null means build them, while an empty text means a settings file with neither value.
struct UnavailableCase {
  const char* name;
  bool makeTool;    // MSINFO32.EXE in the MSINFO folder
  bool withPath;    // a PATH value naming the tool
  bool runFails;    // the program cannot be started
  const char* raw;  // settings text replacing the generated values, or null
};

class SysInfoUnavailable : public AboutActions, public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(SysInfoUnavailable, EndsInTheOneMessage) {
  const UnavailableCase& c = GetParam();
  const std::string folder = dir.MakeFolder("MSInfo");
  // The tool is also made in cases whose settings never lead to it, so there the outcome comes
  // from the settings and not from a missing file.
  if (c.makeTool) dir.WriteFile("MSInfo/MSINFO32.EXE", "");
  std::string body;
  if (c.raw != nullptr) {
    body = c.raw;
  } else {
    if (c.withPath) body += SysInfoPath(Quoted(JoinPath(folder, "MSINFO32.EXE")));
    body += SysInfoFolder(Quoted(folder));
  }
  Settings(body);
  // Makes the fake shell refuse the start, which stands for a program that exists but does not
  // run.
  fakes.shell.runSucceeds = !c.runFails;
  StartSystemInfo(*registry, fakes.seams);
  ExpectUnavailable();
  // The other cases must end before any program is started. Where the start itself fails an
  // attempt was due, so the list is not checked.
  if (!c.runFails) {
    EXPECT_TRUE(fakes.shell.started.empty());
  }
}

// The three flags read makeTool, withPath, runFails. In the case where the PATH program cannot
// start, the folder value leads to the same tool, and still only one message may appear.
// GoogleTest takes each case's name as the test's suffix, so names must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysInfoUnavailable,
    ::testing::Values(
        UnavailableCase{"FolderWithoutTheTool", false, false, false, nullptr},
        UnavailableCase{"NeitherValue", false, false, false, ""},
        UnavailableCase{"PathProgramCannotStart", true, true, true, nullptr},
        UnavailableCase{"FolderProgramCannotStart", true, false, true, nullptr},
        UnavailableCase{"EmptyPath", true, false, false,
                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n\"PATH\"=\"\"\n"},
        // A value of no bytes at all is an error of the registry read, which ends the same way.
        UnavailableCase{
            "PathOfNoBytes", true, false, false,
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n\"PATH\"=hex(1):\n"}),
    [](const ::testing::TestParamInfo<UnavailableCase>& param) { return std::string(param.param.name); });

// --- Browse -------------------------------------------------------------------------------------

TEST_F(AboutActions, BrowseAsksForABookmarkDatabaseInTheFolderItIsGiven) {
  // No choice stands for a cancelled dialog; only the request it received matters here.
  fakes.fileDialog.choice = std::nullopt;
  Browse(session, fakes.seams, dir.Path());
  ASSERT_EQ(fakes.fileDialog.requests.size(), 1U);
  const OpenFileRequest& request = fakes.fileDialog.requests[0];
  EXPECT_EQ(request.title, "Specify Bookmark Database Path");
  EXPECT_EQ(request.initialFolder, dir.Path());
  EXPECT_EQ(request.filterName, "Bookmark Database");
  // The leading star lets names with a prefix through as well, such as Blazer_Bookmarks.pdb.
  EXPECT_EQ(request.filterPattern, "*Bookmarks.pdb");
}

// Where Browse opens: the database's folder, the backup's folder, the home folder, in that order
// of what exists; never the file system's root.
struct StartFolderCase {
  const char* name;
  // Makes the files and sets the state; returns the folder expected.
  std::string (*arrange)(const TempDir& dir, MainWindowState& state);
  // True unless a case says otherwise; only the last one leaves it out of reach, to see what
  // happens when no folder is left.
  bool homeExists = true;
};

class BrowseStartFolderTest : public ::testing::TestWithParam<StartFolderCase> {};

TEST_P(BrowseStartFolderTest, OpensWhereTheBackupIs) {
  TempDir dir;
  ScopedEnvironment environment;
  // For a missing home the variable names a folder that is never made, rather than being unset.
  environment.Set(kHomeVariable, GetParam().homeExists ? dir.MakeFolder("home") : dir.Join("no home"));
  MainWindowState state;
  // Must run before BrowseStartFolder, since it makes the files and fills the state which that
  // function looks at.
  const std::string expected = GetParam().arrange(dir, state);
  const std::string start = BrowseStartFolder(state);
  EXPECT_EQ(start, expected);
  // Checked apart from the expected value, so that no case can come to accept the root by a wrong
  // expectation.
  EXPECT_NE(start, std::string(1, kPathSeparator));
}

// The lambdas capture nothing, as they have to convert to plain function pointers; the folder and
// the state do not exist yet when the cases are listed, so they arrive as arguments.
INSTANTIATE_TEST_SUITE_P(
    AboutActions, BrowseStartFolderTest,
    ::testing::Values(StartFolderCase{"TheHandChosenDatabasesFolder",
                                      [](const TempDir& dir, MainWindowState& state) {
                                        state.session.databasePath = dir.WriteFile("Hand/bookmarks.pdb", "x");
                                        // The backup folder exists too, so the result shows that
                                        // the database's folder goes first.
                                        state.backup = {BackupKind::Folder, dir.MakeFolder("pilot"), ""};
                                        return dir.Join("Hand");
                                      }},
                      StartFolderCase{"JPilotsBackupWhereTheDatabaseIs",
                                      [](const TempDir& dir, MainWindowState& state) {
                                        dir.WriteFile("jp/.jpilot/backup/Bookmarks.pdb", "x");
                                        state.backup = {BackupKind::JPilot, dir.Join("jp/.jpilot"), ""};
                                        // One level below the folder the backup names, because
                                        // that is where the database lies.
                                        return dir.Join("jp/.jpilot/backup");
                                      }},
                      StartFolderCase{"ABackupFolderWithoutADatabase",
                                      [](const TempDir& dir, MainWindowState& state) {
                                        state.backup = {BackupKind::Folder, dir.MakeFolder("pilot"), ""};
                                        return dir.Join("pilot");
                                      }},
                      StartFolderCase{"TheHotSyncFolderWhenTheUserHasNoBackupYet",
                                      [](const TempDir& dir, MainWindowState& state) {
                                        state.backup = {BackupKind::HotSync, "", ""};
                                        state.session.palmDesktopFolder = dir.MakeFolder("Palm");
                                        // No folder is made for this user, so the search settles
                                        // for the HotSync folder itself.
                                        state.users.text = "Jane";
                                        return dir.Join("Palm");
                                      }},
                      StartFolderCase{"HomeWhenTheBackupFolderIsGone",
                                      [](const TempDir& dir, MainWindowState& state) {
                                        // Join only forms the path and makes nothing, so the
                                        // backup names a folder that does not exist.
                                        state.backup = {BackupKind::Folder, dir.Join("gone"), ""};
                                        return dir.Join("home");
                                      }},
                      StartFolderCase{"HomeWhenNothingIsChosen",
                                      [](const TempDir& dir, MainWindowState& state) {
                                        state.backup = {BackupKind::None, "", ""};
                                        return dir.Join("home");
                                      }},
                      StartFolderCase{"NothingRatherThanTheRootWhenNoneExists",
                                      [](const TempDir& dir, MainWindowState& state) {
                                        state.backup = {BackupKind::Folder, dir.Join("gone"), ""};
                                        return std::string();
                                      },
                                      false}),
    [](const ::testing::TestParamInfo<StartFolderCase>& param) { return std::string(param.param.name); });

#ifndef _WIN32
// Browse keeps the chosen path in lower case; its folder is found as the disk spells it.
TEST_F(AboutActions, BrowseStartsInTheLowerCasedDatabasesFolderAsOnDisk) {
  dir.WriteFile("Hand/Bookmarks.PDB", "x");
  // Where the file system tells letter case apart, this spelling names nothing, so the folder has
  // to be matched against the names on disk: "hand" is found as "Hand".
  state.session.databasePath = dir.Join("hand/bookmarks.pdb");
  EXPECT_EQ(BrowseStartFolder(state), dir.Join("Hand"));
}
#endif

TEST_F(AboutActions, BrowseMakesThePickedPathInLowerCaseTheDatabasePath) {
  session.databasePath = "/old/bookmarks.pdb";
  // Capitals in the folders as well as in the file name: the whole path is lowered, and its blank
  // is kept. The test makes no such file, so the pick is taken over without one.
  fakes.fileDialog.choice = "/Palm/JANE Doe/Backup/Blazer_Bookmarks.PDB";
  EXPECT_EQ(Browse(session, fakes.seams, dir.Path()), "/palm/jane doe/backup/blazer_bookmarks.pdb");
  EXPECT_EQ(session.databasePath, "/palm/jane doe/backup/blazer_bookmarks.pdb");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// A dialog that throws whichever way it is asked, to stand for one that cannot be shown.
class ThrowingFileDialog : public FileDialog {
 public:
  std::optional<std::string> ChooseOpenFile(const OpenFileRequest&) override {
    throw std::runtime_error("the dialog failed");
  }
  std::optional<std::string> ChooseSaveFile(const SaveFileRequest&) override {
    throw std::runtime_error("the dialog failed");
  }
  std::optional<std::string> ChooseFolder(const ChooseFolderRequest&) override {
    throw std::runtime_error("the dialog failed");
  }
};

TEST_F(AboutActions, BrowseCancelledOrFailingChangesNothing) {
  session.databasePath = "/old/bookmarks.pdb";
  fakes.fileDialog.choice = std::nullopt;
  EXPECT_EQ(Browse(session, fakes.seams, dir.Path()), std::nullopt);
  EXPECT_EQ(session.databasePath, "/old/bookmarks.pdb");

  ThrowingFileDialog failing;
  // Only the dialog is exchanged; messages still go to the fake, so the last check covers this
  // call too.
  Seams seams{fakes.messages, fakes.shell, fakes.clock, failing};
  // The exception must not leave Browse: a failed dialog ends like a cancelled one, with no path
  // returned, the old one kept and no message.
  EXPECT_EQ(Browse(session, seams, dir.Path()), std::nullopt);
  EXPECT_EQ(session.databasePath, "/old/bookmarks.pdb");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(AboutActions, TheLowerCasedPathStillFindsAndLoadsTheFile) {
  pdb::PageNames names;
  // Names the page with number 0, the one the single bookmark record below refers to.
  names.names[0] = "News";
  const std::string bytes = pdb::BuildDatabase(
      pdb::PdbHeader{}, names, {pdb::BookmarkRecord{0, "Daily", "", "http://daily.example/"}});
  const std::string picked = dir.WriteFile("X/Backup/Bookmarks.PDB", bytes);
  fakes.fileDialog.choice = picked;

  const std::optional<std::string> shown = Browse(session, fakes.seams, dir.Path());

  ASSERT_TRUE(shown.has_value());
  // Makes sure the path was really changed; otherwise the checks that follow would pass without
  // any matching of letter case.
  EXPECT_NE(*shown, picked);
  EXPECT_TRUE(files::PathExists(*shown, ""));
  EXPECT_EQ(files::ReadFile(*shown), bytes);
  // Reads the database from the session's path, which Browse has just set to the lower-cased form.
  LoadHandheldBookmarks(state, fakes.seams);
  EXPECT_TRUE(state.synchronizeEnabled);
  // One root, the ten folders of the handheld and the one link make 12. The root has Index 1, so
  // the first folder, "News", is at 2, and the link, added after all the folders, is at 12.
  ASSERT_EQ(session.handheld.Count(), 12);
  EXPECT_EQ(session.handheld.At(2).Text(), "News");
  EXPECT_EQ(session.handheld.At(12).Text(), "Daily");
}

}  // namespace
}  // namespace linkstow::test_support
