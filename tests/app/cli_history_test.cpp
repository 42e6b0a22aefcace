// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli history` and `restore`, and the versions the commands that write a database keep,
// run as the user runs them. The companion keeps its versions in the test process's own data
// folder, which it inherits.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "handheld/database_fixtures.h"
#include "platform/files.h"
#include "support/folder_snapshot.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::CliResult;
using test_support::Quote;
using ::testing::HasSubstr;
using Json = nlohmann::json;

class CliHistory : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
  }

  [[nodiscard]] CliResult Run(const std::string& arguments) const {
    return test_support::RunCompanion(dir, arguments + " --registry " + Quote(registry));
  }

  [[nodiscard]] Json History() const {
    const CliResult result = Run("history --database " + Quote(db));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return Json::parse(result.out);
  }

  test_support::TempDir dir;
  std::string registry = dir.WriteFile("registry.reg", "Windows Registry Editor Version 5.00\n");
  std::string db =
      dir.WriteFile("Bookmarks.PDB", test_support::SampleDatabase({Bookmark(0, "One", "http://one/")}));
};

TEST_F(CliHistory, ListsTheVersionsEachWriteKeptNewestFirst) {
  EXPECT_EQ(History(), Json::array());
  const std::string first = files::ReadFile(db);
  for (const char* title : {"Two", "Three"}) {
    ASSERT_EQ(Run("import-html " +
                  Quote(dir.WriteFile(std::string(title) + ".html",
                                      std::string("<DL><DT><A HREF=\"http://x/\">") + title + "</A></DL>")) +
                  " --database " + Quote(db) + " --into 2")
                  .exitCode,
              0);
  }

  const Json versions = History();
  ASSERT_EQ(versions.size(), 2U);
  // The newest is the database the second import replaced, with the first import's link.
  EXPECT_EQ(versions[0].at("links"), 2);
  EXPECT_EQ(versions[1].at("links"), 1);
  for (const Json& version : versions) {
    EXPECT_THAT(version.at("id").get<std::string>(),
                ::testing::MatchesRegex("[0-9]{8}T[0-9]{6}\\.[0-9]{3}Z(-[0-9]+)?"));
    EXPECT_THAT(version.at("time").get<std::string>(),
                ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}Z"));
  }
  EXPECT_GE(versions[0].at("time").get<std::string>(), versions[1].at("time").get<std::string>());

  // The oldest is the first database, byte for byte: restored, it is back, and undoing that
  // brings the imported one back.
  const std::string imported = files::ReadFile(db);
  const CliResult restored =
      Run("restore " + versions[1].at("id").get<std::string>() + " --database " + Quote(db));
  ASSERT_EQ(restored.exitCode, 0) << restored.err;
  EXPECT_THAT(restored.out, HasSubstr("HotSync your device"));
  EXPECT_EQ(files::ReadFile(db), first);
  const Json after = History();
  ASSERT_EQ(after.size(), 3U);
  EXPECT_EQ(after[0].at("links"), 3);
  ASSERT_EQ(Run("restore " + after[0].at("id").get<std::string>() + " --database " + Quote(db)).exitCode, 0);
  EXPECT_EQ(files::ReadFile(db), imported);
}

TEST_F(CliHistory, AnUnknownVersionFailsAndWritesNothing) {
  ASSERT_EQ(Run("rewrite " + Quote(db)).exitCode, 0);
  const auto before = test_support::FolderSnapshot(dir.Path());
  const CliResult result = Run("restore 20000101T000000.000Z --database " + Quote(db));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr("There is no kept version \"20000101T000000.000Z\""));
  EXPECT_EQ(test_support::FolderSnapshot(dir.Path()), before);
  EXPECT_EQ(History().size(), 1U);
}

TEST_F(CliHistory, NoVersionsInTheSettingsKeepsNone) {
  files::WriteFile(
      registry,
      "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n"
      "\"LSW-HistoryVersions\"=dword:00000000\n");
  ASSERT_EQ(Run("rewrite " + Quote(db)).exitCode, 0);
  EXPECT_EQ(History(), Json::array());
}

// `update` keeps a version of the backup's database, which `history` finds through the same
// layout options.
TEST_F(CliHistory, UpdateKeepsAVersionThatTheLayoutOptionsFind) {
  const std::string folder = dir.MakeFolder("backup");
  dir.WriteFile("backup/Bookmarks.pdb", files::ReadFile(db));
  ASSERT_EQ(Run("update --backup-folder " + Quote(folder)).exitCode, 0);
  const CliResult history = Run("history --backup-folder " + Quote(folder));
  ASSERT_EQ(history.exitCode, 0) << history.err;
  const Json versions = Json::parse(history.out);
  ASSERT_EQ(versions.size(), 1U);
  EXPECT_EQ(versions[0].at("links"), 1);
  // Nothing strays into the folder pilot-xfer syncs.
  EXPECT_EQ(test_support::FolderSnapshot(folder).size(), 1U);
}

TEST_F(CliHistory, DatabaseAndLayoutOptionsTogetherAreAUsageError) {
  const CliResult result = Run("history --database " + Quote(db) + " --backup-folder " + Quote(dir.Path()));
  EXPECT_EQ(result.exitCode, 2);
}

}  // namespace
}  // namespace linkstow

#endif
