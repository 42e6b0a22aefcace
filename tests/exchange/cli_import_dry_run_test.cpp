// SPDX-License-Identifier: GPL-3.0-or-later
// `--dry-run` on import-html and import-browser: the report the import would print, and nothing
// written anywhere (no folder, no shortcut, no database, no companion, no version kept).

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
using test_support::FolderSnapshot;
using test_support::Quote;
using Json = nlohmann::json;

// Runs the same import twice on one temporary folder, first with --dry-run and then for real, and
// requires equal JSON reports. Snapshots of the folder and of the data home, taken before and
// after, show that the dry run wrote nothing. The order cannot be turned round, because the real
// import changes the folder that the dry run would look at. This sample and the Chromium one below
// each include a javascript: link, so the reports also have something skipped to agree on.
constexpr const char* kHtml =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
    "  <DT><A HREF=\"http://alpha.example/\">Alpha</A>\n"
    "  <DT><H3>News</H3>\n  <DL><p>\n"
    "    <DT><A HREF=\"http://daily.example/\">Daily</A>\n"
    "    <DT><A HREF=\"javascript:alert(1)\">Script</A>\n"
    "  </DL><p>\n</DL>\n";

// A store cut down to what the import needs: no checksum, ids or dates, and only two of the root
// folders.
constexpr const char* kChromium = R"json({"roots": {
  "bookmark_bar": {"type": "folder", "name": "Bookmarks bar", "children": [
    {"type": "url", "name": "News", "url": "https://news.example/"},
    {"type": "url", "name": "Bookmarklet", "url": "javascript:alert(1)"}]},
  "other": {"type": "folder", "name": "Other bookmarks", "children": []}}, "version": 1})json";

// One import to try both ways; the test adds the quoted paths and the destination to the command.
struct DryRunCase {
  const char* name;
  const char* command;  // with SOURCE standing for the file read
  bool intoDatabase;    // else into a Favorites folder
};

TEST(CliImportDryRun, PrintsTheRealImportsReportAndWritesNothing) {
#ifdef _WIN32
  GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
  const std::vector<DryRunCase> cases = {
      {"import-html into Favorites", "import-html SOURCE --folder Imported", false},
      {"import-html into a database", "import-html SOURCE --into 4", true},
      {"import-browser into Favorites", "import-browser --chromium SOURCE --folder Imported", false},
      {"import-browser into a database", "import-browser --chromium SOURCE --into 4", true},
  };
  for (const DryRunCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so the files written by one real import cannot affect the next
    // case's names or snapshots.
    test_support::TempDir dir;
    // The registry file lies inside dir, so a dry run that wrote to it would change the snapshot.
    const std::string registry = dir.WriteFile("registry.reg", "Windows Registry Editor Version 5.00\n");
    const bool browser = std::string(c.command).starts_with("import-browser");
    const std::string source =
        dir.WriteFile(browser ? "Bookmarks" : "bookmarks.html", browser ? kChromium : kHtml);
    std::string arguments = c.command;
    // 6 is the length of "SOURCE". Each command has to contain that word, or find returns npos and
    // replace throws.
    arguments.replace(arguments.find("SOURCE"), 6, Quote(source));
    arguments += " --registry " + Quote(registry);
    if (c.intoDatabase) {
      const std::string db =
          dir.WriteFile("Bookmarks.PDB", test_support::SampleDatabase({Bookmark(0, "Kept", "http://kept/")}));
      arguments += " --database " + Quote(db);
    } else {
      arguments += " --favorites " + Quote(dir.MakeFolder("Favorites"));
    }
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const std::string dataHome = std::getenv("XDG_DATA_HOME") != nullptr ? std::getenv("XDG_DATA_HOME") : "";
    // The snapshots come after all input files are written; taken sooner, they would differ by the
    // test's own files.
    const auto before = FolderSnapshot(dir.Path());
    const auto dataBefore = FolderSnapshot(dataHome);

    const test_support::CliResult dry = test_support::RunCompanion(dir, arguments + " --dry-run");

    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(FolderSnapshot(dir.Path()), before);
    EXPECT_EQ(FolderSnapshot(dataHome), dataBefore);

    const test_support::CliResult real = test_support::RunCompanion(dir, arguments);
    ASSERT_EQ(real.exitCode, 0) << real.err;
    // This also shows that the dry run did not take the name: had it made "Imported", the real
    // import would have had to choose another.
    EXPECT_EQ(Json::parse(dry.out), Json::parse(real.out));
    // Two reports of nothing would be equal as well, so at least one link has to have gone in.
    EXPECT_GE(Json::parse(real.out).at("imported").get<int>(), 1);
    // Shows that the snapshot does notice an import, without which the equal snapshots above would
    // prove little.
    EXPECT_NE(FolderSnapshot(dir.Path()), before) << "the real import writes";
  }
}

}  // namespace
}  // namespace linkstow

#endif
