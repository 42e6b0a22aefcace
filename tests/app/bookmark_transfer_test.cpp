// SPDX-License-Identifier: GPL-3.0-or-later
// "Import Bookmarks..." and "Export Bookmarks..." on the session: the file an export writes,
// what an import leaves in either tree and on disk, and the message that reports it.

#include "app/bookmark_transfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exchange/bookmark_html_reader.h"
#include "exchange/favorites_import.h"
#include "favorites/shortcut_file.h"
#include "handheld/handheld_tree.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/error_of.h"
#include "support/fake_progress.h"
#include "support/folder_snapshot.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"

namespace linkstow {
namespace {

using test_support::ErrorOf;
using test_support::HandheldFields;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Runs the export, import, preview and report functions on a session whose Favorites lie in a
// temporary folder. Exports are checked by reading the file back with ReadBookmarkHtml and, for
// the entries, flattening it with Outline. Imports go from an ImportSource through
// ReadImportSource into one of the two trees, and the outcome is compared with the tree and the
// disk. The preview tests plan an import first and then carry it out on the same session,
// expecting equal outcomes. The time is fixed so that the dated folder names can be worked out in
// advance.
constexpr std::time_t kWhen = 1798372800;  // 2026-12-27 12:00 UTC

// Each entry of a collection as "folder/.../title" (folders end in "/"), with " <address>" for a link.
std::vector<std::string> Outline(const exchange::BookmarkCollection& collection) {
  // Indexed like the entries: a folder's slot holds its full path for its children to use, and a
  // link's slot stays empty.
  std::vector<std::string> paths(collection.Entries().size());
  std::vector<std::string> lines;
  // Entry 0 is the root, which has no line of its own.
  for (std::size_t i = 1; i < collection.Entries().size(); ++i) {
    const exchange::BookmarkEntry& entry = collection.At(i);
    const std::string prefix = entry.parent == exchange::BookmarkCollection::kRoot ? "" : paths[entry.parent];
    if (entry.kind == exchange::BookmarkEntry::Kind::Folder) {
      paths[i] = prefix + entry.title + "/";
      lines.push_back(paths[i]);
    } else {
      lines.push_back(prefix + entry.title + " <" + entry.address + ">");
    }
  }
  return lines;
}

// Lists the direct children in tree order and does not go down into subfolders.
std::vector<std::string> Texts(const Node& folder) {
  std::vector<std::string> texts;
  for (const Node* child : folder.ChildNodes()) texts.push_back(child->Text());
  return texts;
}

// Many tests count on this content: two links that can be imported, "News & Weather" inside a
// folder and "Mail" after it, and one bookmarklet that the reader leaves out. The &amp; also
// checks that titles are decoded.
constexpr const char* kBrowserExport = R"html(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks</H1>
<DL><p>
    <DT><H3 ADD_DATE="1700000000">News</H3>
    <DL><p>
        <DT><A HREF="https://news.example/" ADD_DATE="1700000001">News &amp; Weather</A>
        <DT><A HREF="javascript:alert(1)">Bookmarklet</A>
    </DL><p>
    <DT><A HREF="https://mail.example/">Mail</A>
    <DD>Where the letters are
</DL><p>
)html";

class BookmarkTransferTest : public ::testing::Test {
 protected:
  // Each test starts with a loaded computer tree and an empty handheld tree; tests that need
  // handheld folders build them.
  void SetUp() override { test_support::BuildFavorites(session, temp); }

  std::string WriteExport(const std::string& name, const std::string& html = kBrowserExport) {
    return temp.WriteFile(name, html);
  }

  test_support::TempDir temp;
  Session session;
};

TEST_F(BookmarkTransferTest, TheComputerTreeIsExportedWithItsFoldersAndLinks) {
  test_support::AddComputerLink(session.computer, session.favoritesPath, "Search", "https://search.example/");
  test_support::AddComputerLink(session.computer, test_support::LinksFolder(session, 2), "Mail",
                                "https://mail.example/");
  const std::string file = temp.Join("out.html");
  // The number returned counts links, not the folders written around them.
  EXPECT_EQ(ExportBookmarks(session, ExportedTree::Computer, file), 2U);

  // Reading the file back checks what it means and leaves its layout free to change. Contains is
  // used below because the outline also lists the folders BuildFavorites made.
  const exchange::HtmlBookmarks read = exchange::ReadBookmarkHtml(files::ReadFile(file));
  const std::vector<std::string> outline = Outline(read.collection);
  EXPECT_THAT(outline, ::testing::Contains("Search <https://search.example/>"));
  EXPECT_THAT(outline, ::testing::Contains("Bookmarks/Links 02/Mail <https://mail.example/>"));
  EXPECT_THAT(read.skipped, IsEmpty());
}

TEST_F(BookmarkTransferTest, TheHandheldTreeIsExportedAsItsTenFolders) {
  // One number of links for each folder, from the first on; the folders after the list stay empty.
  // Links are numbered across folders, so the one in Folder 3 is "Link 2".
  test_support::BuildHandheldTree(session.handheld, {2, 0, 1});
  const std::string file = temp.Join("handheld.html");
  EXPECT_EQ(ExportBookmarks(session, ExportedTree::Handheld, file), 3U);

  const exchange::HtmlBookmarks read = exchange::ReadBookmarkHtml(files::ReadFile(file));
  const std::vector<std::string> outline = Outline(read.collection);
  // Index 0 is Folder 1, 1 and 2 are its links, 3 is the empty Folder 2, 4 is Folder 3, 5 is its
  // link, and 6 to 12 are the other seven folders.
  ASSERT_EQ(outline.size(), 13U);  // ten folders, the empty ones too, and three links
  EXPECT_EQ(outline[0], "Folder 1/");
  EXPECT_EQ(outline[1], "Folder 1/Link 0 <http://example.com/0>");
  EXPECT_EQ(outline[2], "Folder 1/Link 1 <http://example.com/1>");
  EXPECT_EQ(outline[4], "Folder 3/");
  EXPECT_EQ(outline[5], "Folder 3/Link 2 <http://example.com/2>");
  // The collection counts the root as entry 0 and the outline does not, so entry 2 here is
  // outline[1], "Link 0". Its extra text travels as the description.
  EXPECT_EQ(read.collection.At(2).description, "extra 0");
}

// Nothing to write or a file that cannot be written: an Error, and
// no file is left where the export went.
TEST_F(BookmarkTransferTest, AnExportThatCannotBeMadeIsRefusedAndWritesNothing) {
  const std::string file = temp.Join("out.html");
  // SetUp builds no handheld tree, so there is nothing to export.
  EXPECT_THAT(ErrorOf([&] { ExportBookmarks(session, ExportedTree::Handheld, file); }), Not(IsEmpty()));

  Session empty;
  EXPECT_THAT(ErrorOf([&] { ExportBookmarks(empty, ExportedTree::Computer, file); }), HasSubstr("empty"));
  // Checked once for both refusals above, as they were given the same file.
  EXPECT_FALSE(files::PathExists("", file));

  // The tree can be exported this time; it is the missing parent folder that makes the writing
  // fail, and the error has to name the file.
  const std::string missing = temp.Join("no such folder/out.html");
  EXPECT_THAT(ErrorOf([&] { ExportBookmarks(session, ExportedTree::Computer, missing); }),
              HasSubstr("out.html"));
}

TEST_F(BookmarkTransferTest, AnHtmlFileGoesIntoANewDatedFolderUnderFavoritesShownInTheTree) {
  const ImportSource source = HtmlFileSource(WriteExport("bookmarks.html"));
  EXPECT_EQ(source.name, "bookmarks.html");
  // Reading and importing are separate steps: what the reader left out is passed along in its
  // result and ends up in the outcome's skipped list.
  const ImportOutcome outcome = ImportIntoComputerTree(session, source, ReadImportSource(source), kWhen);

  const std::string name = exchange::ImportFolderName("bookmarks.html", kWhen);
  const std::string folder = JoinPath(session.favoritesPath, name);
  EXPECT_EQ(outcome.imported, 2U);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_FALSE(outcome.intoHandheld);
  EXPECT_EQ(outcome.folderName, name);
  // An ASSERT, because the lines below look the folder up with At and make no sense without it.
  ASSERT_TRUE(session.computer.Contains(folder));
  EXPECT_THAT(Texts(session.computer.At(folder)), UnorderedElementsAre("News", "Mail"));
  EXPECT_THAT(Texts(session.computer.At(JoinPath(folder, "News"))), ElementsAre("News & Weather"));
  // Links are found in the computer tree by the path of their file, so "Mail" is looked up as
  // "Mail.url", although its text has no extension.
  EXPECT_EQ(session.computer.At(JoinPath(folder, "Mail.url")).Address(), "https://mail.example/");
  EXPECT_TRUE(files::PathExists("", JoinPath(folder, "Mail.url")));
  // The reader left out the bookmarklet; the report names it.
  ASSERT_EQ(outcome.skipped.size(), 1U);
  EXPECT_EQ(outcome.skipped[0].title, "Bookmarklet");
}

// A second import of the same file on the same day makes a folder of its own; the first one
// keeps what it holds.
TEST_F(BookmarkTransferTest, ASecondImportNeverWritesOverTheFirst) {
  const ImportSource source = HtmlFileSource(WriteExport("bookmarks.html"));
  const ImportOutcome first = ImportIntoComputerTree(session, source, ReadImportSource(source), kWhen);
  const std::string mail = JoinPath(
      JoinPath(session.favoritesPath, exchange::ImportFolderName("bookmarks.html", kWhen)), "Mail.url");
  // Changes a file of the first import, so that any later write to it would show.
  files::WriteFile(mail, "[InternetShortcut]\r\nURL=https://mine.example/\r\n");

  // The same source name and the same time lead to the same folder name, which forces the
  // numbering.
  const ImportOutcome second = ImportIntoComputerTree(session, source, ReadImportSource(source), kWhen);
  EXPECT_EQ(second.imported, 2U);
  EXPECT_NE(second.folderName, first.folderName);
  EXPECT_THAT(second.folderName, HasSubstr(" (2)"));
  EXPECT_EQ(files::ReadFile(mail), "[InternetShortcut]\r\nURL=https://mine.example/\r\n");
}

TEST_F(BookmarkTransferTest, WithoutAFavoritesFolderInTheTreeNothingIsImported) {
  const ImportSource source = HtmlFileSource(WriteExport("bookmarks.html"));
  const ImportedBookmarks read = ReadImportSource(source);
  // Clears the tree alone. The Favorites folder is still on disk, so the refusal comes from what
  // the tree holds.
  session.computer.Clear();
  EXPECT_THAT(ErrorOf([&] { ImportIntoComputerTree(session, source, read, kWhen); }), HasSubstr("Favorites"));
  EXPECT_FALSE(files::PathExists(
      "", JoinPath(session.favoritesPath, exchange::ImportFolderName("bookmarks.html", kWhen))));
}

TEST_F(BookmarkTransferTest, AHandheldFolderIsFilledInTheTreeAlone) {
  test_support::BuildHandheldTree(session.handheld, {0, 9});
  const ImportSource source = HtmlFileSource(WriteExport("bookmarks.html"));
  // Folders are numbered from 1, so 2 is the second, which holds nine links and has one place
  // left.
  const ImportOutcome outcome = ImportIntoHandheldTree(session, 2, ReadImportSource(source));

  EXPECT_EQ(outcome.imported, 1U);
  EXPECT_TRUE(outcome.intoHandheld);
  EXPECT_EQ(outcome.folderName, "Folder 2");
  const Node& folder = HandheldFolder(session.handheld, 2);
  ASSERT_EQ(folder.ChildCount(), kMaxLinksPerFolder);
  // New links go behind those already there. "News & Weather" comes before "Mail" in the file and
  // takes the last place.
  EXPECT_EQ(folder.ChildNodes().back()->Text(), "News & Weather");
  EXPECT_EQ(folder.ChildNodes().back()->Fields(), HandheldFields("https://news.example/", ""));
  // The reader's bookmarklet first, then the link that no longer fit.
  ASSERT_EQ(outcome.skipped.size(), 2U);
  EXPECT_EQ(outcome.skipped[0].title, "Bookmarklet");
  EXPECT_EQ(outcome.skipped[1].title, "Mail");
  EXPECT_THAT(outcome.skipped[1].reason, HasSubstr("full"));
  EXPECT_THAT(outcome.notes, Not(IsEmpty()));  // "News" was put side by side with "Mail"
}

// What the folder cannot keep of its new name and the links that do not fit are said in the
// one report, with the folder named as the handheld will show it.
TEST_F(BookmarkTransferTest, AHandheldFolderTakesWhatTheHandheldKeepsOfItsNewName) {
  test_support::BuildHandheldTree(session.handheld, {0, 9});
  const ImportedBookmarks read = ReadImportSource(HtmlFileSource(WriteExport("bookmarks.html")));
  const ImportOutcome outcome = ImportIntoHandheldTree(session, 2, read, "Bookmarks from work");

  // The name is cut after 16 characters: "Bookmarks" and a space make 10, "from" and a space make
  // 15, and "w" is the last to fit.
  EXPECT_EQ(HandheldFolder(session.handheld, 2).Text(), "Bookmarks from w");
  EXPECT_TRUE(outcome.intoHandheld);
  EXPECT_EQ(outcome.folderName, "Bookmarks from w");
  // The report uses the name the folder ended up with; the name asked for appears only in the note
  // about the cut.
  const std::string report = ImportReportText(outcome);
  EXPECT_THAT(report, HasSubstr("1 link was imported into handheld folder \"Bookmarks from w\"."));
  EXPECT_THAT(report, HasSubstr("Mail <https://mail.example/>: the handheld folder"));
  EXPECT_THAT(report, HasSubstr("\"Bookmarks from work\" was cut to \"Bookmarks from w\""));
}

// A cancel after the first link: the computer keeps that link, whole, and the computer tree
// shows it where a load would; the handheld tree is as it was.
TEST_F(BookmarkTransferTest, ACancelledImportKeepsWhatItWroteAndSaysSo) {
  test_support::BuildHandheldTree(session.handheld, {3});
  const ImportSource source = HtmlFileSource(WriteExport("bookmarks.html"));
  const ImportedBookmarks read = ReadImportSource(source);
  // Taken before the import, so the nodes it adds can be counted.
  const int computerNodes = session.computer.Count();

  // Lets one link through and then cancels.
  test_support::RecordedProgress intoComputer(1);
  const ImportOutcome intoFavorites = ImportIntoComputerTree(session, source, read, kWhen, intoComputer);
  EXPECT_TRUE(intoFavorites.cancelled);
  EXPECT_EQ(intoFavorites.imported, 1U);
  const std::string folder =
      JoinPath(session.favoritesPath, exchange::ImportFolderName("bookmarks.html", kWhen));
  // The first link in the file lies in "News", so the cancel comes after that folder was made and
  // before "Mail" was written.
  const std::string kept = JoinPath(JoinPath(folder, "News"), "News & Weather.url");
  EXPECT_EQ(ReadShortcutUrl(kept), "https://news.example/");
  EXPECT_EQ(session.computer.At(kept).Address(), "https://news.example/");
  EXPECT_EQ(session.computer.Count(), computerNodes + 3);  // the folder, "News" and the link
  EXPECT_EQ(ImportReportText(intoFavorites),
            "The import was cancelled. The link imported before then is in the new folder \"" +
                intoFavorites.folderName + "\" under Favorites.");

  test_support::RecordedProgress intoFolder(1);
  // Into the handheld it is all or nothing: after the cancel, neither the first link nor the new
  // name "Renamed" may be left in the tree.
  const ImportOutcome intoHandheld = ImportIntoHandheldTree(session, 1, read, "Renamed", intoFolder);
  EXPECT_TRUE(intoHandheld.cancelled);
  EXPECT_THAT(Texts(HandheldFolder(session.handheld, 1)), ElementsAre("Link 0", "Link 1", "Link 2"));
  EXPECT_EQ(HandheldFolder(session.handheld, 1).Text(), "Folder 1");
}

TEST_F(BookmarkTransferTest, SourcesThatCannotBeReadAreNamed) {
  EXPECT_THAT(ErrorOf([&] { ReadImportSource(HtmlFileSource(temp.Join("gone.html"))); }),
              HasSubstr("gone.html"));
  // Not JSON at all, so the parser fails. The empty profile further down parses well and is
  // refused for holding no links.
  const std::string broken = temp.WriteFile("Bookmarks", "{ not json");
  ImportSource chromium{ImportSource::Kind::Chromium, broken, "Chromium"};
  EXPECT_THAT(ErrorOf([&] { ReadImportSource(chromium); }), HasSubstr("Bookmarks"));

  // Any file reads as a bookmark file; one chosen by mistake holds no links.
  const std::string picture = temp.WriteFile("photo.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
  // The length 11 is given for the picture's bytes because they contain zeros; without it the
  // string would end after four bytes. The whole message is compared here, path included.
  EXPECT_EQ(ErrorOf([&] { ReadImportSource(HtmlFileSource(picture)); }),
            "\"" + picture + "\" holds no bookmarks, so nothing was imported.");
  const std::string empty =
      temp.WriteFile("Empty/Bookmarks", R"({"roots":{"bookmark_bar":{"type":"folder","children":[]}}})");
  EXPECT_THAT(ErrorOf([&] {
                ReadImportSource({ImportSource::Kind::Chromium, empty, "Chromium"});
              }),
              HasSubstr("holds no bookmarks"));
  // A file whose every link is left out still has something to report.
  const std::string scripts =
      WriteExport("scripts.html", "<DL><p><DT><A HREF=\"javascript:go()\">Go</A></DL>");
  // No error is thrown, although no link can be imported: the one skipped entry is enough to go on
  // with.
  EXPECT_EQ(ReadImportSource(HtmlFileSource(scripts)).skipped.size(), 1U);
}

TEST_F(BookmarkTransferTest, AChromiumProfileIsReadAndNamedAfterItsBrowser) {
  const std::string file =
      temp.WriteFile("google-chrome/Default/Bookmarks",
                     R"({"roots":{"bookmark_bar":{"type":"folder","name":"Bookmarks bar","children":[)"
                     R"({"type":"url","name":"Docs","url":"https://docs.example/"}]}}})");
  const exchange::BrowserProfile profile{exchange::BrowserKind::Chrome, "Person 1", file, true};
  // The ending " (default)" comes from the profile's last field; the Firefox profile below has it
  // false and gets no ending.
  EXPECT_EQ(BrowserProfileLabel(profile), "Google Chrome: Person 1 (default)");
  const ImportSource source = BrowserProfileSource(profile);
  EXPECT_EQ(source.kind, ImportSource::Kind::Chromium);
  // The source carries the browser's name without the profile's, and this name goes into the name
  // of the new folder.
  EXPECT_EQ(source.name, "Google Chrome");

  const ImportOutcome outcome = ImportIntoComputerTree(session, source, ReadImportSource(source), kWhen);
  EXPECT_EQ(outcome.imported, 1U);
  const std::string folder =
      JoinPath(session.favoritesPath, exchange::ImportFolderName("Google Chrome", kWhen));
  // The bookmarks bar becomes a subfolder of its own under the dated folder.
  EXPECT_TRUE(files::PathExists("", JoinPath(JoinPath(folder, "Bookmarks bar"), "Docs.url")));

  const exchange::BrowserProfile firefox{exchange::BrowserKind::Firefox, "default-release", "/p", false};
  EXPECT_EQ(BrowserProfileLabel(firefox), "Firefox: default-release");
  // The path "/p" is not read in this test; only the label and the kind are asked for.
  EXPECT_EQ(BrowserProfileSource(firefox).kind, ImportSource::Kind::Firefox);
}

TEST_F(BookmarkTransferTest, HandheldFoldersAreOfferedWithHowFullTheyAre) {
  EXPECT_THAT(HandheldFolderChoices(session), IsEmpty());  // no database loaded
  test_support::BuildHandheldTree(session.handheld, {0, 7, 10});
  const std::vector<std::string> choices = HandheldFolderChoices(session);
  // Ten choices come back for three numbers given: the folders left empty are offered too.
  ASSERT_EQ(choices.size(), 10U);
  EXPECT_EQ(choices[0], "Folder 1 (0 of 10)");
  EXPECT_EQ(choices[1], "Folder 2 (7 of 10)");
  // A full folder stays in the list, so a position in the list still matches the folder's number
  // less one.
  EXPECT_EQ(choices[2], "Folder 3 (10 of 10)");
}

// A name for the failure message, an outcome built by hand and the exact text expected for it.
struct ReportCase {
  const char* name;
  ImportOutcome outcome;
  std::string expected;
};

std::vector<exchange::SkippedBookmark> Skipped(std::size_t count) {
  std::vector<exchange::SkippedBookmark> skipped;
  for (std::size_t i = 0; i < count; ++i)
    skipped.push_back({"T" + std::to_string(i), "http://x/" + std::to_string(i), "full"});
  return skipped;
}

// The lines the report should print for the first entries of Skipped. Each ends in a line break,
// so a case whose report stops after the list has to write its last line by hand.
std::string ListedLines(std::size_t count) {
  std::string lines;
  for (std::size_t i = 0; i < count; ++i)
    lines += "T" + std::to_string(i) + " <http://x/" + std::to_string(i) + ">: full\r\n";
  return lines;
}

// --- the preview ----------------------------------------------------------------------------

std::vector<std::string> SkippedLines(const std::vector<exchange::SkippedBookmark>& skipped) {
  std::vector<std::string> lines;
  // All three parts go into the line, so a difference in title, address or reason is seen.
  for (const auto& link : skipped) lines.push_back(link.title + " <" + link.address + ">: " + link.reason);
  return lines;
}

// The preview of an import is what the import then does, case for case (the folder, each link
// with its file or folder name, each link left out with its reason, the notes), and it writes
// nothing: neither on disk nor in either tree.
TEST(ImportPlan, IsWhatTheImportThenDoesAndWritesNothing) {
  // Collects what makes names and places hard: two links titled "Mail" that need different file
  // names, a title with characters a file name cannot hold, a link without an address, and a link
  // two folders deep, which a handheld folder can only hold side by side with the others.
  const std::string nested = R"(<DL><p>
    <DT><A HREF="https://mail.example/">Mail</A>
    <DT><A HREF="https://mail.example/other">Mail</A>
    <DT><A HREF="https://xn--fsq.example/">a/b: c?</A>
    <DT><A HREF="https://例.example/">Unicode address</A>
    <DT><A HREF="">No address</A>
    <DT><H3>A</H3><DL><p><DT><H3>B</H3><DL><p>
        <DT><A HREF="https://deep.example/">Deep</A>
    </DL><p></DL><p>
</DL><p>)";
  struct Case {
    const char* name;
    std::string html;
    int folder;  // 0: a new folder under Favorites
    // Passed on for handheld imports alone; without a value the folder keeps its name.
    std::optional<std::string> folderName;
    // When empty, the handheld tree is not built.
    std::vector<int> handheldLinks;  // links in each handheld folder
    bool nameTaken;                  // the new folder's name is taken under Favorites already
  };
  const Case cases[] = {
      {"favorites", kBrowserExport, 0, std::nullopt, {}, false},
      {"favorites, names made safe and numbered", nested, 0, std::nullopt, {}, false},
      {"favorites, the folder's name taken", kBrowserExport, 0, std::nullopt, {}, true},
      {"handheld, one place left", kBrowserExport, 2, std::nullopt, {0, 9}, false},
      {"handheld, renamed and cut", nested, 2, "Bookmarks from work", {0, 2}, false},
      {"handheld, a name it cannot keep", nested, 1, "\xE6\x97\xA5\xE6\x9C\xAC", {3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder and session for each case, so no case meets folders or links left by the one
    // before.
    test_support::TempDir temp;
    Session session;
    test_support::BuildFavorites(session, temp);
    if (!c.handheldLinks.empty()) test_support::BuildHandheldTree(session.handheld, c.handheldLinks);
    const ImportSource source = HtmlFileSource(temp.WriteFile("bookmarks.html", c.html));
    // Has to happen before the snapshot, or it would count as a change, and before the preview,
    // which must find the same free name as the import.
    if (c.nameTaken)
      files::CreateFolder(JoinPath(session.favoritesPath, exchange::ImportFolderName(source.name, kWhen)));
    const ImportedBookmarks read = ReadImportSource(source);
    const auto disk = test_support::FolderSnapshot(temp.Join(""));
    const int computerNodes = session.computer.Count();
    const int handheldNodes = session.handheld.Count();
    // A rename would not change the number of nodes, so the folder's text is kept for a check of
    // its own.
    const std::string folderText = c.folder > 0 ? HandheldFolder(session.handheld, c.folder).Text() : "";

    // The preview has to run before the import. Afterwards it would find the new folder's name
    // taken, or the handheld's places filled, and describe another import.
    const ImportOutcome planned = c.folder > 0
                                      ? PlanImportIntoHandheldTree(session, c.folder, read, c.folderName)
                                      : PlanImportIntoComputerTree(session, source, read, kWhen);
    EXPECT_EQ(test_support::FolderSnapshot(temp.Join("")), disk);
    EXPECT_EQ(session.computer.Count(), computerNodes);
    EXPECT_EQ(session.handheld.Count(), handheldNodes);
    if (c.folder > 0) {
      EXPECT_EQ(HandheldFolder(session.handheld, c.folder).Text(), folderText);
    }

    const ImportOutcome done = c.folder > 0 ? ImportIntoHandheldTree(session, c.folder, read, c.folderName)
                                            : ImportIntoComputerTree(session, source, read, kWhen);
    EXPECT_EQ(planned.intoHandheld, done.intoHandheld);
    EXPECT_EQ(planned.folderName, done.folderName);
    EXPECT_EQ(planned.imported, done.imported);
    EXPECT_EQ(planned.placed, done.placed);
    // One place for each imported link, none for those left out.
    EXPECT_EQ(planned.placed.size(), done.imported);
    EXPECT_EQ(SkippedLines(planned.skipped), SkippedLines(done.skipped));
    EXPECT_EQ(planned.notes, done.notes);
    // These two checks keep the comparisons above from passing on empty lists: each case must
    // import something and leave something out.
    EXPECT_GT(done.imported, 0U);
    EXPECT_FALSE(done.skipped.empty());
    // Each place named is where the link went: its file, or the folder's name in the tree.
    for (const exchange::PlacedBookmark& link : done.placed) {
      // A place is the path of the link's file under Favorites, but the folder's name in the
      // handheld tree, read after any renaming.
      if (c.folder == 0) {
        EXPECT_TRUE(files::PathExists("", link.place)) << link.place;
      } else {
        EXPECT_EQ(link.place, HandheldFolder(session.handheld, c.folder).Text());
      }
    }
  }
}

TEST(ImportPlan, RefusesWhatTheImportRefuses) {
  test_support::TempDir temp;
  // Neither tree is loaded here. The source itself reads well, so both refusals come from the
  // state of the session.
  Session session;
  const ImportSource source = HtmlFileSource(temp.WriteFile("bookmarks.html", kBrowserExport));
  const ImportedBookmarks read = ReadImportSource(source);
  EXPECT_THAT(ErrorOf([&] { PlanImportIntoComputerTree(session, source, read, kWhen); }),
              HasSubstr("no Favorites folder"));
  EXPECT_THAT(ErrorOf([&] { PlanImportIntoHandheldTree(session, 1, read); }),
              HasSubstr("no bookmark database"));
}

TEST(ImportReport, SaysWhereTheLinksWentAndListsWhatWasLeftOut) {
  // The outcomes are filled in by position: into the handheld, folder name, number imported, left
  // out, notes, cancelled, places. A change in the order of ImportOutcome's fields must be
  // followed here. With exactly kListedSkippedLinks left out, all are listed and no "more" line
  // follows; beyond that, the line gives the rest, 99990 less the limit. Notes come last, after a
  // blank line. The cancelled cases carry three skipped links to show that such a report does not
  // list them.
  const ReportCase cases[] = {
      {"one link",
       {true, "Mail", 1, {}, {}, false, {}},
       "1 link was imported into handheld folder \"Mail\"."},
      {"nothing left out",
       {false, "x", 3, {}, {}, false, {}},
       "3 links were imported into the new folder \"x\" under Favorites."},
      {"left out, without title or address",
       {true, "d", 0, {{"", "", "it has no address"}, {"Run", "javascript:x", "not a link"}}, {}, false, {}},
       "0 links were imported into handheld folder \"d\".\r\n\r\nNot imported:\r\n(no title): it has no "
       "address\r\n"
       "Run <javascript:x>: not a link"},
      {"notes",
       {true, "d", 2, {}, {"Folders were put side by side.", "The name was cut."}, false, {}},
       "2 links were imported into handheld folder \"d\".\r\n\r\nFolders were put side by side.\r\nThe name "
       "was cut."},
      {"all listed",
       {true, "d", 10, Skipped(kListedSkippedLinks), {}, false, {}},
       "10 links were imported into handheld folder \"d\".\r\n\r\nNot imported:\r\n" +
           ListedLines(kListedSkippedLinks - 1) + "T" + std::to_string(kListedSkippedLinks - 1) +
           " <http://x/" + std::to_string(kListedSkippedLinks - 1) + ">: full"},
      {"too many to list",
       {true, "d", 10, Skipped(99990), {"A note."}, false, {}},
       "10 links were imported into handheld folder \"d\".\r\n\r\nNot imported:\r\n" +
           ListedLines(kListedSkippedLinks) + "... and " + std::to_string(99990 - kListedSkippedLinks) +
           " more.\r\n\r\nA note."},
      {"cancelled",
       {true, "d", 0, Skipped(3), {}, true, {}},
       "The import was cancelled. Nothing was imported."},
      {"cancelled after links",
       {true, "d", 3, Skipped(3), {}, true, {}},
       "The import was cancelled. The 3 links imported before then are in handheld folder \"d\"."},
  };
  // EXPECT lets the loop go on after a mismatch, and the case's name tells which one failed.
  for (const ReportCase& c : cases) EXPECT_EQ(ImportReportText(c.outcome), c.expected) << c.name;
}

}  // namespace
}  // namespace linkstow
