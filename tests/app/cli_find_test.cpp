// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli find` and `find-duplicates` on a Favorites folder and a bookmark database made
// here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handheld/pdb_format.h"
#include "platform/files.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
// Defined only where the JSON header is found. The fixture and tests below depend on it, so a
// build without nlohmann/json still compiles this file, with no tests in it.
#define LINKSTOW_HAVE_JSON 1
#endif

namespace linkstow {
namespace {

#ifdef LINKSTOW_HAVE_JSON
using Json = nlohmann::json;
using test_support::Quote;
using test_support::RunCompanion;

void WriteShortcut(const test_support::TempDir& dir, const std::string& relative, const std::string& url) {
  dir.WriteFile(relative, "[InternetShortcut]\r\nURL=" + url + "\r\n");
}

// Each test gets its own Favorites tree. Two shortcuts share one address apart from letter case
// and a final slash, one has an unrelated address, and Nowhere.url has no URL line at all. The
// find and duplicate tests count on exactly this mix, so a shortcut added here can change their
// expected lists.
class CliFind : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so on Windows none of
    // the files below are written.
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
    WriteShortcut(dir, "Favorites/Le Café.url", "http://cafe.example/");
    WriteShortcut(dir, "Favorites/Новости/Café again.url", "HTTP://CAFE.example");
    WriteShortcut(dir, "Favorites/Новости/Heise.url", "https://www.heise.de/");
    dir.WriteFile("Favorites/Nowhere.url", "[InternetShortcut]\r\n");
  }
  test_support::TempDir dir;
};

TEST_F(CliFind, PrintsTheMatchingLinksOfAFavoritesFolderWithTheirFolders) {
  const auto result = RunCompanion(dir, "find CAFE --favorites " + Quote(dir.Join("Favorites")));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Comparing parsed JSON ignores spacing and key order, but the order of the links still counts.
  // The folder list is the path below Favorites, empty for a link at the top.
  EXPECT_EQ(Json::parse(result.out),
            Json::parse(R"([{"title":"Le Café","url":"http://cafe.example/","folder":[]},
                            {"title":"Café again","url":"HTTP://CAFE.example","folder":["Новости"]}])"));
}

TEST_F(CliFind, PrintsTheMatchingLinksOfADatabaseInTheirHandheldFolders) {
  pdb::PdbHeader header;
  header.name = pdb::TextField<pdb::kNameSize>("Bookmarks");
  header.type = pdb::TextField<pdb::kFourCharacterSize>("DATA");
  header.creator = pdb::TextField<pdb::kFourCharacterSize>("BLZR");
  pdb::PageNames names;
  for (std::size_t i = 0; i < pdb::kFolderCount; ++i) names.names[i] = "Folder " + std::to_string(i + 1);
  // The escape ends at E9 because "s" is no hex digit. The expected JSON has the same name in
  // UTF-8, so the test also covers the conversion.
  names.names[2] = "Caf\xE9s";  // Windows-1252 in the file
  // Only Other holds "caf" in its own fields, in the address. Record number 21 must come out under
  // the name at index 2.
  const std::vector<pdb::BookmarkRecord> records{{20, "Corner", "", "http://corner.example/"},
                                                 {21, "Other", "", "http://other.example/cafe"},
                                                 {0, "News", "", "http://news.example/"}};
  const std::string database = dir.Join("Bookmarks.pdb");
  files::WriteFile(database, pdb::BuildDatabase(header, names, records));
  const auto result = RunCompanion(dir, "find caf --database " + Quote(database));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Json::parse(result.out),
            Json::parse(R"([{"title":"Other","url":"http://other.example/cafe","folder":["Cafés"]}])"))
      << "a folder's own name is no match for the links in it";
}

TEST_F(CliFind, ListsSharedAddressesAndShortcutsWithoutOne) {
  const auto result = RunCompanion(dir, "find-duplicates --favorites " + Quote(dir.Join("Favorites")));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json report = Json::parse(result.out);
  // Asserted before element 0 is read, since indexing past the end of a const JSON array is
  // undefined.
  ASSERT_EQ(report["duplicates"].size(), 1U);
  // The shared address is reported in a common form that is neither file's own spelling: lower
  // case and without the final slash.
  EXPECT_EQ(report["duplicates"][0]["url"], "http://cafe.example");
  std::vector<std::string> files;
  for (const Json& shortcut : report["duplicates"][0]["shortcuts"]) files.push_back(shortcut["file"]);
  EXPECT_EQ(files, (std::vector<std::string>{dir.Join("Favorites/Le Café.url"),
                                             dir.Join("Favorites/Новости/Café again.url")}));
  ASSERT_EQ(report["withoutAddress"].size(), 1U);
  EXPECT_EQ(report["withoutAddress"][0]["file"], dir.Join("Favorites/Nowhere.url"));
}

TEST_F(CliFind, WantsExactlyOneSource) {
  // No source and two sources are both usage errors, exit code 2.
  EXPECT_EQ(RunCompanion(dir, "find cafe").exitCode, 2);
  EXPECT_EQ(RunCompanion(dir, "find cafe --favorites a --database b").exitCode, 2);
}
#endif

}  // namespace
}  // namespace linkstow
