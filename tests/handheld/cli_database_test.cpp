// SPDX-License-Identifier: GPL-3.0-or-later
// The console companion's database commands, run as the user runs them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/cli/console_seams.h"
#include "handheld/database_fixtures.h"
#include "handheld/report.h"
#include "platform/files.h"
#include "support/hotsync_hand_off.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
// Set only where the JSON header is found. Without it the two dump tests that parse the output are
// compiled out, and the rest still run.
#define LINKSTOW_HAVE_JSON 1
#endif

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::CliResult;
using test_support::Quote;
using test_support::SampleDatabase;
using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test gets a temporary folder of its own, so the files one test writes or rewrites never
// reach another.
class CliDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // A skip raised in SetUp keeps the test's body from running at all.
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
  }

  // The arguments are one command-line string, so a path has to go through Quote first; one test's
  // file name holds a space.
  CliResult Run(const std::string& arguments) const { return test_support::RunCompanion(dir, arguments); }

  test_support::TempDir dir;
};

#ifdef LINKSTOW_HAVE_JSON
TEST_F(CliDatabase, DumpPrintsHeaderEntriesFoldersAndLinks) {
  pdb::PageNames names = test_support::SampleFolderNames();
  // The database holds single bytes and the dump prints Unicode. 0xE9 must come out as U+00E9, and
  // 0x80 in the title below as U+20AC, which holds for Windows-1252 but not for Latin-1.
  names.names[1] = "Caf\xE9";
  const std::string db =
      pdb::BuildDatabase(test_support::SampleHeader(), names,
                         {Bookmark(32, "News \x80", "http://n", "x"), Bookmark(9, "b", "http://b")});
  const std::string file = dir.WriteFile("Bookmarks.PDB", db);
  const CliResult result = Run("dump " + Quote(file));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json json = nlohmann::json::parse(result.out);

  const nlohmann::json& header = json.at("header");
  EXPECT_EQ(header.at("name"), "Blazer Bookmarks");
  EXPECT_EQ(header.at("attributes"), 8);
  EXPECT_EQ(header.at("version"), 3);
  EXPECT_EQ(header.at("creationDate"), 0xB9E5A0C1U);
  EXPECT_EQ(header.at("modificationDate"), 0xBA0B1F02U);
  EXPECT_EQ(header.at("lastBackupDate"), 0xBA0B2003U);
  EXPECT_EQ(header.at("modificationNumber"), 5);
  // SampleHeader leaves this at 0 and the builder works it out: 78 header bytes, two record
  // entries of 8 and a gap of 2 make 96.
  EXPECT_EQ(header.at("appInfoOffset"), 96);
  EXPECT_EQ(header.at("sortInfoOffset"), 0);
  EXPECT_EQ(header.at("type"), "DATA");
  EXPECT_EQ(header.at("creator"), "BLZ5");
  EXPECT_EQ(header.at("uniqueIdSeed"), 0x00F04200);
  EXPECT_EQ(header.at("nextRecordList"), 0);
  EXPECT_EQ(header.at("records"), 2);

  ASSERT_EQ(json.at("entries").size(), 2U);
  // The offset is read back from the built file, so the check doesn't depend on how long the
  // records before it are.
  EXPECT_EQ(json.at("entries")[1],
            nlohmann::json::parse(R"({"offset": )" +
                                  std::to_string(test_support::U32At(db, test_support::EntryAt(1))) +
                                  R"(, "attributes": 64, "uniqueId": [66, 240, 1]})"));
  EXPECT_EQ(json.at("folders")[1], "Caf\u00E9");
  EXPECT_EQ(json.at("folders").size(), 10U);
  EXPECT_EQ(json.at("links"), nlohmann::json::parse(R"([
      {"folder": 4, "slot": 32, "title": "News \u20AC", "extra": "x", "url": "http://n"},
      {"folder": 1, "slot": 9, "title": "b", "extra": "", "url": "http://b"}])"));
}
#endif

#ifdef LINKSTOW_HAVE_JSON
// The dump is printed piece by piece, and reads as the pretty form of the whole, byte for byte:
// with records, and with none (empty arrays stay on their line).
TEST_F(CliDatabase, DumpIsThePrettyFormOfTheWholeByteForByte) {
  // No records first, then texts that JSON must escape, a non-ASCII byte, empty fields and 99, the
  // highest valid slot.
  for (const auto& records :
       {std::vector<pdb::BookmarkRecord>{},
        std::vector<pdb::BookmarkRecord>{Bookmark(3, "A \"quoted\"\ttitle\x80", "http://a", "x\ny"),
                                         Bookmark(99, "", "", "")}}) {
    const std::string file = dir.WriteFile("Bookmarks.PDB", SampleDatabase(records));
    const CliResult result = Run("dump " + Quote(file));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // ordered_json keeps the keys as printed; plain json would sort them and the texts could
    // differ. dump(2) ends without a newline, hence the one added.
    EXPECT_EQ(result.out, nlohmann::ordered_json::parse(result.out).dump(2) + "\n");
    // The comparison above sets the output against itself, so only this count would notice missing
    // links.
    EXPECT_EQ(nlohmann::json::parse(result.out).at("links").size(), records.size());
  }
}
#endif

TEST_F(CliDatabase, DumpOfADamagedFileReportsTheLoadersMessage) {
  // Slots run from 0 to 99; the builder writes 120 as given and leaves the refusal to the loader.
  const std::string file = dir.WriteFile("Bookmarks.PDB", SampleDatabase({Bookmark(120, "a", "u")}));
  const CliResult result = Run("dump " + Quote(file));
  EXPECT_EQ(result.exitCode, 1);
  // Although a dump is printed in pieces, the damage must be found before the first one goes out.
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err, HasSubstr("The Bookmarks database \"" + file +
                                    "\" is damaged: record 1 of 1 has the slot 120"));
}

TEST_F(CliDatabase, InfoPrintsTheReport) {
  const std::string db = SampleDatabase({Bookmark(0, "a", "u")});
  const std::string file = dir.WriteFile("Bookmarks.PDB", db);
  const CliResult result = Run("info " + Quote(file));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  pdb::HeaderBytes header{};
  std::copy_n(reinterpret_cast<const std::uint8_t*>(db.data()), 78, header.begin());
  // Each line ended as the platform's console ends it: LF alone here (the Windows build's smoke
  // test checks CR LF once there).
  std::string expected = DatabaseInfoReport(header);
  for (std::size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at))
    expected.erase(at, 1);
  EXPECT_EQ(result.out, expected);
  EXPECT_THAT(result.out, HasSubstr("type: DATA\n"));
  EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

TEST_F(CliDatabase, RewriteWritesTheDatabaseBackAndPrintsTheMessages) {
  const std::string db = SampleDatabase(test_support::BookmarksByFolder({3, 0, 1}));
  const std::string file = dir.WriteFile("My Bookmarks.pdb", db);
  const CliResult result = Run("rewrite " + Quote(file));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // A file chosen by hand is handed on as a HotSync folder's database is (hand_off_test.cpp).
  EXPECT_EQ(result.out, cli::ConsoleLines(test_support::HotSyncFolderMessage(file)) + "\n");
  std::string expected = db;
  test_support::PutU32At(expected, pdb::header_offset::kModificationNumber, 6);
  EXPECT_EQ(files::ReadFile(file), expected);
  EXPECT_FALSE(files::PathExists(file + ".2.pdb", ""));
}

TEST_F(CliDatabase, RewriteRefusesAFolderOfMoreThanTenLinks) {
  // Slots cycle through 0 to 99 eleven times, so each folder gets 110 links and the first is the
  // one named.
  const std::string db = SampleDatabase(test_support::CyclingBookmarks(1100));
  const std::string file = dir.WriteFile("Big.pdb", db);
  const CliResult result = Run("rewrite " + Quote(file));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err, HasSubstr("The folder \"Folder 1\" holds 110 links"));
  EXPECT_EQ(files::ReadFile(file), db);
}

// A damaged file, or one that is no bookmark database, is refused by the load and never
// written over, so the rewrite cannot make the damage permanent.
TEST_F(CliDatabase, RewriteLeavesADamagedFileAsItWasAndSaysWhatIsWrong) {
  for (const test_support::Damage& damage : test_support::DamagedDatabases()) {
    SCOPED_TRACE(damage.name);
    const std::string file = dir.WriteFile(std::string(damage.name) + ".pdb", damage.bytes);
    const CliResult result = Run("rewrite " + Quote(file));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr("\"" + file + "\" is"));
    EXPECT_THAT(result.err, HasSubstr(damage.expected));
    EXPECT_EQ(files::ReadFile(file), damage.bytes);
    EXPECT_FALSE(files::PathExists(file + ".2.pdb", ""));
  }
}

TEST_F(CliDatabase, RewriteOfAMissingFileSaysSo) {
  const std::string file = dir.Join("Missing.pdb");
  const CliResult result = Run("rewrite " + Quote(file));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err, HasSubstr("The Bookmarks database does not exist for this user: \n" + file));
  EXPECT_FALSE(files::PathExists(file, ""));
}

// Imports into one database while rewrites of it run beside them, each in a process of its own,
// as a user's scripts might: the file is never damaged, every import that reports success keeps
// its link, and an import that fails leaves nothing behind and says that another program was
// writing the file.
TEST_F(CliDatabase, ImportsBesideRewritesNeverLoseALinkNorDamageTheFile) {
  constexpr int kImports = 15;
  constexpr int kRewrites = 25;
  const std::string file = dir.WriteFile("Bookmarks.pdb", SampleDatabase());
  for (int i = 0; i < kImports; ++i) {
    dir.WriteFile("import" + std::to_string(i) + ".html",
                  "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><A HREF=\"http://example.com/" +
                      std::to_string(i) + "\">Import " + std::to_string(i) + "</A>\n</DL><p>\n");
  }
  const std::string cli = Quote(LINKSTOW_CLI_PATH);
  const std::string script =
      "cd " + Quote(dir.Path()) + " || exit 1\n" + "( i=0; while [ $i -lt " + std::to_string(kImports) +
      " ]; do " + cli + " import-html import$i.html --database " + Quote(file) +
      " --into $((i % 10 + 1)) >/dev/null 2>err$i.txt; echo $? >exit$i.txt; i=$((i+1)); done ) & " +
      "( i=0; while [ $i -lt " + std::to_string(kRewrites) + " ]; do " + cli + " rewrite " + Quote(file) +
      " >/dev/null 2>>rewrites.txt; i=$((i+1)); done ) & wait";
  const std::string scriptFile = dir.WriteFile("race.sh", script + "\n");
  ASSERT_EQ(std::system(("bash " + Quote(scriptFile)).c_str()), 0);

  const pdb::ParseResult parsed = pdb::ParseDatabase(files::ReadFile(file));
  ASSERT_TRUE(parsed.database) << parsed.problem;
  std::set<std::string> titles;
  for (const pdb::BookmarkRecord& record : parsed.database->records) titles.insert(record.title);
  for (int i = 0; i < kImports; ++i) {
    SCOPED_TRACE("import " + std::to_string(i));
    const std::string exit = files::ReadFile(dir.Join("exit" + std::to_string(i) + ".txt"));
    const bool imported = exit == "0\n";
    EXPECT_EQ(titles.contains("Import " + std::to_string(i)), imported);
    if (!imported) {
      EXPECT_THAT(files::ReadFile(dir.Join("err" + std::to_string(i) + ".txt")),
                  AnyOf(HasSubstr("another program"), HasSubstr("changed while it was read")));
    }
  }
  // What the rewrites said, when one failed, was the same.
  const std::string rewrites = files::ReadFile(dir.Join("rewrites.txt"));
  EXPECT_THAT(rewrites, Not(HasSubstr("FileSystem"))) << rewrites;
  // Nothing beside the database but what the test put there.
  for (const files::FolderEntry& entry : files::ListFolder(dir.Path()))
    EXPECT_FALSE(entry.name.starts_with(".linkstow-") || entry.name.ends_with(".2.pdb")) << entry.name;
}

}  // namespace
}  // namespace linkstow
