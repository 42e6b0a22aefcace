// SPDX-License-Identifier: GPL-3.0-or-later
// Cross-checks with Perl's Palm::PDB, a reader and writer of Palm databases written apart from
// Linkstow: every file our writer produces here must read the same through it, and files it
// writes (larger application-info blocks, sort-info blocks, other record attributes) must load
// as the handheld's own files do.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "handheld/loader.h"
#include "handheld/writer.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using test_support::TreeLink;
using ::testing::ElementsAre;

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += digits[b >> 4];
    out += digits[b & 0xF];
  }
  return out;
}

template <std::size_t N>
std::string Hex(const std::array<std::uint8_t, N>& field) {
  return Hex(std::string_view(reinterpret_cast<const char*>(field.data()), N));
}

template <std::size_t N>
std::string Bytes(const std::array<std::uint8_t, N>& field) {
  return {reinterpret_cast<const char*>(field.data()), N};
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }  // test paths hold no quote

// The Perl scripts are test data files.
std::string Script(const char* name) { return std::string(TEST_DATA_DIR) + "/" + name; }

// The command's output, or nullopt when it failed.
std::optional<std::string> Capture(const std::string& command) {
#ifdef _WIN32
  (void)command;
  return std::nullopt;
#else
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int status = ::pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
#endif
}

// What Palm::PDB reads in the file, in the form palm_pdb_read.pl prints.
std::string PalmReading(const std::string& file) {
  const auto out = Capture("perl " + Quoted(Script("palm_pdb_read.pl")) + " " + Quoted(file) + " 2>&1");
  EXPECT_TRUE(out) << "Palm::PDB refused " << file;
  return out.value_or("");
}

// What our reader makes of the file, in the same form.
std::string OurReading(const std::string& file) {
  const pdb::Database db = ReadDatabaseFile(file);
  const pdb::PdbHeader& h = db.header;
  std::string out;
  auto line = [&](const std::string& label, const std::string& value) { out += label + " " + value + "\n"; };
  line("name", Hex(pdb::FieldText(h.name)));
  line("attributes", std::to_string(h.attributes));
  line("version", std::to_string(h.version));
  line("creationDate", std::to_string(h.creationDate));
  line("modificationDate", std::to_string(h.modificationDate));
  line("lastBackupDate", std::to_string(h.lastBackupDate));
  line("modificationNumber", std::to_string(h.modificationNumber));
  line("type", Hex(h.type));
  line("creator", Hex(h.creator));
  line("uniqueIdSeed", std::to_string(h.uniqueIdSeed));
  std::string pageNames;
  for (const std::string& name : db.pageNames.names) pageNames += name + std::string(16 - name.size(), '\0');
  line("appinfo", Hex(pageNames) + Hex(db.pageNames.tail));
  EXPECT_EQ(h.sortInfoOffset, 0U);
  line("sort", "-");
  for (std::size_t i = 0; i < db.records.size(); ++i) {
    const pdb::PdbRecordEntry& entry = db.entries[i];
    const pdb::BookmarkRecord& r = db.records[i];
    const int id = (entry.uniqueId[0] << 16) | (entry.uniqueId[1] << 8) | entry.uniqueId[2];
    const std::string data = std::string(1, static_cast<char>(r.slot)) + Bytes(r.reserved) + r.title + '\0' +
                             r.extraText + '\0' + r.url + '\0';
    line("record", std::to_string(entry.attributes) + " " + std::to_string(id) + " " + Hex(data));
  }
  return out;
}

class PalmPdb : public test_support::HandheldFixture {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "Palm::PDB is run through a POSIX shell";
#else
    if (std::system("perl -MPalm::PDB -MPalm::Raw -e 1 >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "Perl's Palm::PDB (Debian package libpalm-pdb-perl) is not installed";
    }
#endif
  }

  // Loads `db` as John's database, lets `edit` change the tree, writes it, and checks that
  // Palm::PDB reads the written file as we do.
  void WriteAndCrossCheck(
      const std::string& db, const std::function<void()>& edit = [] {}) {
    PutDatabase(db);
    LoadHandheldBookmarks(state, seams);
    ASSERT_TRUE(state.updateEnabled);
    edit();
    ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
    EXPECT_EQ(PalmReading(DatabasePath()), OurReading(DatabasePath()));
  }

  // A file written by Palm::PDB: the name, the app-info and sort-info blocks (hex, "-" for
  // none) and the records as palm_pdb_write.pl takes them.
  std::string PalmWritten(const std::string& name, const std::string& appInfo, const std::string& sortInfo,
                          const std::vector<std::string>& records) {
    const std::string file = DatabasePath();
    std::string command = "perl " + Quoted(Script("palm_pdb_write.pl")) + " " + Quoted(file) + " " +
                          Quoted(name) + " " + (appInfo.empty() ? "''" : appInfo) + " " + sortInfo;
    for (const std::string& record : records) command += " " + record;
    EXPECT_TRUE(Capture(command + " 2>&1")) << command;
    return file;
  }
};

TEST_F(PalmPdb, ReadsAnEmptyDatabaseAsWeDo) { WriteAndCrossCheck(SampleDatabase()); }

TEST_F(PalmPdb, ReadsOneBookmarkAsWeDo) { WriteAndCrossCheck(SampleDatabase({Bookmark(0, "abc", "x")})); }

TEST_F(PalmPdb, ReadsAFullDatabaseAsWeDo) {
  WriteAndCrossCheck(
      SampleDatabase(test_support::BookmarksByFolder({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 200)));
}

TEST_F(PalmPdb, ReadsEveryByteOfTheCodePageAsWeDo) {
  std::string all;
  for (int b = 1; b <= 255; ++b) all += static_cast<char>(b);
  // The URL and the ExtraText hold every byte but U+0001, which the writer refuses there.
  WriteAndCrossCheck(
      SampleDatabase({Bookmark(0, all, all.substr(1), all.substr(1)), Bookmark(57, "", "", "")}));
}

TEST_F(PalmPdb, ReadsTheWrittenFileOfADatabaseThatHadASortInfoBlock) {
  pdb::PdbHeader header = test_support::SampleHeader();
  std::string db =
      pdb::BuildDatabase(header, test_support::SampleFolderNames(), test_support::BookmarksByFolder({2, 2}));
  // A sort-info block of eight bytes between the folder names and the records.
  const std::size_t sortAt = 80 + 8 * 4 + 166;
  db.insert(sortAt, "SORTINFO");
  for (std::size_t i = 0; i < 4; ++i) {
    test_support::PutU32At(db, test_support::EntryAt(i),
                           test_support::U32At(db, test_support::EntryAt(i)) + 8);
  }
  test_support::PutU32At(db, pdb::header_offset::kSortInfoOffset, static_cast<std::uint32_t>(sortAt));
  PutDatabase(db);
  ASSERT_THAT(PalmReading(DatabasePath()), ::testing::HasSubstr("sort " + Hex("SORTINFO")));

  WriteAndCrossCheck(db, [this] { AddLink(9, "added", "http://added"); });
}

TEST_F(PalmPdb, FilesItWritesLoadAsTheHandheldsOwn) {
  // Ten folder names and six zero bytes, then more than the handheld writes.
  std::string appInfo;
  for (int i = 1; i <= 10; ++i) {
    std::string name = i == 4 ? "ABCDEFGHIJKLMNOP" : "Palm " + std::to_string(i);
    appInfo += name + std::string(16 - name.size(), '\0');
  }
  appInfo += std::string(6, '\0') + std::string(40, 'X');
  // Records whose reserved bytes are not zero, with categories and attributes of all kinds.
  auto record = [](int slot, const std::string& title, const std::string& extra, const std::string& url) {
    return Hex(std::string(1, static_cast<char>(slot)) + "reservd" + title + '\0' + extra + '\0' + url +
               '\0');
  };
  const std::string file = PalmWritten("Blazer Bookmarks", Hex(appInfo), Hex("SORTSORT"),
                                       {record(31, "News", "", "http://news") + ":3:Secret:4660",
                                        record(0, "Mail \xE9", "opaque", "http://mail") + ":0:Dirty,Busy:1",
                                        record(99, "Last", "e", "http://last") + ":15:-:16777215"});
  const std::string written = files::ReadFile(file);
  ASSERT_GT(test_support::U32At(written, pdb::header_offset::kSortInfoOffset), 0U);

  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(FolderNames(), ElementsAre("Palm 1", "Palm 2", "Palm 3", "ABCDEFGHIJKLMNOP", "Palm 5", "Palm 6",
                                         "Palm 7", "Palm 8", "Palm 9", "Palm 10"));
  EXPECT_THAT(Links(), ElementsAre(TreeLink{4, "key0", "News", "http://news", ""},
                                   TreeLink{1, "key1", "Mail \u00E9", "http://mail", "opaque"},
                                   TreeLink{10, "key2", "Last", "http://last", "e"}));
  // Written back, it has our app-info block and no sort-info block, but its records keep their
  // attributes (private and busy among them, and the category), now marked dirty, their unique
  // IDs and their reserved bytes.
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  EXPECT_EQ(PalmReading(DatabasePath()), OurReading(DatabasePath()));
}

}  // namespace
}  // namespace linkstow
