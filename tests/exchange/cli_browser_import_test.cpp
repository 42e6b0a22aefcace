// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built linkstow-cli import-browser on browser stores made by the tests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exchange/firefox_places.h"
#include "handheld/database_fixtures.h"
#include "handheld/loader.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#ifdef LINKSTOW_FIREFOX_BOOKMARKS
#include "exchange/places_fixture.h"
#endif

namespace linkstow {
namespace {

using test_support::Quote;
using test_support::RunCompanion;
using ::testing::HasSubstr;
using Json = nlohmann::json;

// Runs the companion's import-browser command as a separate process on stores built in a temporary
// folder, then checks its exit code, output and error text. A test composes the options as one
// string and hands it to the fixture's Run; on success the output is parsed as JSON. Exit code 0
// means the work was done, 1 that a store could not be read, 2 that the options do not go
// together. This store holds one good link and one javascript: link inside a folder, so a run over
// it has both something to keep and something to skip.
constexpr const char* kBookmarks = R"json({
   "checksum": "0123456789abcdef0123456789abcdef",
   "roots": {
      "bookmark_bar": {
         "children": [ {
            "date_added": "13253932800000000", "guid": "a1", "id": "5",
            "name": "\u003Cb>News & \"Weather\"\u003C/b>", "type": "url", "url": "https://news.example/?a=1&b=2"
         }, {
            "children": [ {
               "date_added": "0", "guid": "a3", "id": "7", "name": "Bookmarklet", "type": "url",
               "url": "javascript:alert(document.cookie)"
            } ],
            "date_added": "13253932800000000", "guid": "a2", "id": "6", "name": "Tools", "type": "folder"
         } ],
         "date_added": "0", "guid": "0bc5d13f-2cba-5d74-951f-3f233fe6c908", "id": "1",
         "name": "Bookmarks bar", "type": "folder"
      },
      "other": { "children": [ ], "id": "2", "name": "Other bookmarks", "type": "folder" },
      "synced": { "children": [ ], "id": "3", "name": "Mobile bookmarks", "type": "folder" }
   },
   "version": 1
})json";

// Gives each test its own temporary folder with a Chromium store already in it, so that no test
// sees what another has written.
class CliBrowserImport : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // Skipping in SetUp also keeps the test body from running, so no test needs a check of its
    // own.
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
  }

  // The arguments reach the companion as one command line, so a path put into them has to go
  // through Quote first.
  [[nodiscard]] test_support::CliResult Run(const std::string& arguments) const {
    return RunCompanion(dir, "import-browser " + arguments);
  }

  // Members are initialised in the order they are declared, and the next one calls dir.WriteFile,
  // so dir has to stay first.
  test_support::TempDir dir;
  // The folder name google-chrome matters: the dump test expects the title "Google Chrome", which
  // stands nowhere in the store's text.
  std::string bookmarks = dir.WriteFile("google-chrome/Default/Bookmarks", kBookmarks);
};

// The dump is a flat array in which "parent" is an index into that same array: the link and Tools
// both give 1, the place of "Bookmarks bar", and entry 0 gives itself.
TEST_F(CliBrowserImport, DumpPrintsTheChromiumCollectionAndWhatWasSkipped) {
  const auto result = Run("--chromium " + Quote(bookmarks) + " --dump");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json json = Json::parse(result.out);
  const Json& entries = json.at("entries");
  // This has to stop the test on a wrong size, because indexing a const JSON array past its end is
  // undefined.
  ASSERT_EQ(entries.size(), 6U);
  EXPECT_EQ(entries[0], (Json{{"kind", "folder"}, {"parent", 0}, {"title", "Google Chrome"}, {"added", 0}}));
  EXPECT_EQ(entries[1].at("title"), "Bookmarks bar");
  EXPECT_EQ(entries[2], (Json{{"kind", "link"},
                              {"parent", 1},
                              {"title", "<b>News & \"Weather\"</b>"},
                              {"url", "https://news.example/?a=1&b=2"},
                              {"added", 1609459200}}));
  // Tools is kept as a folder although the only link in it is skipped.
  EXPECT_EQ(entries[3].at("title"), "Tools");
  EXPECT_EQ(entries[3].at("parent"), 1);
  EXPECT_EQ(entries[4].at("title"), "Other bookmarks");
  ASSERT_EQ(json.at("skipped").size(), 1U);
  EXPECT_EQ(json.at("skipped")[0].at("title"), "Bookmarklet");
  EXPECT_EQ(json.at("skipped")[0].at("url"), "javascript:alert(document.cookie)");
  EXPECT_THAT(json.at("skipped")[0].at("reason").get<std::string>(), HasSubstr("javascript:"));
}

#ifndef _WIN32  // the companion finds the profiles through $HOME
TEST_F(CliBrowserImport, ListPrintsTheProfilesOfTheHomeFolder) {
  const std::string home = dir.MakeFolder("home");
  dir.WriteFile("home/.config/chromium/Default/Bookmarks", kBookmarks);
  // This file holds the display name for the folder "Default", which the list is expected to show
  // in place of the folder's own name.
  dir.WriteFile("home/.config/chromium/Local State",
                R"({"profile":{"info_cache":{"Default":{"name":"Jane"}}}})");
  // HOME leads the companion to the test's profile and away from those of whoever runs the tests.
  // An empty XDG_CONFIG_HOME counts as unset, so .config below HOME is used.
  const std::vector<std::pair<const char*, std::string>> environment = {{"HOME", home},
                                                                        {"XDG_CONFIG_HOME", ""}};
  // An empty optional records that a variable was not set, which is not the same as one set to an
  // empty text; the two are restored in different ways.
  std::vector<std::optional<std::string>> saved;
  for (const auto& [name, value] : environment) {
    const char* before = std::getenv(name);
    // The value is copied before setenv runs, because the pointer from getenv may not outlive a
    // change to the environment.
    saved.push_back(before != nullptr ? std::optional<std::string>(before) : std::nullopt);
    ::setenv(name, value.c_str(), 1);
  }
  const auto result = Run("--list");
  // The environment is put back before the first ASSERT: a failed one returns at once and would
  // leave later tests in this process with the changed HOME.
  for (std::size_t i = 0; i < environment.size(); ++i) {
    if (saved[i]) {
      ::setenv(environment[i].first, saved[i]->c_str(), 1);
    } else {
      ::unsetenv(environment[i].first);
    }
  }
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Both sides are parsed before they are compared, so neither spacing nor the order of the keys
  // matters.
  EXPECT_EQ(
      Json::parse(result.out), Json::parse(R"([{"kind": "chromium", "browser": "Chromium", "name": "Jane",
      "path": ")" + home + R"(/.config/chromium/Default/Bookmarks", "default": true}])"));
}
#endif

#ifdef LINKSTOW_FIREFOX_BOOKMARKS
TEST_F(CliBrowserImport, DumpPrintsTheFirefoxCollection) {
  const std::string profile = dir.MakeFolder("firefox/p.default-release");
  {
    // The inner block ends the fixture's life, and with it its use of places.sqlite, before the
    // companion opens the file.
    test_support::PlacesFixture db(profile + "/places.sqlite");
    db.Link(test_support::PlacesFixture::kToolbar, "Debian", "https://www.debian.org/");
    db.Separator(test_support::PlacesFixture::kToolbar);
  }
  const auto result = Run("--firefox " + Quote(profile) + " --dump");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json json = Json::parse(result.out);
  // The separator is not among the six entries; it turns up under "skipped" instead.
  ASSERT_EQ(json.at("entries").size(), 6U);
  EXPECT_EQ(json.at("entries")[0].at("title"), "Firefox");
  EXPECT_EQ(json.at("entries")[2].at("title"), "Bookmarks Toolbar");
  EXPECT_EQ(json.at("entries")[3].at("url"), "https://www.debian.org/");
  // Parent 2 is the entry "Bookmarks Toolbar" checked above, so the link is still under the folder
  // it was added to.
  EXPECT_EQ(json.at("entries")[3].at("parent"), 2);
  ASSERT_EQ(json.at("skipped").size(), 1U);
  EXPECT_THAT(json.at("skipped")[0].at("reason").get<std::string>(), HasSubstr("separator"));
}
#endif

// Each row pairs a command line with a text that the error output has to contain, mostly the
// option at fault.
TEST_F(CliBrowserImport, ChoicesThatDoNotGoTogetherAreUsageErrors) {
  const std::string source = "--chromium " + Quote(bookmarks);
  // The rows cover a missing or doubled source, --list mixed with other work, no destination or
  // two, and options given without their partner. For --into, 0 and 11 are the values just outside
  // the accepted range.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--dump", "--firefox"},
      {source + " --firefox " + Quote(dir.Path()) + " --dump", "--firefox"},
      {"--list --dump", "--list"},
      {"--list --favorites " + Quote(dir.Path()), "--list"},
      {source, "exactly one of"},
      {source + " --dump --favorites " + Quote(dir.Path()), "exactly one of"},
      {source + " --folder Imported --dump", "--folder"},
      {source + " --database x.pdb", "--into"},
      {source + " --into 3", "--database"},
      {source + " --database x.pdb --into 0", "--into"},
      {source + " --database x.pdb --into 11", "--into"},
      {source + " --favorites " + Quote(dir.Path()) + " --database x.pdb --into 1", "--"},
  };
  for (const auto& [arguments, named] : cases) {
    SCOPED_TRACE(arguments);
    const auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr(named));
    // Standard output stays empty on an error, so a caller that parses it never gets half a
    // report.
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(CliBrowserImport, AStoreThatCannotBeReadFailsNamingItAndNothingIsImported) {
  // The text breaks off after a colon, so the file exists and can be opened but is not valid JSON.
  const std::string damaged = dir.WriteFile("chromium/Default/Bookmarks", "{\"roots\": {\"bookmark_bar\": ");
  const std::string favorites = dir.MakeFolder("Favorites");
  // The second text is the path the error has to name. For Firefox the option takes a folder, yet
  // the error names the places.sqlite expected inside it; x.pdb is missing as well, but the store
  // is what gets reported.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--chromium " + Quote(dir.Join("missing/Bookmarks")) + " --dump", dir.Join("missing/Bookmarks")},
      {"--chromium " + Quote(damaged) + " --dump", damaged},
      {"--chromium " + Quote(damaged) + " --favorites " + Quote(favorites), damaged},
      {"--firefox " + Quote(dir.Path()) + " --database x.pdb --into 1", dir.Join("places.sqlite")},
  };
  for (const auto& [arguments, named] : cases) {
    SCOPED_TRACE(arguments);
    const auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("\"" + named + "\""));
    EXPECT_EQ(result.out, "");
  }
  // A store that fails to parse must not leave an empty import folder behind, so reading comes
  // before anything is made.
  EXPECT_TRUE(std::filesystem::is_empty(favorites));
  EXPECT_FALSE(std::filesystem::exists(dir.Join("x.pdb")));
}

// What was read goes into a new folder of Favorites, one shortcut file per link; the unsafe
// bookmarklet is listed as skipped and written nowhere.
TEST_F(CliBrowserImport, ImportsIntoANewFavoritesFolder) {
  const std::string favorites = dir.MakeFolder("Favorites");
  const auto result =
      Run("--chromium " + Quote(bookmarks) + " --favorites " + Quote(favorites) + " --folder Chrome");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json json = Json::parse(result.out);
  // Only links are counted; the folders made around them are not.
  EXPECT_EQ(json.at("imported"), 1);
  ASSERT_EQ(json.at("skipped").size(), 1U);
  EXPECT_EQ(json.at("skipped")[0].at("url"), "javascript:alert(document.cookie)");
  const std::string folder = JoinPath(favorites, "Chrome");
  ASSERT_TRUE(files::IsFolder(folder));
  // Without this flag the test would pass when no shortcut was written at all, as the loop would
  // then check nothing.
  bool found = false;
  // The search goes through all levels because the link lies below folders taken from the store,
  // whose layout this test leaves open.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".url") {
      found = true;
      EXPECT_THAT(files::ReadFile(entry.path().string()), HasSubstr("URL=https://news.example/?a=1&b=2"));
    }
  }
  EXPECT_TRUE(found);
}

// Into handheld folder 3 of a database, written back as "Update Bookmarks" writes it.
TEST_F(CliBrowserImport, ImportsIntoAHandheldFolderAndWritesTheDatabase) {
  const std::string db = dir.WriteFile("Bookmarks.PDB", test_support::SampleDatabase());
  const auto result = Run("--chromium " + Quote(bookmarks) + " --database " + Quote(db) + " --into 3");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Json::parse(result.out).at("imported"), 1);
  const pdb::Database written = ReadDatabaseFile(db);
  // One record means that the javascript: link did not reach the database either.
  ASSERT_EQ(written.records.size(), 1U);
  // A record stores a slot, not a folder, so the folder number has to be worked out from it.
  EXPECT_EQ(pdb::FolderOfSlot(written.records[0].slot), 3);
  EXPECT_EQ(written.records[0].url, "https://news.example/?a=1&b=2");
}

}  // namespace
}  // namespace linkstow
