// SPDX-License-Identifier: GPL-3.0-or-later
// Bookmarks files written as Chromium writes them: "checksum", "roots" with the bookmark bar,
// other and mobile bookmarks, each entry with its id, guid, times as decimal text counted in
// microseconds since 1601, and "meta_info".

#include "exchange/chromium_bookmarks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "exchange/collection_outline.h"
#include "platform/files.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace linkstow::exchange {
namespace {

using Json = nlohmann::ordered_json;
using test_support::CollectionOutline;
using test_support::ErrorOf;
using ::testing::HasSubstr;

// 2021-01-01 00:00:00 UTC, in Chromium's count and in seconds since 1970.
constexpr const char* kChromium2021 = "13253932800000000";
// The two agree: 13253932800000000 / 1000000 is 13253932800 seconds since 1601, less the
// 11644473600 up to 1970 gives 1609459200.
constexpr std::int64_t k2021 = 1609459200;

// Shared by Url and Folder and counted on through all tests of the process, so an entry's id
// depends on what ran before. No test may expect a particular id.
int nextId = 100;

// Builds a link entry as the browser would write it. The id is padded with zeros to the twelve
// digits that end the guid: 101 becomes "000000000101". The date is passed as text, so that a test
// can also hand over something that is no number.
Json Url(const std::string& name, const std::string& url, const std::string& added = kChromium2021) {
  const std::string id = std::to_string(++nextId);
  return Json{{"date_added", added},
              {"date_last_used", "0"},
              {"guid", "0f1e2d3c-0000-4000-8000-" + std::string(12 - id.size(), '0') + id},
              {"id", id},
              {"meta_info", {{"power_bookmark_meta", ""}}},
              {"name", name},
              {"type", "url"},
              {"url", url}};
}

// The children are finished before the folder takes its own id, so theirs are lower. The order of
// entries in a result therefore cannot come from the ids.
Json Folder(const std::string& name, Json children, const std::string& added = kChromium2021) {
  const std::string id = std::to_string(++nextId);
  return Json{{"children", std::move(children)},
              {"date_added", added},
              {"date_last_used", "0"},
              {"date_modified", added},
              {"guid", "0f1e2d3c-0000-4000-8000-" + std::string(12 - id.size(), '0') + id},
              {"id", id},
              {"name", name},
              {"type", "folder"}};
}

// Puts the three roots around the given children. The other and mobile roots are there even when
// empty, which is why their two lines end so many of the outlines expected below.
std::string BookmarksFile(Json bar, Json other = Json::array(), Json synced = Json::array()) {
  Json roots{{"bookmark_bar", Folder("Bookmarks bar", std::move(bar))},
             {"other", Folder("Other bookmarks", std::move(other))},
             {"synced", Folder("Mobile bookmarks", std::move(synced))}};
  return Json{{"checksum", "4f7c3bd0e4aeb1d2a52c0e8e1b5a6c1d"}, {"roots", std::move(roots)}, {"version", 1}}
      .dump(3);
}

// The second argument is the name used for the file in error messages; it does not become the
// title of the collection.
BrowserStoreRead Parse(const std::string& json) { return ParseChromiumBookmarks(json, "Bookmarks"); }

TEST(ChromiumBookmarks, TheThreeRootsBecomeFoldersAndTheirChildrenNestInOrder) {
  const BrowserStoreRead read = Parse(BookmarksFile(
      Json::array(
          {Url("Debian", "https://www.debian.org/"),
           Folder("News", Json::array({Url("LWN", "https://lwn.net/"),
                                       Folder("Deeper", Json::array({Url("Deepest", "https://x.org/")})),
                                       Url("After", "https://after.example/")})),
           Url("Last on the bar", "https://last.example/")}),
      Json::array({Url("Other one", "https://other.example/")}),
      Json::array({Url("Phone", "https://m.example/")})));
  // The root's title when the caller names no browser; the last test below passes a name of its
  // own.
  EXPECT_EQ(read.bookmarks.At(BookmarkCollection::kRoot).title, "Chromium");
  // Two spaces per level, folders in brackets, the root itself not shown. "After" has to return to
  // the level of "LWN" once "Deeper" is closed, and "Last on the bar" to the level of "News".
  EXPECT_EQ(CollectionOutline(read.bookmarks),
            "[Bookmarks bar]\n"
            "  Debian <https://www.debian.org/>\n"
            "  [News]\n"
            "    LWN <https://lwn.net/>\n"
            "    [Deeper]\n"
            "      Deepest <https://x.org/>\n"
            "    After <https://after.example/>\n"
            "  Last on the bar <https://last.example/>\n"
            "[Other bookmarks]\n"
            "  Other one <https://other.example/>\n"
            "[Mobile bookmarks]\n"
            "  Phone <https://m.example/>\n");
  EXPECT_TRUE(read.skipped.empty());
}

TEST(ChromiumBookmarks, RootsComeInTheirOwnOrderNamedAsTheFileNamesThemAndUnknownRootsFollow) {
  // Keys as a newer browser might write them: the roots in another order, a root of its own,
  // and a bookmark bar without a name.
  Json bar = Folder("", Json::array({Url("A", "https://a.example/")}));
  // Takes the key away altogether; the expected title "Bookmarks bar" must then come from the
  // reader.
  bar.erase("name");
  // "sync_transaction_version" is a text among the roots and not a folder, so no folder may come
  // of it. The empty roots "Andere Lesezeichen" and "Handy" are kept all the same.
  const Json document{{"roots",
                       {{"workspaces", Folder("Workspaces", Json::array({Url("W", "https://w.example/")}))},
                        {"synced", Folder("Handy", Json::array())},
                        {"other", Folder("Andere Lesezeichen", Json::array())},
                        {"bookmark_bar", bar},
                        {"sync_transaction_version", "7"}}},
                      {"version", 1}};
  EXPECT_EQ(CollectionOutline(Parse(document.dump()).bookmarks),
            "[Bookmarks bar]\n"
            "  A <https://a.example/>\n"
            "[Andere Lesezeichen]\n"
            "[Handy]\n"
            "[Workspaces]\n"
            "  W <https://w.example/>\n");
}

TEST(ChromiumBookmarks, DatesAreMicrosecondsSince1601AndAnythingElseIsUnknown) {
  // "100" is a fraction of a second after the start of 1601, and the value with 23 digits does not
  // fit into 64 bits. The folder's date is 60000000 microseconds later than kChromium2021, hence
  // k2021 + 60 below.
  const BrowserStoreRead read = Parse(BookmarksFile(Json::array({
      Url("Known", "https://a.example/"),
      Url("Zero", "https://b.example/", "0"),
      Url("Garbage", "https://c.example/", "soon"),
      Url("Before 1970", "https://d.example/", "100"),
      Url("Too many digits", "https://e.example/", "99999999999999999999999"),
      Folder("Dated folder", Json::array(), "13253932860000000"),
  })));
  // An entry of unknown date is printed without "@". The link itself is still imported: a bad date
  // costs only the date.
  EXPECT_EQ(CollectionOutline(read.bookmarks, /*withDates=*/true),
            "[Bookmarks bar] @" + std::to_string(k2021) +
                "\n"
                "  Known <https://a.example/> @" +
                std::to_string(k2021) +
                "\n"
                "  Zero <https://b.example/>\n"
                "  Garbage <https://c.example/>\n"
                "  Before 1970 <https://d.example/>\n"
                "  Too many digits <https://e.example/>\n"
                "  [Dated folder] @" +
                std::to_string(k2021 + 60) + "\n[Other bookmarks] @" + std::to_string(k2021) +
                "\n[Mobile bookmarks] @" + std::to_string(k2021) + "\n");
}

TEST(ChromiumBookmarks, UnsafeAddressesAndEntriesOfNoKnownKindAreSkippedWithTheirReasons) {
  // Url always writes the key, so it is erased to get an entry that has none instead of an empty
  // one.
  Json noUrl = Url("No address", "");
  noUrl.erase("url");
  // Seven entries, of which one is kept and six are skipped; read.skipped lists them in the order
  // they have here, so the indexes below follow this list without "Kept".
  const BrowserStoreRead read = Parse(BookmarksFile(Json::array({
      Url("Bookmarklet", "javascript:void(document.body.style.background='red')"),
      Url("Inline page", "data:text/html,<h1>hi</h1>"),
      Url("Firefox query", "place:sort=8"),
      Url("Kept", "https://kept.example/"),
      noUrl,
      Json{{"name", "Odd"}, {"type", "separator"}, {"url", "https://odd.example/"}},
      Json("a bare string"),
  })));
  EXPECT_EQ(CollectionOutline(read.bookmarks),
            "[Bookmarks bar]\n  Kept <https://kept.example/>\n[Other bookmarks]\n[Mobile bookmarks]\n");
  // Has to be ASSERT, since the lines below index into the list.
  ASSERT_EQ(read.skipped.size(), 6U);
  EXPECT_EQ(read.skipped[0].title, "Bookmarklet");
  EXPECT_EQ(read.skipped[0].address, "javascript:void(document.body.style.background='red')");
  EXPECT_THAT(read.skipped[0].reason, HasSubstr("javascript:"));
  EXPECT_THAT(read.skipped[1].reason, HasSubstr("data:"));
  EXPECT_THAT(read.skipped[2].reason, HasSubstr("place:"));
  EXPECT_EQ(read.skipped[3].title, "No address");
  EXPECT_THAT(read.skipped[3].reason, HasSubstr("no address"));
  // The address of an entry of unknown kind goes into the report too, so the user can still see
  // what was left behind.
  EXPECT_EQ(read.skipped[4].address, "https://odd.example/");
  EXPECT_THAT(read.skipped[4].reason, HasSubstr("\"separator\""));
  // An entry that is no object has no title or address to show, so the reason names the kind of
  // JSON value found.
  EXPECT_THAT(read.skipped[5].reason, HasSubstr("string"));
}

TEST(ChromiumBookmarks, HostileTitlesAndAddressesArriveAsTheyWere) {
  // The length 11 is needed, as a plain literal would end at the zero byte. The override character
  // stands in a literal of its own because the "fd" after it would be read as part of the
  // hexadecimal escape.
  const std::vector<std::string> titles = {
      "<b>News & \"Weather\"</b>",
      "</A><script>alert(1)</script>",
      "Line\r\nbreak and\ttab",
      std::string("zero\0inside", 11),
      "..\\..\\Windows\\win.ini",
      "\xE2\x80\xAE"
      "fdp.exe",  // right-to-left override
      "\xF0\x9F\x93\x9A Books",
      std::string(100000, 'x'),
  };
  Json children = Json::array();
  for (const std::string& title : titles) children.push_back(Url(title, "https://example.com/?q=\"&<>'"));
  const BrowserStoreRead read = Parse(BookmarksFile(children));
  // The bar's children directly follow the root and the bar, so title i is entry 2 + i; the other
  // two roots come after them. With eight titles that makes 12 entries.
  ASSERT_EQ(read.bookmarks.Entries().size(), 4 + titles.size());  // the root and three roots
  for (std::size_t i = 0; i < titles.size(); ++i) {
    EXPECT_EQ(read.bookmarks.At(2 + i).title, titles[i]);
    EXPECT_EQ(read.bookmarks.At(2 + i).address, "https://example.com/?q=\"&<>'");
  }
}

TEST(ChromiumBookmarks, AStrayByteThatIsNoUtf8IsReadAsItsWindows1252CharacterNotAFailure) {
  // Written with "@" first, because dump() throws on text that is not valid UTF-8; the byte is put
  // in afterwards.
  std::string file = BookmarksFile(Json::array({Url("Caf@", "https://cafe.example/")}));
  file.replace(file.find("Caf@"), 4, "Caf\xE9");
  const BrowserStoreRead read = Parse(file);
  // Byte E9 is é in Windows-1252, which is C3 A9 in UTF-8.
  EXPECT_EQ(read.bookmarks.At(2).title, "Caf\xC3\xA9");
}

TEST(ChromiumBookmarks, FoldersNestedAHundredThousandDeepAreReadWithoutTheMachinesStack) {
  // The text is put together by hand since dump() calls itself for every level of nesting and
  // would use up the stack before the reader is even tried.
  constexpr int kDepth = 100000;
  std::string file = R"({"roots":{"bookmark_bar":{"type":"folder","name":"Bar","children":[)";
  for (int i = 0; i < kDepth; ++i) file += R"({"type":"folder","name":"f","children":[)";
  file += R"({"type":"url","name":"bottom","url":"https://bottom.example/"})";
  for (int i = 0; i < kDepth; ++i) file += "]}";
  // Closes the bar's children and the bar, then "roots", then the document.
  file += "]}}}";
  const BrowserStoreRead read = Parse(file);
  // The 100000 folders, the root, the bar and the link at the bottom.
  ASSERT_EQ(read.bookmarks.Entries().size(), std::size_t{kDepth} + 3);
  const BookmarkEntry& bottom = read.bookmarks.Entries().back();
  EXPECT_EQ(bottom.title, "bottom");
  // The root is entry 0, the bar 1 and the nested folders 2 to 100001, the last of which holds the
  // link.
  EXPECT_EQ(bottom.parent, std::size_t{kDepth} + 1);
}

TEST(ChromiumBookmarks, AFileThatIsNoBookmarksFileIsRefusedNamingIt) {
  const std::string whole = BookmarksFile(Json::array({Url("A", "https://a.example/")}));
  // The first three are no JSON: nothing, a file cut off in the middle, and binary data. The
  // others are valid JSON without an object under "roots"; an array there is refused like a
  // missing key.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not valid JSON"},
      {whole.substr(0, whole.size() / 2), "not valid JSON"},
      {std::string("\x00\x01\x02garbage", 10), "not valid JSON"},
      {"[1, 2, 3]", "no \"roots\""},
      {R"({"roots": [], "version": 1})", "no \"roots\""},
      {R"({"checksum": "x", "version": 1})", "no \"roots\""},
  };
  for (const auto& [bytes, what] : cases) {
    SCOPED_TRACE(bytes.substr(0, 40));
    // The capture names bytes explicitly because before C++20 a lambda cannot capture a structured
    // binding directly.
    const std::string message = ErrorOf(
        [&bytes = bytes] { ParseChromiumBookmarks(bytes, "/home/jane/.config/chromium/Default/Bookmarks"); });
    EXPECT_THAT(message, HasSubstr("\"/home/jane/.config/chromium/Default/Bookmarks\""));
    EXPECT_THAT(message, HasSubstr(what));
  }
}

TEST(ChromiumBookmarks, AFileThatCannotBeReadIsNamedInTheMessage) {
  const test_support::TempDir dir;
  // Join only puts the path together, and nothing is created there, so opening it must fail.
  const std::string missing = dir.Join("Default/Bookmarks");
  EXPECT_THAT(ErrorOf([&] { ReadChromiumBookmarks(missing); }), HasSubstr(missing));
  // A folder where the file belongs cannot be read by anyone, root included.
  const std::string folder = dir.MakeFolder("Profile 1/Bookmarks");
  EXPECT_THAT(ErrorOf([&] { ReadChromiumBookmarks(folder); }), HasSubstr(folder));
}

TEST(ChromiumBookmarks, ReadsTheFileFromDiskUnderTheNameItIsGiven) {
  const test_support::TempDir dir;
  const std::string file = dir.WriteFile("google-chrome/Default/Bookmarks",
                                         BookmarksFile(Json::array({Url("A", "https://a.example/")})));
  // The second argument takes the place of "Chromium" as the root's title. The roots below it keep
  // the names from the file.
  const BrowserStoreRead read = ReadChromiumBookmarks(file, "Google Chrome");
  EXPECT_EQ(read.bookmarks.At(BookmarkCollection::kRoot).title, "Google Chrome");
  EXPECT_EQ(CollectionOutline(read.bookmarks),
            "[Bookmarks bar]\n  A <https://a.example/>\n[Other bookmarks]\n[Mobile bookmarks]\n");
}

}  // namespace
}  // namespace linkstow::exchange
