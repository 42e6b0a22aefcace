// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/handheld_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "handheld/database_fixtures.h"
#include "platform/translation.h"
#include "support/fake_seams.h"

namespace linkstow {
namespace {

using test_support::Bookmark;

// A parse failure is recorded in the parser's own words, and an empty database is returned so that
// the test goes on instead of dereferencing an empty optional.
pdb::Database Parsed(const std::string& bytes) {
  pdb::ParseResult parsed = pdb::ParseDatabase(bytes);
  EXPECT_TRUE(parsed.database) << parsed.problem;
  return parsed.database ? *parsed.database : pdb::Database{};
}

// The root and the ten folders are the shape the writer and Synchronize count on: no removal
// takes one away or moves the others up.
TEST(HandheldTree, TheTenFoldersCannotBeRemoved) {
  Tree tree;
  AddHandheldFolders(tree, {});
  ASSERT_TRUE(HoldsHandheldFolders(tree));
  for (int index = 1; index <= 1 + kHandheldFolderCount; ++index) {
    EXPECT_THROW(tree.Remove(index), Error) << index;
  }
  EXPECT_TRUE(HoldsHandheldFolders(tree));
  EXPECT_EQ(tree.Count(), 1 + kHandheldFolderCount);
}

TEST(HandheldTree, CollectingABuiltTreeGivesBackItsFoldersAndLinksInSlotsByPosition) {
  pdb::PageNames names = test_support::SampleFolderNames();
  names.names[2] = "Caf\xE9";
  names.names[3] = "ABCDEFGHIJKLMNOP";  // sixteen, no zero byte
  names.names[6] = "";
  // Folder 5 full; then links whose slots leave gaps and come out of folder order.
  std::vector<pdb::BookmarkRecord> records = test_support::BookmarksByFolder({0, 0, 0, 0, 10});
  records.push_back(Bookmark(27, "\x80 price", "http://c/\xE9", "\x93q\x94"));
  records.push_back(Bookmark(0, "a", "http://a"));
  records.push_back(Bookmark(99, "j", "http://j", "extra with a space"));
  records.push_back(Bookmark(5, "b", "http://b", "e"));
  records.push_back(Bookmark(20, "c", "http://c"));
  const pdb::Database database = Parsed(pdb::BuildDatabase(test_support::SampleHeader(), names, records));

  Tree tree;
  BuildHandheldTree(tree, database, text::kDefaultCodePage);
  const CollectedTree collected = CollectHandheldTree(tree, text::kDefaultCodePage);

  EXPECT_EQ(collected.names, database.pageNames);
  // The k-th link of folder f, counted from 0, in slot 10 f + k.
  std::vector<pdb::BookmarkRecord> expected = {
      Bookmark(0, "a", "http://a"), Bookmark(1, "b", "http://b", "e"),
      Bookmark(20, "\x80 price", "http://c/\xE9", "\x93q\x94"), Bookmark(21, "c", "http://c")};
  for (std::size_t k = 0; k < 10; ++k) expected.push_back(records[k]);
  expected.push_back(Bookmark(90, "j", "http://j", "extra with a space"));
  EXPECT_EQ(collected.records, expected);
}

struct RefusalCase {
  const char* name;
  std::function<void(Tree&)> build;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct
// as raw bytes.
void PrintTo(const RefusalCase& row, std::ostream* os) { *os << row.name; }

class HandheldTreeRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HandheldTreeRefusals, SayWhyTheTreeCannotBeWritten) {
  Tree tree;
  GetParam().build(tree);
  try {
    (void)CollectHandheldTree(tree, text::kDefaultCodePage);
    ADD_FAILURE() << "the tree was collected";
  } catch (const Error& e) {
    EXPECT_EQ(e.Why().kind, FailureKind::TreeNotWritable);
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

std::vector<std::string> FolderNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= kHandheldFolderCount; ++n) names.push_back("Folder " + std::to_string(n));
  return names;
}

const char* const kNoDatabase = "The handheld tree holds no database to write.";

// The handheld's shape a folder short, as no load makes it (its folders cannot be removed).
void AddNineFolders(Tree& tree) {
  tree.Fix(tree.Add(kHandheldRootKey, kHandheldRootText, NodeKind::Folder));
  for (int n = 1; n < kHandheldFolderCount; ++n)
    tree.Fix(tree.AddChild(kHandheldRootKey, HandheldFolderKey(n), "Folder " + std::to_string(n),
                           NodeKind::Folder));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandheldTreeRefusals,
    ::testing::Values(RefusalCase{"EmptyTree", [](Tree&) {}, kNoDatabase},
                      RefusalCase{
                          "RootAlone",
                          [](Tree& tree) { tree.Add(kHandheldRootKey, kHandheldRootText, NodeKind::Folder); },
                          kNoDatabase},
                      RefusalCase{"NineFolders", [](Tree& tree) { AddNineFolders(tree); }, kNoDatabase},
                      // Eleven nodes, but the eleventh is a link: a folder short, whatever the count says.
                      RefusalCase{"NineFoldersAndALink",
                                  [](Tree& tree) {
                                    AddNineFolders(tree);
                                    tree.AddChild(HandheldFolderKey(1), "key0", "Link 0", NodeKind::Link);
                                  },
                                  kNoDatabase},
                      RefusalCase{"ElevenLinks",
                                  [](Tree& tree) {
                                    AddHandheldFolders(tree, FolderNames());
                                    for (int k = 0; k < 11; ++k) {
                                      const std::string n = std::to_string(k);
                                      tree.AddChild(HandheldFolderKey(2), "key" + n, "Link " + n,
                                                    NodeKind::Link);
                                    }
                                  },
                                  "The folder \"Folder 2\" holds 11 links; a folder of the handheld holds at "
                                  "most 10. Move or delete 1 of them, then update again."}),
    [](const auto& row) { return std::string(row.param.name); });

// Marks every text that passed through the translation with <>, so that a piece of English that
// did not shows unmarked.
class MarkingTranslator : public i18n::Translator {
 public:
  [[nodiscard]] std::string Translate(const char* /*context*/, const char* source, const char* disambiguation,
                                      int n) const override {
    const bool singular = n == 1 && disambiguation != nullptr;
    return "<" + i18n::WithCount(singular ? disambiguation : source, n) + ">";
  }
};

// A refusal is one translated sentence, with the names and the translated words for the text it
// refuses in its places: no English is joined around them.
TEST(HandheldTreeRefusals, AreTranslatedWholeWithTheirNamesInTheirPlaces) {
  const MarkingTranslator marking;
  const i18n::Translator* before = i18n::SetTranslator(&marking);
  Tree tree;
  AddHandheldFolders(tree, FolderNames());
  tree.AddChild(HandheldFolderKey(3), "key0", "Zak\u0142adki", NodeKind::Link);
  std::string said;
  try {
    (void)CollectHandheldTree(tree, text::kDefaultCodePage);
  } catch (const Error& e) {
    said = e.what();
  }
  i18n::SetTranslator(before);
  EXPECT_EQ(said,
            "<<The title of the link \"Zak\u0142adki\" in the folder \"Folder 3\"> holds the character "
            "\"\u0142\", which the handheld's bookmark database cannot hold.>");
}

}  // namespace
}  // namespace linkstow
