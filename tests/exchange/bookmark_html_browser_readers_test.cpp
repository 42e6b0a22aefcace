// SPDX-License-Identifier: GPL-3.0-or-later
// A written bookmark file as the browsers' own importers read it back, by readers of this
// test's that follow each family's rules:
// - Chromium's reads the file a line at a time, each line trimmed of spaces; a folder is a line
//   "<DT><H3 ...>name</H3>", a link a line "<DT><A HREF="..." ...>title</A>", a list ends at a
//   line "</DL>"; in the texts and in the address it replaces &amp; &lt; &gt; &quot; and &#39;
//   and leaves every other reference as it stands.
// - Firefox's parses the file as HTML: a carriage return becomes a line feed, every named and
//   numeric reference is replaced, and a title is the text between its tags, spaces and all.
// Both must give back every title and address exactly.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "exchange/bookmark_collection.h"
#include "exchange/bookmark_html_reader.h"
#include "exchange/bookmark_html_writer.h"
#include "exchange/chromium_bookmarks.h"
#include "exchange/html_text.h"
#include "platform/text.h"

namespace linkstow::exchange {
namespace {

using ::testing::ElementsAreArray;

// One entry as "F path/to/folder" or "L path/to/folder | title | address".
using Entries = std::vector<std::string>;

std::string ChromiumUnescape(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kReferences[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [reference, character] : kReferences) {
      if (text.substr(i).starts_with(reference)) {
        out += character;
        i += reference.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string TrimmedOfSpaces(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(line.substr(first, line.find_last_not_of(' ') + 1 - first));
}

Entries ReadAsChromium(const std::string& html) {
  Entries entries;
  std::vector<std::string> path;
  std::string lastFolder;
  bool folderOpen = false;
  std::size_t start = 0;
  while (start <= html.size()) {
    std::size_t end = html.find('\n', start);
    if (end == std::string::npos) end = html.size();
    const std::string line = TrimmedOfSpaces(std::string_view(html).substr(start, end - start));
    start = end + 1;
    const auto textBefore = [&line](std::string_view close) {
      const std::size_t closeAt = line.find(close);
      if (closeAt == std::string::npos) return std::string("(no closing tag)");
      const std::size_t tagEnd = line.rfind('>', closeAt) + 1;
      return ChromiumUnescape(std::string_view(line).substr(tagEnd, closeAt - tagEnd));
    };
    std::string joined;
    for (const std::string& name : path) joined += name + "/";
    if (line.starts_with("<DT><H3")) {
      lastFolder = textBefore("</H3>");
      entries.push_back("F " + joined + lastFolder);
      folderOpen = true;
    } else if (line.starts_with("<DL>") && folderOpen) {
      path.push_back(lastFolder);
      folderOpen = false;
    } else if (line.starts_with("</DL>") && !path.empty()) {
      path.pop_back();
    } else if (line.starts_with("<DT><A")) {
      const std::size_t href = line.find("HREF=\"") + 6;
      const std::string address =
          ChromiumUnescape(std::string_view(line).substr(href, line.find('"', href) - href));
      entries.push_back("L " + joined + " | " + textBefore("</A>") + " | " + address);
    }
  }
  return entries;
}

// HTML's reading of the text between two tags: line breaks as the input stream has them, then
// every reference.
std::string FirefoxText(std::string_view raw) {
  std::string normalised;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r') {
      normalised += '\n';
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
    } else {
      normalised += raw[i];
    }
  }
  return DecodeHtmlAttribute(normalised);  // every reference, no space touched
}

Entries ReadAsFirefox(const std::string& html) {
  Entries entries;
  std::vector<std::string> path;
  std::string lastFolder;
  bool folderOpen = false;
  std::size_t at = 0;
  const auto joined = [&path] {
    std::string out;
    for (const std::string& name : path) out += name + "/";
    return out;
  };
  while ((at = html.find('<', at)) != std::string::npos) {
    const std::size_t tagEnd = html.find('>', at);
    const std::string tag = html.substr(at, tagEnd - at + 1);
    at = tagEnd + 1;
    if (tag.starts_with("<H3")) {
      const std::size_t close = html.find("</H3>", at);
      lastFolder = FirefoxText(std::string_view(html).substr(at, close - at));
      entries.push_back("F " + joined() + lastFolder);
      folderOpen = true;
      at = close;
    } else if (tag.starts_with("<DL>") && folderOpen) {
      path.push_back(lastFolder);
      folderOpen = false;
    } else if (tag.starts_with("</DL>") && !path.empty()) {
      path.pop_back();
    } else if (tag.starts_with("<A ")) {
      const std::size_t href = tag.find("HREF=\"") + 6;
      const std::string address = FirefoxText(std::string_view(tag).substr(href, tag.find('"', href) - href));
      const std::size_t close = html.find("</A>", at);
      entries.push_back("L " + joined() + " | " + FirefoxText(std::string_view(html).substr(at, close - at)) +
                        " | " + address);
      at = close;
    }
  }
  return entries;
}

// What the collection holds, in the same lines.
Entries Expected(const BookmarkCollection& collection) {
  Entries entries;
  std::vector<std::string> paths(collection.Entries().size());
  for (std::size_t i = 1; i < collection.Entries().size(); ++i) {
    const BookmarkEntry& entry = collection.At(i);
    const std::string& parent = paths[entry.parent];
    if (entry.kind == BookmarkEntry::Kind::Folder) {
      paths[i] = parent + entry.title + "/";
      entries.push_back("F " + parent + entry.title);
    } else {
      entries.push_back("L " + parent + " | " + entry.title + " | " + entry.address);
    }
  }
  return entries;
}

// Titles as browsers and bookmark managers hold them, spaces and tabs as they were typed.
const std::vector<std::string> kTitles = {
    "Tab_and \t double  spaces",
    "  outer spaces  ",
    "\tleading tab",
    "News & \"Weather\" <live>",
    "it's 'quoted'",
    "&amp; &#32; &nbsp; as typed",
    "Caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x98\x80",
    " ",
};

BookmarkCollection Hostile() {
  BookmarkCollection collection("Bookmarks");
  std::size_t folder = BookmarkCollection::kRoot;
  for (const std::string& title : kTitles) {
    folder = collection.AddFolder(folder, title, 1609459200);
    collection.AddLink(folder, title, "https://example.com/?q=a&b=\"c\"&d=<e>&t=" + title, 1609459200);
  }
  collection.AddLink(BookmarkCollection::kRoot, "At the top", "https://top.example/");
  return collection;
}

TEST(BookmarkHtmlExport, ChromiumsReaderGetsBackEveryTitleAndAddress) {
  const BookmarkCollection collection = Hostile();
  const std::string html = WriteBookmarkHtml(collection);
  EXPECT_EQ(html.find("&#32;"), std::string::npos);
  EXPECT_EQ(html.find("&#9;"), std::string::npos);
  EXPECT_THAT(ReadAsChromium(html), ElementsAreArray(Expected(collection)));
}

TEST(BookmarkHtmlExport, FirefoxsReaderGetsBackEveryTitleAndAddress) {
  const BookmarkCollection collection = Hostile();
  EXPECT_THAT(ReadAsFirefox(WriteBookmarkHtml(collection)), ElementsAreArray(Expected(collection)));
}

TEST(BookmarkHtmlExport, OurOwnReaderGetsBackEveryTitleAndAddress) {
  const BookmarkCollection collection = Hostile();
  const HtmlBookmarks read = ReadBookmarkHtml(WriteBookmarkHtml(collection));
  EXPECT_THAT(Expected(read.collection), ElementsAreArray(Expected(collection)));
}

// A line break cannot stand in a line that Chromium reads: as a reference, it comes back from
// Firefox's reader and from ours.
TEST(BookmarkHtmlExport, ALineBreakInATitleIsAReferenceThatHtmlReadersTakeBack) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "two\r\nlines", "https://a.example/");
  const std::string html = WriteBookmarkHtml(collection);
  EXPECT_NE(html.find(">two&#13;&#10;lines</A>\n"), std::string::npos);
  EXPECT_EQ(ReadBookmarkHtml(html).collection.At(1).title, "two\r\nlines");
  EXPECT_THAT(ReadAsFirefox(html), ElementsAreArray({std::string("L  | two\r\nlines | https://a.example/")}));
}

// The same bookmarks come in with the same titles and the same refusals whether they are read
// from the browser's own store or from the file it exported.
TEST(BookmarkHtmlImport, TitlesAndRefusalsAreTheBrowserStoresOwn) {
  const std::string json = R"json({"roots": {"bookmark_bar": {"type": "folder", "name": "Bar", "children": [
      {"type": "url", "name": "  Tab_and \t double  spaces ", "url": "https://a.example/"},
      {"type": "url", "name": "Script", "url": "javascript:alert(1)"},
      {"type": "url", "name": "Old script", "url": "vbscript:MsgBox(1)"}]}}})json";
  const std::string html =
      "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><H3>Bar</H3>\n<DL><p>\n"
      "<DT><A HREF=\"https://a.example/\">  Tab_and \t double  spaces </A>\n"
      "<DT><A HREF=\"javascript:alert(1)\">Script</A>\n"
      "<DT><A HREF=\"vbscript:MsgBox(1)\">Old script</A>\n"
      "</DL><p>\n</DL><p>\n";
  const BrowserStoreRead store = ParseChromiumBookmarks(json, "Bookmarks");
  const HtmlBookmarks file = ReadBookmarkHtml(html);
  EXPECT_EQ(store.bookmarks.At(2).title, "  Tab_and \t double  spaces ");
  EXPECT_EQ(file.collection.At(2).title, store.bookmarks.At(2).title);
  ASSERT_EQ(store.skipped.size(), 2U);
  ASSERT_EQ(file.skipped.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(file.skipped[i].title, store.skipped[i].title);
    EXPECT_EQ(file.skipped[i].reason, store.skipped[i].reason);
  }
}

}  // namespace
}  // namespace linkstow::exchange
