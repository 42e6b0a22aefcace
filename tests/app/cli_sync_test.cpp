// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built linkstow-cli on a made-up profile: a settings file, a HotSync folder with one
// user and a bookmark database, and a Favorites folder, all in a fresh temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "handheld/pdb_format.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/folder_snapshot.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
// Only the dry-run test near the end needs this macro. Where the JSON header isn't found, that
// test is left out and the others still build and run.
#define LINKSTOW_HAVE_JSON 1
#endif

namespace linkstow {
namespace {

struct Link {
  int folder;  // 1 … 10
  std::string title;
  std::string url;
};

// The tests compare whole files with this text, so the order of the two sections and the CR LF
// line ends count. It also serves to plant shortcuts on the computer side before a run.
std::string ShortcutBytes(const std::string& url) {
  return "[Default]\r\nBASEURL=" + url + "\r\n[InternetShortcut]\r\nURL=" + url + "\r\n";
}

// Packs the links into a bookmark database in the order given. The place of a link inside its
// folder comes from counting the links of that folder seen so far, so callers don't number them.
std::string DatabaseBytes(const std::vector<Link>& links) {
  pdb::PdbHeader header;
  header.name = pdb::TextField<pdb::kNameSize>("Bookmarks");
  header.type = pdb::TextField<pdb::kFourCharacterSize>("DATA");
  header.creator = pdb::TextField<pdb::kFourCharacterSize>("BLZR");
  pdb::PageNames names;
  for (std::size_t i = 0; i < pdb::kFolderCount; ++i) names.names[i] = "Folder " + std::to_string(i + 1);
  std::vector<pdb::BookmarkRecord> records;
  // One slot more than there are folders, so that a folder number counted from 1 can be the index;
  // slot 0 stays unused.
  std::vector<int> used(pdb::kFolderCount + 1, 0);
  for (const Link& link : links) {
    // Give a folder at most ten links: an eleventh in folder 1 would get number 10, which is the
    // first place of folder 2.
    const int position = used[static_cast<std::size_t>(link.folder)]++;
    // Ten numbers belong to each folder. A first link in folder 10 gets 10 * 9 + 0 = 90, and two
    // links in folder 3 get 20 and 21. The cast is needed because braces don't accept an int that
    // narrows to a byte.
    records.push_back(
        {static_cast<std::uint8_t>(10 * (link.folder - 1) + position), link.title, "", link.url});
  }
  return pdb::BuildDatabase(header, names, records);
}

// users.dat with the one user "Jane": no class header, then the first user record.
std::string UsersDat() {
  // The length 4 is passed because the literal holds zero bytes, at which the string would
  // otherwise end. The single '\0' is a character and so adds a byte, where a "\0" literal would
  // add none. The \x04 is the length of "Jane".
  return std::string("\x01\x00\x00\x00", 4) + std::string(4, '\0') + '\0' + "\x04Jane";
}

using RunResult = test_support::CliResult;

// Each test gets its own folder and its own process runs. The constructor lays out everything but
// the bookmark database; a test adds that with WriteDatabase, plants shortcuts if it needs them,
// and then calls Sync.
class CliSync : public ::testing::Test {
 protected:
  // No database is written here, and the test for a missing one depends on that.
  CliSync() {
    favorites = dir.MakeFolder("Favorites");
    dir.WriteFile("Palm/users.dat", UsersDat());
    // The three keys lead the companion to the Favorites folder, the HotSync folder and the user.
    // "Jane" must stay the same here, in users.dat and in the path WriteDatabase uses. The paths
    // go in unescaped, which suits POSIX paths without quotes or backslashes.
    registry =
        dir.WriteFile("registry.reg",
                      "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
                      "Folders]\n\"Favorites\"=\"" +
                          favorites +
                          "\"\n\n"
                          "[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\n\"Path\"=\"" +
                          dir.Join("Palm") +
                          "\"\n\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n\"LSW-HotSyncID\"=\"Jane\"\n");
  }

  void SetUp() override {
#ifdef _WIN32
    // A skip in SetUp keeps the test body from running, so no test has to check the platform
    // itself.
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
  }

  void WriteDatabase(const std::vector<Link>& links) const {
    dir.WriteFile("Palm/Jane/Backup/Bookmarks.PDB", DatabaseBytes(links));
  }

  // Builds the path only and touches no file. The folder number has two digits: 2 gives "Links 02"
  // and 10 gives "Links 10".
  std::string Shortcut(int folder, const std::string& name) const {
    return JoinPath(JoinPath(JoinPath(favorites, "Bookmarks"),
                             std::string("Links ") + (folder < 10 ? "0" : "") + std::to_string(folder)),
                    name + ".url");
  }

  RunResult Run(const std::string& arguments) const { return test_support::RunCompanion(dir, arguments); }

  // The answer is added to the command line as it stands, so it can be any option or several, such
  // as "--dry-run" or "--yes --no". Left empty, it adds nothing.
  RunResult Sync(const std::string& answer = "") const {
    return Run("sync --registry '" + registry + "'" + (answer.empty() ? "" : " " + answer));
  }

  test_support::TempDir dir;
  std::string favorites;
  std::string registry;
};

// The tests compare this text whole, so its order matters: the link in folder 3 is named before
// the one in folder 1, although the database holds them the other way round.
const std::string kWarning =
    "We advise you to rename duplicate title links (even though URL links are different) on your Palm device "
    "to "
    "avoid conflicts during synchronization.  Are you sure you want to continue?\n\n"
    "Bookmark 03: News\nBookmark 01: News\n\n";

TEST_F(CliSync, CopiesTheMissingLinksAndPrintsEachMessage) {
  WriteDatabase({{2, "Weather", "http://weather.example/"}, {10, "Mail", "http://mail.example/"}});

  // The two titles differ, so no duplicate question comes up and the run needs no answer.
  const RunResult first = Sync();
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, "Links Synchronized.\n");
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(files::ReadFile(Shortcut(2, "Weather")), ShortcutBytes("http://weather.example/"));
  EXPECT_EQ(files::ReadFile(Shortcut(10, "Mail")), ShortcutBytes("http://mail.example/"));

  // The second run starts from the disk again and finds both links there; the one whose file
  // now holds another address is left as it is, and said.
  files::WriteFile(Shortcut(2, "Weather"), ShortcutBytes("http://kept.example/"));
  const RunResult second = Sync();
  EXPECT_EQ(second.exitCode, 0);
  // Mail is missing from the list because its file still holds the address from the database. Only
  // a link whose file disagrees is reported, and that doesn't make the run fail.
  EXPECT_EQ(
      second.out,
      "These links were not copied to the computer:\n\nBookmark 02: Weather (its file \"Weather.url\" in "
      "\"Links 02\" holds another address, \"http://kept.example/\")\n\nLinks Synchronized.\n");
  EXPECT_EQ(files::ReadFile(Shortcut(2, "Weather")), ShortcutBytes("http://kept.example/"));
}

struct AnswerCase {
  const char* arguments;
  // Whether the run goes on past the question and copies both links.
  bool copies;
};

class CliSyncAnswers : public CliSync, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CliSyncAnswers, TheDuplicateWarningIsAnsweredFromTheCommandLine) {
  WriteDatabase({{1, "News", "http://one.example/"}, {3, "News", "http://three.example/"}});
  const RunResult result = Sync(GetParam().arguments);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // A refusal ends the output right after the question, without the closing line, yet the exit
  // code is 0 as it is after a yes.
  EXPECT_EQ(result.out, GetParam().copies ? kWarning + "Links Synchronized.\n" : kWarning);
  EXPECT_EQ(files::PathExists(Shortcut(1, "News"), ""), GetParam().copies);
  EXPECT_EQ(files::PathExists(Shortcut(3, "News"), ""), GetParam().copies);
}

// The last row gives no option at all, and the run must then act as it does for --no.
INSTANTIATE_TEST_SUITE_P(Answers, CliSyncAnswers,
                         ::testing::Values(AnswerCase{"--yes", true}, AnswerCase{"--no", false},
                                           AnswerCase{"", false}));

TEST_F(CliSync, LinksThatCannotBeCopiedArePrintedBeforeTheEnd) {
  // This title differs from the handheld's only in letter case. The link must count as a clash
  // even on a file system that could hold both names.
  dir.WriteFile("Favorites/Bookmarks/Links 01/News.url", ShortcutBytes("http://pc.example/"));
  WriteDatabase({{1, "news", "http://handheld.example/"}});
  const RunResult result = Sync();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "These links were not copied to the computer:\n\nBookmark 01: news (its file \"news.url\" would "
            "overwrite \"News.url\", the file of the link \"News\")\n\nLinks Synchronized.\n");
  EXPECT_EQ(files::ReadFile(Shortcut(1, "News")), ShortcutBytes("http://pc.example/"));
}

// The pass goes on past a shortcut it cannot write, but a script must learn of it: the run
// fails. (The file's name is a link into a folder that is gone, which stops even root when the
// pass writes through it; the full disk the window meets the same way is made in the pass's own
// tests, through the file helpers' fault seam.)
TEST_F(CliSync, AShortcutThatCannotBeWrittenFailsTheRunAndIsNamed) {
  dir.MakeFolder("Favorites/Bookmarks/Links 04");
  // The folder "gone" is never made, so the link exists by name but nothing can be created through
  // it.
  std::filesystem::create_symlink(dir.Join("gone/Maps.url"), Shortcut(4, "Maps"));
  WriteDatabase({{4, "Maps", "http://maps.example/"}, {4, "Mail", "http://mail.example/"}});
  const RunResult result = Sync();
  EXPECT_EQ(result.exitCode, 1);
  // Only the start of the message is compared, because the system's own reason follows the colon.
  EXPECT_NE(result.out.find("These links could not be written to the computer, so they are not there:\n\n"
                            "Bookmark 04: Maps (the shortcut file could not be written: "),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("Links Synchronized.\n"), std::string::npos);
  EXPECT_EQ(result.err, "linkstow-cli: 1 link could not be written to the computer\n");
  // Mail comes after Maps in the same folder, so its file shows that the pass went on after the
  // failure.
  EXPECT_EQ(files::ReadFile(Shortcut(4, "Mail")), ShortcutBytes("http://mail.example/"));
}

TEST_F(CliSync, AMissingDatabaseIsReportedAndNothingIsCopied) {
  // With --yes given, an unanswered question can't be the reason that nothing is copied.
  const RunResult result = Sync("--yes");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("The Bookmarks database does not exist for this user: Jane"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("nothing to synchronize"), std::string::npos) << result.err;
}

TEST_F(CliSync, AStartUpFailureGoesToStandardErrorWithExitCode1) {
  // Replaces the settings file at the path that Sync passes on. The key line lacks its closing
  // bracket, so reading it fails.
  dir.WriteFile("registry.reg", "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Broken\n");
  const RunResult result = Sync("--yes");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("registry.reg"), std::string::npos) << "names the file: " << result.err;
}

#ifdef LINKSTOW_HAVE_JSON
// The dry run starts up as a run does but makes no folder, writes no companion and no shortcut;
// the real run then copies what it listed, into the files it named, and skips what it listed.
TEST_F(CliSync, ADryRunListsWhatTheRunThenDoesAndWritesNothing) {
  dir.WriteFile("Favorites/Bookmarks/Links 01/News.url", ShortcutBytes("http://pc.example/"));
  dir.WriteFile("Favorites/Bookmarks/Links 05/Rain.url", ShortcutBytes("http://pc-rain.example/"));
  // The six links cover each outcome: "news" clashes by letter case, Rain has a file with another
  // address, the second News repeats a title within its folder, and Weather, the first News and
  // Mail can be copied.
  WriteDatabase({{1, "news", "http://handheld.example/"},
                 {2, "Weather", "http://weather.example/"},
                 {5, "Rain", "http://rain.example/"},
                 {3, "News", "http://one.example/"},
                 {3, "News", "http://two.example/"},
                 {10, "Mail", "http://mail.example/"}});
  // Taken after all the files are planted, so any difference later comes from the dry run.
  const auto before = test_support::FolderSnapshot(dir.Path());

  const RunResult dry = Sync("--dry-run");

  ASSERT_EQ(dry.exitCode, 0) << dry.err;
  EXPECT_EQ(test_support::FolderSnapshot(dir.Path()), before);
  // The question a real run asks first is said on the error stream.
  EXPECT_NE(dry.err.find("Bookmark 03: News"), std::string::npos) << dry.err;
  // The output stream must hold the JSON alone; a stray message there would make the parse throw
  // and the test fail.
  const nlohmann::json plan = nlohmann::json::parse(dry.out);
  EXPECT_EQ(plan, nlohmann::json::parse(R"({"copy": [
      {"title": "Weather", "url": "http://weather.example/", "file": ")" +
                                        Shortcut(2, "Weather") + R"("},
      {"title": "News", "url": "http://one.example/", "file": ")" +
                                        Shortcut(3, "News") + R"("},
      {"title": "Mail", "url": "http://mail.example/", "file": ")" +
                                        Shortcut(10, "Mail") + R"("}],
    "skip": [{"title": "news", "reason":
      "its file \"news.url\" would overwrite \"News.url\", the file of the link \"News\""},
      {"title": "Rain", "reason":
      "its file \"Rain.url\" in \"Links 05\" holds another address, \"http://pc-rain.example/\""}]})"));

  // The repeated title News raises the duplicate question, so this run needs --yes to copy
  // anything.
  const RunResult real = Sync("--yes");
  ASSERT_EQ(real.exitCode, 0) << real.err;
  // The files and addresses come from the plan itself, which ties the real run to what the dry run
  // promised.
  for (const auto& copy : plan.at("copy")) {
    EXPECT_EQ(files::ReadFile(copy.at("file").get<std::string>()),
              ShortcutBytes(copy.at("url").get<std::string>()));
  }
  EXPECT_NE(real.out.find("Bookmark 01: news (its file \"news.url\" would overwrite"), std::string::npos);
  EXPECT_NE(real.out.find("Bookmark 05: Rain (its file \"Rain.url\" in \"Links 05\" holds another address"),
            std::string::npos);
  EXPECT_EQ(files::ReadFile(Shortcut(5, "Rain")), ShortcutBytes("http://pc-rain.example/"));
}
#endif

TEST_F(CliSync, YesAndNoTogetherAreAUsageError) {
  // The empty database is there so that a missing one can't be what stops the run. Exit code 2
  // marks a usage error, where a failed run gives 1.
  WriteDatabase({});
  const RunResult result = Sync("--yes --no");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace linkstow
