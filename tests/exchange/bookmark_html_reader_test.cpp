// SPDX-License-Identifier: GPL-3.0-or-later
// Reading bookmark files as each browser family writes them, and as old and hand-edited files
// hold them.

#include "exchange/bookmark_html_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/collection_outline.h"

namespace linkstow::exchange {
namespace {

using test_support::Outline;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::vector<std::string> SkippedOutline(const std::vector<SkippedBookmark>& skipped) {
  std::vector<std::string> lines;
  for (const SkippedBookmark& entry : skipped) lines.push_back(entry.title + " | " + entry.address);
  return lines;
}

struct FileCase {
  const char* name;
  std::string html;
  std::string heading;
  std::vector<std::string> outline;
  std::vector<std::string> skipped;
};

std::vector<FileCase> BrowserFiles() {
  return {
      {"FirefoxExportWithIconsTagsSeparatorsAndQueries",
       "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
       "<!-- This is an automatically generated file.\n"
       "     It will be read and overwritten.\n"
       "     DO NOT EDIT! -->\n"
       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
       "<meta http-equiv=\"Content-Security-Policy\"\n"
       "      content=\"default-src 'self'; script-src 'none'; img-src data: *; object-src 'none'\"></meta>\n"
       "<TITLE>Bookmarks</TITLE>\n"
       "<H1>Bookmarks Menu</H1>\n"
       "\n"
       "<DL><p>\n"
       "    <DT><A HREF=\"https://www.mozilla.org/en-US/firefox/central/\" ADD_DATE=\"1609459200\" "
       "LAST_MODIFIED=\"1609459201\" ICON_URI=\"https://www.mozilla.org/favicon.ico\" "
       "ICON=\"data:image/png;base64,iVBORw0KGgo=\" TAGS=\"start,help\">Getting Started</A>\n"
       "    <DD>Where to begin &amp; what to read\n"
       "    <HR>\n"
       "    <DT><H3 ADD_DATE=\"1609459200\" LAST_MODIFIED=\"1609459300\" "
       "PERSONAL_TOOLBAR_FOLDER=\"true\">Bookmarks Toolbar</H3>\n"
       "    <DD>Add bookmarks to this folder to see them displayed on the Bookmarks Toolbar\n"
       "    <DL><p>\n"
       "        <DT><A HREF=\"place:sort=8&amp;maxResults=10\" ADD_DATE=\"1609459200\">Most Visited</A>\n"
       "        <DT><A HREF=\"https://news.example/?a=1&amp;b=2\" ADD_DATE=\"1609459400\" "
       "SHORTCUTURL=\"news\">&lt;b&gt;News &amp; &quot;Weather&quot;&lt;/b&gt;</A>\n"
       "    </DL><p>\n"
       "    <DT><H3 ADD_DATE=\"1609459200\" UNFILED_BOOKMARKS_FOLDER=\"true\">Other Bookmarks</H3>\n"
       "    <DL><p>\n"
       "        <DT><A HREF=\"https://caf\xC3\xA9.example/men\xC3\xBC\">Caf\xC3\xA9 \xE2\x80\x93 "
       "Men\xC3\xBC</A>\n"
       "    </DL><p>\n"
       "</DL>\n",
       "Bookmarks Menu",
       {
           "L Getting Started | https://www.mozilla.org/en-US/firefox/central/ | 1609459200 | Where to begin "
           "& what "
           "to read",
           "F Bookmarks Toolbar",
           "  L <b>News & \"Weather\"</b> | https://news.example/?a=1&b=2 | 1609459400 | ",
           "F Other Bookmarks",
           "  L Caf\xC3\xA9 \xE2\x80\x93 Men\xC3\xBC | https://caf\xC3\xA9.example/men\xC3\xBC | 0 | ",
       },
       {"Most Visited | place:sort=8&maxResults=10"}},
      {"ChromeExportWithTheBookmarksBar",
       "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
       "<!-- This is an automatically generated file.\n"
       "     It will be read and overwritten.\n"
       "     DO NOT EDIT! -->\n"
       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
       "<TITLE>Bookmarks</TITLE>\n"
       "<H1>Bookmarks</H1>\n"
       "<DL><p>\n"
       "    <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000100\" "
       "PERSONAL_TOOLBAR_FOLDER=\"true\">Bookmarks bar</H3>\n"
       "    <DL><p>\n"
       "        <DT><A HREF=\"https://www.chromium.org/\" ADD_DATE=\"1700000001\" "
       "ICON=\"data:image/png;base64,AAAA\">The Chromium Projects</A>\n"
       "        <DT><H3 ADD_DATE=\"1700000002\" LAST_MODIFIED=\"0\">Recipes</H3>\n"
       "        <DL><p>\n"
       "            <DT><A HREF=\"https://cooking.example/pie?x=1&amp;y=2\" ADD_DATE=\"1700000003\">Pie "
       "&#39;n&#39; mash</A>\n"
       "            <DT><A HREF=\"javascript:void(document.body.style.zoom=2)\" "
       "ADD_DATE=\"1700000004\">Zoom</A>\n"
       "        </DL><p>\n"
       "    </DL><p>\n"
       "    <DT><A HREF=\"https://other.example/\" ADD_DATE=\"1700000005\">Other one</A>\n"
       "</DL><p>\n",
       "Bookmarks",
       {
           "F Bookmarks bar",
           "  L The Chromium Projects | https://www.chromium.org/ | 1700000001 | ",
           "  F Recipes",
           "    L Pie 'n' mash | https://cooking.example/pie?x=1&y=2 | 1700000003 | ",
           "L Other one | https://other.example/ | 1700000005 | ",
       },
       {"Zoom | javascript:void(document.body.style.zoom=2)"}},
      {"OldWindows1252FileWithItsCharsetDeclared",
       "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n"
       "<!-- This is an automatically generated file.\r\n"
       "It will be read and overwritten.\r\n"
       "Do Not Edit! -->\r\n"
       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n"
       "<TITLE>Bookmarks</TITLE>\r\n"
       "<H1>Bookmarks for Ren\xE9"
       "e</H1>\r\n"
       "<DL><p>\r\n"
       "    <DT><H3 FOLDED ADD_DATE=\"935000000\">Caf\xE9s</H3>\r\n"
       "    <DL><p>\r\n"
       "        <DT><A HREF=\"http://www.example.com/caf\xE9\" ADD_DATE=\"935000001\" "
       "LAST_VISIT=\"935000002\" "
       "LAST_MODIFIED=\"935000003\">Caf\xE9 \x96 Men\xFC \x80</A>\r\n"
       "    </DL><p>\r\n"
       "</DL><p>\r\n",
       "Bookmarks for Ren\xC3\xA9"
       "e",
       {
           "F Caf\xC3\xA9s",
           "  L Caf\xC3\xA9 \xE2\x80\x93 Men\xC3\xBC \xE2\x82\xAC | http://www.example.com/caf\xC3\xA9 | "
           "935000001 | ",
       },
       {}},
      {"OldFileWithoutCharsetIsReadAsWindows1252WhenItIsNotUtf8",
       "<TITLE>Bookmarks</TITLE><H1>Bookmarks</H1><DL><p><DT><A HREF=\"http://a.example/\">Men\xFC</A></DL>",
       "Bookmarks",
       {"L Men\xC3\xBC | http://a.example/ | 0 | "},
       {}},
      {"ByteOrderMarkMeansUtf8WhateverTheMetaTagSays",
       "\xEF\xBB\xBF<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"
       "<DL><p><DT><A HREF=\"http://a.example/\">Men\xC3\xBC</A></DL>",
       "",
       {"L Men\xC3\xBC | http://a.example/ | 0 | "},
       {}},
      {"MetaCharsetAttribute",
       "<meta charset=\"ISO-8859-1\"><DL><p><DT><A HREF=\"http://a.example/\">\xC3\xBC</A></DL>",
       "",
       {"L \xC3\x83\xC2\xBC | http://a.example/ | 0 | "},
       {}},
      {"Utf8FileWithAStrayByteKeepsTheRestAsUtf8",
       "<META CONTENT=\"text/html; charset=UTF-8\"><DL><p><DT><A HREF=\"http://a.example/\">\xC3\xBC "
       "\xFC</A></DL>",
       "",
       {"L \xC3\xBC \xC3\xBC | http://a.example/ | 0 | "},
       {}},
      {"InternetExplorerStyleLowerCaseUnquotedAndUnclosed",
       "<!doctype netscape-bookmark-file-1>\n"
       "<title>Bookmarks</title>\n"
       "<h1>Favorites</h1>\n"
       "<dl><p>\n"
       "<dt><h3 folded add_date=1000000000>Links\n"
       "<dl><p>\n"
       "<dt><a href=http://a.example/x?y=1 add_date=1000000001 last_visit=0>Alpha\n"
       "<dt><a href='http://b.example/' >Beta</a>\n"
       "<dd>About\n   beta\n"
       "</dl><p>\n"
       "<dt><a href=http://c.example/>Gamma\n",
       "Favorites",
       {
           "F Links",
           "  L Alpha | http://a.example/x?y=1 | 1000000001 | ",
           "  L Beta | http://b.example/ | 0 | About beta",
           "L Gamma | http://c.example/ | 0 | ",
       },
       {}},
      {"EntitiesNamedAndNumeric",
       "<DL><p><DT><A HREF=\"http://e.example/?q=a&amp;b&#61;c&#x3D;d&copy=1\">"
       "&amp;&lt;&gt;&quot;&apos;&#39;&#x41;&#65 &copy;&nbsp;&euro;&mdash;&#150;&#0;&#xD800;&#1114112;"
       "&#99999999999999;&bogus;&amp</A></DL>",
       "",
       {"L &<>\"''AA \xC2\xA9\xC2\xA0\xE2\x82\xAC\xE2\x80\x94\xE2\x80\x93\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
        "\xEF\xBF\xBD&bogus;&amp | http://e.example/?q=a&b=c=d&copy=1 | 0 | "},
       {}},
      {"TagsInsideTitlesAndCommentsAreTextual",
       "<DL><p><DT><A HREF=\"http://a.example/\"><b>Bold</b> <!-- not this --> <i>and</i>   more</A>"
       "<DT><A HREF=\"http://b.example/\">x < y</A></DL>",
       "",
       {"L Bold and more | http://a.example/ | 0 | ", "L x < y | http://b.example/ | 0 | "},
       {}},
      {"EmptyFolderWithoutAListAndStrayDescriptions",
       "<DD>orphan<DL><p><DT><H3>Empty</H3><DT><A HREF=\"http://a.example/\">A</A><HR><DD>after a separator"
       "</DL></DL></DL><DT><A HREF=\"http://b.example/\">B</A>",
       "",
       {"F Empty", "L A | http://a.example/ | 0 | ", "L B | http://b.example/ | 0 | "},
       {}},
      {"ListsThatFollowNoFolderKeepTheirLinksInTheFolderAroundThem",
       "<DL><p><DT><H3>F</H3><DL><p><DL><p><DT><A HREF=\"http://a.example/\">A</A></DL><p>"
       "<DT><A HREF=\"http://b.example/\">B</A></DL><p><DT><A HREF=\"http://c.example/\">C</A></DL>",
       "",
       {"F F", "  L A | http://a.example/ | 0 | ", "  L B | http://b.example/ | 0 | ",
        "L C | http://c.example/ | 0 | "},
       {}},
      {"DatesInMillisecondsAndMicrosecondsAndNonsense",
       "<DL><p><DT><A HREF=\"http://a/\" ADD_DATE=\"1609459200000\">ms</A>"
       "<DT><A HREF=\"http://b/\" ADD_DATE=\"1609459200000000\">us</A>"
       "<DT><A HREF=\"http://c/\" ADD_DATE=\"-5\">neg</A>"
       "<DT><A HREF=\"http://d/\" ADD_DATE=\"12abc\">junk</A>"
       "<DT><A HREF=\"http://e/\" ADD_DATE=\"99999999999999999999999\">huge</A></DL>",
       "",
       {"L ms | http://a/ | 1609459200 | ", "L us | http://b/ | 1609459200 | ", "L neg | http://c/ | 0 | ",
        "L junk | http://d/ | 0 | ", "L huge | http://e/ | 0 | "},
       {}},
  };
}

class BrowserFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(BrowserFile, ReadsFoldersLinksAndWhatIsLeftOut) {
  const FileCase& file = GetParam();
  const HtmlBookmarks read = ReadBookmarkHtml(file.html);
  EXPECT_EQ(read.collection.At(BookmarkCollection::kRoot).title, file.heading);
  EXPECT_THAT(Outline(read.collection), ElementsAreArray(file.outline));
  EXPECT_THAT(SkippedOutline(read.skipped), ElementsAreArray(file.skipped));
}

INSTANTIATE_TEST_SUITE_P(Families, BrowserFile, ::testing::ValuesIn(BrowserFiles()),
                         [](const ::testing::TestParamInfo<FileCase>& param) { return param.param.name; });

// Every address that would run a script, pose as a page or ask Firefox's store, however it is
// spelled; and links without an address. Each is listed with its reason, and none is kept.
TEST(BookmarkHtmlReader, LeavesOutAndListsAddressesNotToBeCarried) {
  const HtmlBookmarks read = ReadBookmarkHtml(
      "<DL><p>"
      "<DT><A HREF=\"JavaScript:alert(1)\">upper</A>"
      "<DT><A HREF=\" &#9;java&#10;scr&#13;ipt:alert(2)\">hidden in spaces</A>"
      "<DT><A HREF=\"&#106;avascript:alert(3)\">as a reference</A>"
      "<DT><A HREF=\"DATA:text/html;base64,PHNjcmlwdD4=\">data</A>"
      "<DT><A HREF=\"place:folder=TOOLBAR\">query</A>"
      "<DT><A>no address at all</A>"
      "<DT><A HREF=\"\">empty address</A>"
      "<DT><A HREF=\"javascriptx:1\">another scheme</A>"
      "<DT><A HREF=\"http://a.example/javascript:alert(1)\">in the path</A>"
      "</DL>");
  EXPECT_THAT(Outline(read.collection),
              ElementsAre("L another scheme | javascriptx:1 | 0 | ",
                          "L in the path | http://a.example/javascript:alert(1) | 0 | "));
  ASSERT_EQ(read.skipped.size(), 7U);
  EXPECT_EQ(read.skipped[0].reason,
            "it is a \"javascript:\" address, which runs a script rather than opening a page");
  EXPECT_EQ(read.skipped[1].address, " \tjava\nscr\ript:alert(2)");
  EXPECT_THAT(read.skipped[1].reason, ::testing::HasSubstr("javascript:"));
  EXPECT_THAT(read.skipped[2].reason, ::testing::HasSubstr("javascript:"));
  EXPECT_THAT(read.skipped[3].reason, ::testing::HasSubstr("data:"));
  EXPECT_THAT(read.skipped[4].reason, ::testing::HasSubstr("place:"));
  EXPECT_EQ(read.skipped[5].title, "no address at all");
  EXPECT_EQ(read.skipped[5].reason, "it has no address");
  EXPECT_EQ(read.skipped[6].reason, "it has no address");
}

// A file cut anywhere (a download broken off, a disk that filled up) still reads: whatever
// stands complete before the cut is there, and nothing is read past the end.
TEST(BookmarkHtmlReader, ReadsEveryCutOfAFile) {
  const std::string html = BrowserFiles().front().html;
  std::size_t lastLinks = 0;
  for (std::size_t length = 0; length <= html.size(); ++length) {
    const std::string cut = html.substr(0, length);  // a copy of its own, so ASan sees its end
    const HtmlBookmarks read = ReadBookmarkHtml(cut);
    const std::size_t links = read.collection.LinkCount() + read.skipped.size();
    EXPECT_GE(links + 1, lastLinks) << "cut at " << length;  // a link cut in its title may come and go once
    lastLinks = links;
  }
  EXPECT_EQ(lastLinks, 4U);
}

TEST(BookmarkHtmlReader, ScriptAndStyleContentsAreNotBookmarks) {
  const HtmlBookmarks read = ReadBookmarkHtml(
      "<script>document.write('<DT><A HREF=\"http://x/\">fake</A>')</script>"
      "<STYLE>a { color: red } </style ><DL><p><DT><A HREF=\"http://a/\">real</A></DL>"
      "<title><A HREF=\"http://t/\">in the title</A></title>");
  EXPECT_THAT(Outline(read.collection), ElementsAre("L real | http://a/ | 0 | "));
}

TEST(BookmarkHtmlReader, NothingToReadGivesAnEmptyCollection) {
  for (const std::string& bytes :
       {std::string(), std::string("\xEF\xBB\xBF"), std::string("<"), std::string("</"), std::string("<!--"),
        std::string("<A HREF=\"x"), std::string("<DL><DT><A HREF='http://a/'"), std::string(1000, '<')}) {
    const HtmlBookmarks read = ReadBookmarkHtml(bytes);
    EXPECT_EQ(read.collection.Entries().size(), 1U) << bytes;
    EXPECT_THAT(read.skipped, IsEmpty());
  }
}

// Nested lists of any depth are read with a stack of the reader's own.
TEST(BookmarkHtmlReader, FoldersNestedAHundredThousandDeep) {
  constexpr std::size_t kDepth = 100'000;
  std::string html = "<DL><p>";
  for (std::size_t i = 0; i < kDepth; ++i) html += "<DT><H3>f</H3><DL><p>";
  html += "<DT><A HREF=\"http://deep/\">deep</A>";
  for (std::size_t i = 0; i < kDepth; ++i) html += "</DL><p>";
  html += "<DT><A HREF=\"http://top/\">top</A></DL>";
  const HtmlBookmarks read = ReadBookmarkHtml(html);
  const std::vector<BookmarkEntry>& entries = read.collection.Entries();
  ASSERT_EQ(entries.size(), kDepth + 3);
  EXPECT_EQ(entries[kDepth + 1].title, "deep");
  EXPECT_EQ(entries[kDepth + 1].parent, kDepth);
  EXPECT_EQ(entries[kDepth + 2].title, "top");
  EXPECT_EQ(entries[kDepth + 2].parent, BookmarkCollection::kRoot);
}

}  // namespace
}  // namespace linkstow::exchange
