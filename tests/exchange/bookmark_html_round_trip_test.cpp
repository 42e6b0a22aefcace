// SPDX-License-Identifier: GPL-3.0-or-later
// Writing bookmark files, and reading back what was written: from a collection, from the
// computer tree and from the handheld tree.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/bookmark_html_reader.h"
#include "exchange/bookmark_html_writer.h"
#include "exchange/collection_outline.h"
#include "exchange/handheld_import.h"
#include "exchange/tree_collections.h"
#include "favorites/favorites_loader.h"
#include "favorites/shortcut_file.h"
#include "handheld/handheld_tree.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"

namespace linkstow::exchange {
namespace {

using test_support::Outline;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(BookmarkHtmlWriter, WritesTheFileBrowsersImport) {
  BookmarkCollection collection("ignored");
  const std::size_t folder = collection.AddFolder(BookmarkCollection::kRoot, "Toolbar", 1700000000);
  collection.AddLink(folder, "<b>News & \"Weather\"</b>", "https://news.example/?a=1&b=2", 1700000001,
                     "Daily");
  collection.AddLink(BookmarkCollection::kRoot, "Plain", "http://plain.example/");
  EXPECT_EQ(WriteBookmarkHtml(collection),
            "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
            "<!-- This is an automatically generated file.\n"
            "     It will be read and overwritten.\n"
            "     DO NOT EDIT! -->\n"
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
            "<TITLE>Bookmarks</TITLE>\n"
            "<H1>Bookmarks</H1>\n"
            "\n"
            "<DL><p>\n"
            "    <DT><H3 ADD_DATE=\"1700000000\">Toolbar</H3>\n"
            "    <DL><p>\n"
            "        <DT><A HREF=\"https://news.example/?a=1&amp;b=2\" ADD_DATE=\"1700000001\">&lt;b&gt;News "
            "&amp; &quot;Weather&quot;&lt;/b&gt;</A>\n"
            "        <DD>Daily\n"
            "    </DL><p>\n"
            "    <DT><A HREF=\"http://plain.example/\">Plain</A>\n"
            "</DL><p>\n");
}

// Titles, addresses and descriptions a hostile source could hold come back exactly, and none
// of them can close an element or open one.
TEST(BookmarkHtmlRoundTrip, HostileTextsComeBackExactly) {
  const std::vector<std::string> hostile = {
      "<b>News & \"Weather\"</b>",
      "</A></DL></DL><DT><A HREF=\"javascript:alert(1)\">gotcha</A>",
      "<!-- comment -->",
      "<script>alert(1)</script>",
      "&amp;&lt;&#32;&#x41;",
      "  spaced   out  ",
      "line\r\nbreaks\tand tabs",
      "</title></textarea></style>",
      "Caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x98\x80 \xC2\x81",
      "'single' and `back`",
  };
  BookmarkCollection collection;
  std::size_t folder = BookmarkCollection::kRoot;
  for (const std::string& text : hostile) {
    folder = collection.AddFolder(folder, text, 7);
    collection.AddLink(folder, text, "http://a.example/?q=" + text, 1609459200, text);
  }
  const HtmlBookmarks read = ReadBookmarkHtml(WriteBookmarkHtml(collection));
  EXPECT_THAT(read.skipped, IsEmpty());
  EXPECT_EQ(Outline(read.collection), Outline(collection));
  EXPECT_EQ(read.collection.At(BookmarkCollection::kRoot).title, "Bookmarks");
}

TEST(BookmarkHtmlWriter, EntriesNamingNoFolderBeforeThemGoIntoTheRoot) {
  BookmarkCollection collection;
  const std::size_t link = collection.AddLink(BookmarkCollection::kRoot, "a", "http://a/");
  collection.AddLink(link, "under a link", "http://b/");
  collection.AddLink(99, "under nothing", "http://c/");
  const std::size_t folder = collection.AddFolder(BookmarkCollection::kRoot, "f");
  collection.AddFolder(folder + 1, "its own parent");
  EXPECT_THAT(Outline(ReadBookmarkHtml(WriteBookmarkHtml(collection)).collection),
              ElementsAre("L a | http://a/ | 0 | ", "L under a link | http://b/ | 0 | ",
                          "L under nothing | http://c/ | 0 | ", "F f", "F its own parent"));
}

// A file of 100,000 links in a thousand folders, written and read back whole.
TEST(BookmarkHtmlRoundTrip, AHundredThousandLinks) {
  BookmarkCollection collection;
  for (int f = 0; f < 1000; ++f) {
    const std::size_t folder = collection.AddFolder(BookmarkCollection::kRoot, "Folder " + std::to_string(f));
    for (int k = 0; k < 100; ++k) {
      const std::string n = std::to_string(f * 100 + k);
      collection.AddLink(folder, "Link " + n + " & more", "https://example.com/" + n + "?a=1&b=2",
                         1600000000 + f * 100 + k);
    }
  }
  const std::string html = WriteBookmarkHtml(collection);
  const HtmlBookmarks read = ReadBookmarkHtml(html);
  EXPECT_EQ(read.collection.LinkCount(), 100'000U);
  EXPECT_EQ(Outline(read.collection), Outline(collection));
}

// Each level of a deep file costs the same few bytes, however deep it lies.
TEST(BookmarkHtmlRoundTrip, FoldersNestedAHundredThousandDeep) {
  constexpr std::size_t kDepth = 100'000;
  BookmarkCollection collection;
  std::size_t folder = BookmarkCollection::kRoot;
  for (std::size_t i = 0; i < kDepth; ++i) folder = collection.AddFolder(folder, "f");
  collection.AddLink(folder, "deep", "http://deep/");
  const std::string html = WriteBookmarkHtml(collection);
  EXPECT_LT(html.size(), kDepth * 300);  // indented in full, it would be some 60 GB
  const HtmlBookmarks read = ReadBookmarkHtml(html);
  ASSERT_EQ(read.collection.Entries().size(), kDepth + 2);
  EXPECT_EQ(read.collection.At(kDepth + 1).parent, kDepth);
}

TEST(TreeCollections, TheComputerTreeInItsOrder) {
  const test_support::TempDir temp;
  const std::string favorites = temp.MakeFolder("Favorites");
  const std::string news = temp.MakeFolder("Favorites/News");
  temp.MakeFolder("Favorites/News/Local");
  WriteShortcut(favorites, "Alpha", "http://alpha.example/");
  WriteShortcut(news, "Daily", "http://daily.example/");
  WriteShortcut(JoinPath(news, "Local"), "Town", "http://town.example/");
  WriteShortcut(news, "Weekly", "http://weekly.example/");
  Tree computer;
  computer.Add(favorites, "Favorites", NodeKind::Folder);
  RegisterFolderFiles(computer, favorites);

  const BookmarkCollection collection = CollectionFromComputerTree(*computer.Roots().front());
  EXPECT_EQ(collection.At(BookmarkCollection::kRoot).title, "Favorites");
  EXPECT_THAT(Outline(collection), ElementsAre("L Alpha | http://alpha.example/ | 0 | ", "F News",
                                               "  L Daily | http://daily.example/ | 0 | ",
                                               "  L Weekly | http://weekly.example/ | 0 | ", "  F Local",
                                               "    L Town | http://town.example/ | 0 | "));
}

// handheld tree -> file -> handheld tree: every folder name, title, address and ExtraText, in
// every folder and in order.
TEST(TreeCollections, TheHandheldTreeComesBackFromItsFile) {
  Tree handheld;
  test_support::BuildHandheldTree(handheld, {3, 0, 10, 1});
  HandheldFolder(handheld, 2).SetText("Caf\xC3\xA9 & <Bar>");
  Node& odd = *HandheldFolder(handheld, 1).Child();
  odd.SetText("  <b>Odd</b> \"title\" ");
  odd.SetFields(
      test_support::HandheldFields("http://odd.example/?a=1&b=<2>", "extra\r\nlines &amp; \xE2\x82\xAC"));

  const HtmlBookmarks read = ReadBookmarkHtml(WriteBookmarkHtml(CollectionFromHandheldTree(handheld)));
  ASSERT_THAT(read.skipped, IsEmpty());
  const std::vector<BookmarkEntry>& entries = read.collection.Entries();

  Tree back;
  AddHandheldFolders(back, std::vector<std::string>(kHandheldFolderCount));
  int n = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (entries[i].kind != BookmarkEntry::Kind::Folder) continue;
    ++n;
    BookmarkCollection links;
    for (std::size_t j = i + 1; j < entries.size() && entries[j].kind == BookmarkEntry::Kind::Link; ++j) {
      links.AddLink(BookmarkCollection::kRoot, entries[j].title, entries[j].address, 0,
                    entries[j].description);
    }
    const HandheldImport result = ImportIntoHandheldFolder(back, n, links, entries[i].title);
    EXPECT_THAT(result.skipped, IsEmpty());
    EXPECT_THAT(result.notes, IsEmpty());
  }
  ASSERT_EQ(n, kHandheldFolderCount);
  for (int f = 1; f <= kHandheldFolderCount; ++f) {
    const Node& before = HandheldFolder(handheld, f);
    const Node& after = HandheldFolder(back, f);
    EXPECT_EQ(after.Text(), before.Text());
    ASSERT_EQ(after.ChildCount(), before.ChildCount()) << f;
    for (int k = 0; k < before.ChildCount(); ++k) {
      EXPECT_EQ(after.ChildNodes()[k]->Text(), before.ChildNodes()[k]->Text());
      EXPECT_EQ(after.ChildNodes()[k]->Fields(), before.ChildNodes()[k]->Fields());
    }
  }
}

TEST(TreeCollections, AHandheldTreeWithoutADatabaseIsRefused) {
  Tree empty;
  try {
    (void)CollectionFromHandheldTree(empty);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("holds no bookmark database"));
  }
}

}  // namespace
}  // namespace linkstow::exchange
