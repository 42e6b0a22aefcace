// SPDX-License-Identifier: GPL-3.0-or-later
// The console companion's export-html and import-html, run as the user runs them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exchange/bookmark_html_reader.h"
#include "exchange/collection_outline.h"
#include "favorites/shortcut_file.h"
#include "handheld/database_fixtures.h"
#include "handheld/loader.h"
#include "platform/files.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
// The tests that parse the companion's JSON report are built only where this header is found; the
// others need no JSON library and are built regardless.
#define LINKSTOW_HAVE_JSON 1
#endif

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::CliResult;
using test_support::Outline;
using test_support::Quote;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs export-html and import-html in a separate process and checks what they leave behind.
// Exported HTML is read back with ReadBookmarkHtml and compared as outline lines, while imports
// are judged by the JSON report and by the shortcuts or database records they wrote. This sample
// has two links an import accepts and a javascript: link it has to refuse, on two levels, with
// "&amp;" in a title and an address and a description after a DD tag.
constexpr const char* kFile =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
    "<DL><p>\n"
    "  <DT><A HREF=\"http://alpha.example/\">Alpha</A>\n"
    "  <DT><H3>News</H3>\n"
    "  <DL><p>\n"
    "    <DT><A HREF=\"http://daily.example/?a=1&amp;b=2\">Daily &amp; more</A>\n"
    "    <DD>Every day\n"
    "    <DT><A HREF=\"javascript:alert(1)\">Script</A>\n"
    "  </DL><p>\n"
    "</DL>\n";

// Each test starts with an empty temporary folder and writes its own input there.
class CliHtml : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // A skip in SetUp also keeps the test body from running.
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
  }

  // The caller includes the subcommand, since both export-html and import-html go through here.
  CliResult Run(const std::string& arguments) const { return test_support::RunCompanion(dir, arguments); }

  test_support::TempDir dir;
};

TEST_F(CliHtml, ExportsTheHandheldTreeOfADatabase) {
  // Slots 0 and 11 fall in the first and second handheld folders. \xE9 is an accented e in the
  // database's one-byte encoding, and "<&>" has to be escaped to survive in HTML.
  const std::string db = dir.WriteFile(
      "Bookmarks.PDB", test_support::SampleDatabase({Bookmark(0, "First", "http://first/", "note"),
                                                     Bookmark(11, "Caf\xE9 <&>", "http://second/?a&b", "")}));
  const CliResult result = Run("export-html --database " + Quote(db));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("<!DOCTYPE NETSCAPE-Bookmark-file-1>"));
  // Reading the output back tests the escaping as a round trip instead of tying the test to the
  // exact markup.
  const exchange::HtmlBookmarks read = exchange::ReadBookmarkHtml(result.out);
  const std::vector<std::string> outline = Outline(read.collection);
  ASSERT_EQ(outline.size(), 12U);  // ten folders and two links
  EXPECT_EQ(outline[1], "  L First | http://first/ | 0 | note");
  EXPECT_EQ(outline[3], "  L Caf\xC3\xA9 <&> | http://second/?a&b | 0 | ");
}

TEST_F(CliHtml, ExportsAFavoritesFolderToAFile) {
  const std::string favorites = dir.MakeFolder("Favorites");
  WriteShortcut(dir.MakeFolder("Favorites/News"), "Daily", "http://daily.example/");
  const std::string out = dir.Join("out.html");
  // With -o the HTML goes to the file, which leaves standard output free for the JSON report
  // checked below.
  const CliResult result = Run("export-html --favorites " + Quote(favorites) + " -o " + Quote(out));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // News stands at the top level: the Favorites folder itself does not become an entry.
  EXPECT_THAT(Outline(exchange::ReadBookmarkHtml(files::ReadFile(out)).collection),
              ElementsAre("F News", "  L Daily | http://daily.example/ | 0 | "));
#ifdef LINKSTOW_HAVE_JSON
  // The count is of links, so the News folder is not in it.
  EXPECT_EQ(nlohmann::json::parse(result.out).at("exported"), 1);
#endif
}

#ifdef LINKSTOW_HAVE_JSON
TEST_F(CliHtml, ImportsIntoANewFavoritesFolderAndReportsWhatWasLeftOut) {
  const std::string file = dir.WriteFile("bookmarks.html", kFile);
  const std::string favorites = dir.MakeFolder("Favorites");
  const CliResult result =
      Run("import-html " + Quote(file) + " --favorites " + Quote(favorites) + " --folder Firefox");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json report = nlohmann::json::parse(result.out);
  // Alpha and Daily are imported; Script is the one reported as skipped, with its title, address
  // and reason.
  EXPECT_EQ(report.at("imported"), 2);
  ASSERT_EQ(report.at("skipped").size(), 1U);
  EXPECT_EQ(report.at("skipped")[0].at("title"), "Script");
  EXPECT_EQ(report.at("skipped")[0].at("url"), "javascript:alert(1)");
  EXPECT_THAT(report.at("skipped")[0].at("reason").get<std::string>(), HasSubstr("javascript:"));
  // "&amp;" was decoded in both places: the file is named "Daily & more.url" and the address holds
  // a bare "&". News from the HTML has become a subfolder.
  EXPECT_EQ(ReadShortcutUrl(dir.Join("Favorites/Firefox/News/Daily & more.url")),
            "http://daily.example/?a=1&b=2");
  EXPECT_EQ(ReadShortcutUrl(dir.Join("Favorites/Firefox/Alpha.url")), "http://alpha.example/");
}

TEST_F(CliHtml, TheDefaultFolderNamesTheFileAndTheDate) {
  const std::string file = dir.WriteFile("bookmarks.html", kFile);
  const std::string favorites = dir.MakeFolder("Favorites");
  const CliResult result = Run("import-html " + Quote(file) + " --favorites " + Quote(favorites));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string folder = nlohmann::json::parse(result.out).at("folder");
  EXPECT_THAT(folder, ::testing::MatchesRegex(".*/bookmarks\\.html [0-9]{4}-[0-9]{2}-[0-9]{2}"));
  EXPECT_TRUE(files::IsFolder(folder));
}

// Written back as "Update Bookmarks" writes it: the other folders as they were, the links in
// folder 3, and what the handheld cannot hold listed.
TEST_F(CliHtml, ImportsIntoAHandheldFolderAndWritesTheDatabase) {
  const std::string file = dir.WriteFile("bookmarks.html", kFile);
  const std::string db =
      dir.WriteFile("Bookmarks.PDB", test_support::SampleDatabase({Bookmark(0, "Kept", "http://kept/", "")}));
  const CliResult result = Run("import-html " + Quote(file) + " --database " + Quote(db) + " --into 3");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json report = nlohmann::json::parse(result.out);
  EXPECT_EQ(report.at("imported"), 2);
  EXPECT_EQ(report.at("skipped").size(), 1U);
  // Notes are listed apart from skipped links: both links were imported, and still there is
  // something to report.
  EXPECT_EQ(report.at("notes").size(), 1U);

  const pdb::Database written = ReadDatabaseFile(db);
  // The record that was there and the two imported links; the size is asserted because the lines
  // below index up to 2.
  ASSERT_EQ(written.records.size(), 3U);
  // The existing record keeps its place ahead of the imported ones.
  EXPECT_EQ(written.records[0].title, "Kept");
  EXPECT_EQ(pdb::FolderOfSlot(written.records[1].slot), 3);
  EXPECT_EQ(written.records[1].title, "Alpha");
  EXPECT_EQ(written.records[2].title, "Daily & more");
  EXPECT_EQ(written.records[2].url, "http://daily.example/?a=1&b=2");
  // The DD text becomes the record's extra text, without the line break and indent that follow it
  // in the HTML.
  EXPECT_EQ(written.records[2].extraText, "Every day");
}
#endif

// A wrong command line has to give exit code 2 and no output, even though the files it names are
// all there and readable.
TEST_F(CliHtml, WrongCommandLinesAreUsageErrors) {
  const std::string file = dir.WriteFile("bookmarks.html", kFile);
  const std::string db = dir.WriteFile("Bookmarks.PDB", test_support::SampleDatabase());
  const std::string favorites = dir.MakeFolder("Favorites");
  // The list needs std::string around the bare "export-html": the other rows are std::string
  // already, and a list of mixed types would not compile here. The --into values 0 and 11 lie just
  // outside the accepted range.
  for (const std::string& arguments : {
           "import-html " + Quote(file),
           "import-html " + Quote(file) + " --favorites " + Quote(favorites) + " --database " + Quote(db),
           "import-html " + Quote(file) + " --database " + Quote(db),
           "import-html " + Quote(file) + " --database " + Quote(db) + " --into 11",
           "import-html " + Quote(file) + " --database " + Quote(db) + " --into 0",
           "import-html " + Quote(file) + " --favorites " + Quote(favorites) + " --into 2",
           std::string("export-html"),
           "export-html --favorites " + Quote(favorites) + " --database " + Quote(db),
       }) {
    const CliResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments << "\n" << result.err;
    EXPECT_THAT(result.out, IsEmpty()) << arguments;
  }
  // After all the failed runs the input still reads as before. The three lines are Alpha, News and
  // Daily, as the reader keeps Script out of the collection.
  EXPECT_THAT(Outline(exchange::ReadBookmarkHtml(files::ReadFile(file)).collection).size(), 3U);
}

TEST_F(CliHtml, AFileThatCannotBeReadFailsAndChangesNothing) {
  const std::string db = dir.WriteFile("Bookmarks.PDB", test_support::SampleDatabase());
  // The whole content is kept for comparison, so any change to the database shows, not only a
  // changed record.
  const std::string before = files::ReadFile(db);
  const CliResult result =
      Run("import-html " + Quote(dir.Join("missing.html")) + " --database " + Quote(db) + " --into 1");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr("missing.html"));
  EXPECT_EQ(files::ReadFile(db), before);

  // The reverse case: the HTML file is fine and the database is missing. Nothing is printed as a
  // report for an import that could not be saved.
  const CliResult noDatabase = Run("import-html " + Quote(dir.WriteFile("b.html", kFile)) + " --database " +
                                   Quote(dir.Join("none.PDB")) + " --into 1");
  EXPECT_EQ(noDatabase.exitCode, 1);
  EXPECT_THAT(noDatabase.out, IsEmpty());
}

}  // namespace
}  // namespace linkstow
