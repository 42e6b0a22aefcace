// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/computer_drop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "editing/browse_handlers.h"
#include "editing/handheld_drop.h"
#include "favorites/bookmark_folders.h"
#include "favorites/safe_file_name.h"
#include "favorites/shortcut_file.h"
#include "platform/files.h"
#include "support/fake_seams.h"
#include "support/file_steps.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"

namespace linkstow {
namespace {

using test_support::FakeSeams;

// Drops links on the computer tree and checks tree, disk and messages together. The fixture makes
// a favorites folder on disk with its tree and a small handheld tree whose key1 is the link
// "Weather". A drop names its source by side and reference and its target by node. When accepted,
// it writes a shortcut file, adds a node under the file's path and returns that node. When ignored
// or refused it returns null and must leave both tree and disk as they were, with a message if the
// user has to know why.
struct ComputerDrop : ::testing::Test {
  ComputerDrop() {
    test_support::BuildFavorites(session, temp);
    // Two links in the first folder, key0 and key1.
    test_support::BuildHandheldTree(session.handheld, {2});
    Node& weather = session.handheld.At("key1");
    weather.SetText("Weather");
    // The extra text is something a shortcut file does not hold, which lets the tests see whether
    // it survives in the node.
    weather.SetFields(test_support::HandheldFields("http://weather.example/today", "Sunny side"));
  }

  // Drags the handheld link `key` onto the computer node `target`, as the handlers leave it;
  // what the drop would have selected.
  Node* DropHandheldLink(const std::string& key, const std::string& target) {
    return ComputerTreeDragDrop(session, fakes.seams, &session.computer.At(target), TreeSide::Handheld,
                                session.handheld.At(key).Ref());
  }

  test_support::TempDir temp;
  Session session;
  // Collects the messages. A drop that should pass quietly is checked by this list being empty.
  FakeSeams fakes;
};

TEST_F(ComputerDrop, AHandheldLinkBecomesAShortcutFileAndANode) {
  const std::string folder = test_support::LinksFolder(session, 3);
  Node* selected = DropHandheldLink("key1", folder);

  // The file name is the link's title with ".url" added, and the whole path is the node's key.
  const std::string path = JoinPath(folder, "Weather.url");
  Node* added = session.computer.Find(path);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Text(), "Weather");
  EXPECT_EQ(added->Kind(), NodeKind::Link);
  // The node carries all the fields, the extra text included, while the file compared below holds
  // the address alone.
  EXPECT_EQ(added->Fields(), test_support::HandheldFields("http://weather.example/today", "Sunny side"));
  EXPECT_EQ(added->Parent(), &session.computer.At(folder));
  // The folder is opened so that the new link can be seen.
  EXPECT_TRUE(session.computer.At(folder).Expanded());
  EXPECT_EQ(selected, added);
  // Compared as a whole, so the section order, the line ends and the repeated address are all
  // fixed by this test.
  EXPECT_EQ(files::ReadFile(path),
            "[Default]\r\nBASEURL=http://weather.example/today\r\n[InternetShortcut]\r\n"
            "URL=http://weather.example/today\r\n");
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(session.handheld.At("key1").Text(), "Weather");  // the source is left alone
}

// An address another program drops is a new link by the same rules: a shortcut file in a folder,
// nothing on a link or the "Bookmarks" container, an unsafe address refused with its reason.
TEST_F(ComputerDrop, AnAddressFromOutsideBecomesAShortcutFileByTheSameRules) {
  const std::string folder = test_support::LinksFolder(session, 3);
  const Node* selected =
      DropAddressOnComputerTree(session, fakes.seams, &session.computer.At(folder), "Weather: today",
                                Link{"https://weather.example/", std::nullopt});
  const std::string path = ShortcutPathFor(folder, "Weather: today");
  const Node* added = session.computer.Find(path);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Text(), "Weather: today");
  EXPECT_EQ(added->Fields(), (Link{"https://weather.example/", std::nullopt}));
  EXPECT_EQ(selected, added);
  EXPECT_NE(files::ReadFile(path).find("URL=https://weather.example/\r\n"), std::string::npos);

  // Taken after the accepted drop, so that the drops below can be shown to add nothing.
  const int before = session.computer.Count();
  EXPECT_EQ(DropAddressOnComputerTree(session, fakes.seams,
                                      &session.computer.At(BookmarksFolderPath(session.favoritesPath)), "x",
                                      Link{"https://x.example/", std::nullopt}),
            nullptr);
  EXPECT_EQ(
      DropAddressOnComputerTree(session, fakes.seams, nullptr, "x", Link{"https://x.example/", std::nullopt}),
      nullptr);
  EXPECT_EQ(session.computer.Count(), before);
  // Drops on the container or on no node are ignored without a word; a message is for an address
  // that is refused.
  EXPECT_TRUE(fakes.messages.shown.empty());

  // The line break inside the address would start a second URL line in the shortcut file.
  EXPECT_EQ(DropAddressOnComputerTree(session, fakes.seams, &session.computer.At(folder), "Two",
                                      Link{"http://a/\r\nURL=http://b/", std::nullopt}),
            nullptr);
  EXPECT_EQ(session.computer.Count(), before);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, ::testing::StartsWith("The link \"Two\" was not copied: "));
}

TEST_F(ComputerDrop, TheFavoritesRootTakesTheFileDirectly) {
  // The root takes links itself, unlike the "Bookmarks" folder below it, which just holds the ten
  // link folders.
  EXPECT_NE(DropHandheldLink("key1", session.favoritesPath), nullptr);
  EXPECT_TRUE(session.computer.Contains(JoinPath(session.favoritesPath, "Weather.url")));
  EXPECT_TRUE(std::filesystem::exists(JoinPath(session.favoritesPath, "Weather.url")));
}

TEST_F(ComputerDrop, AComputerLinkIsCopiedAndStaysWhereItWas) {
  Node& news = test_support::AddComputerLink(session.computer, test_support::LinksFolder(session, 1), "News",
                                             "http://news.example/");
  // The original's path is kept to check after the drop that node and file are both still there: a
  // drag within the computer tree copies and does not move.
  const std::string original = news.Key();
  const Node* selected =
      ComputerTreeDragDrop(session, fakes.seams, &session.computer.At(test_support::LinksFolder(session, 2)),
                           TreeSide::Computer, news.Ref());

  const std::string copy = JoinPath(test_support::LinksFolder(session, 2), "News.url");
  ASSERT_TRUE(session.computer.Contains(copy));
  EXPECT_EQ(session.computer.At(copy).Address(), "http://news.example/");
  EXPECT_TRUE(session.computer.Contains(original));
  EXPECT_TRUE(std::filesystem::exists(original));
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(selected, &session.computer.At(copy));
}

TEST_F(ComputerDrop, IgnoresDropsWithoutATargetFolder) {
  // Lies directly in the favorites folder. It serves as the link to drop on, and it is one of the
  // two entries counted there at the end.
  Node& news =
      test_support::AddComputerLink(session.computer, session.favoritesPath, "News", "http://news.example/");
  const int before = session.computer.Count();
  const std::string bookmarks = JoinPath(session.favoritesPath, "Bookmarks");

  // No target: only DragNode goes.
  EXPECT_EQ(ComputerTreeDragDrop(session, fakes.seams, nullptr, TreeSide::Handheld,
                                 session.handheld.At("key1").Ref()),
            nullptr);

  EXPECT_EQ(DropHandheldLink("key1", news.Key()), nullptr);  // a link as target
  EXPECT_EQ(DropHandheldLink("key1", bookmarks), nullptr);   // the container of Links 01 to Links 10

  // A folder as source; no source at all.
  EXPECT_EQ(ComputerTreeDragDrop(session, fakes.seams, &session.computer.At(session.favoritesPath),
                                 TreeSide::Handheld, session.handheld.At("Bookmarks1").Ref()),
            nullptr);
  // An empty reference stands for a drag that has no source node.
  EXPECT_EQ(ComputerTreeDragDrop(session, fakes.seams, &session.computer.At(session.favoritesPath),
                                 TreeSide::Handheld, NodeRef{}),
            nullptr);

  EXPECT_EQ(session.computer.Count(), before);
  EXPECT_TRUE(fakes.messages.shown.empty());
  // A default directory iterator marks the end, so this counts the entries: still just the ten
  // link folders.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bookmarks), {}), 10);
  // The "Bookmarks" folder and News.url. A stray shortcut from an ignored drop would make it
  // three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(session.favoritesPath), {}), 2);
}

TEST_F(ComputerDrop, ANameTheFolderAlreadyHoldsIsRefusedWithoutTouchingTheFile) {
  const std::string folder = test_support::LinksFolder(session, 4);
  DropHandheldLink("key1", folder);
  const std::string path = JoinPath(folder, "Weather.url");
  // Changes the file behind the node, so a second drop that wrote the same link again would be
  // noticed.
  files::WriteFile(path, "kept");
  const int before = session.computer.Count();

  const Node* selected = DropHandheldLink("key1", folder);

  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_NE(fakes.messages.shown[0].text.find("already holds a link"), std::string::npos);
  EXPECT_NE(fakes.messages.shown[0].text.find("Weather"), std::string::npos);
  // Information, not Exclamation: the name is taken, but nothing is wrong with the link itself.
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(session.computer.Count(), before);
  EXPECT_EQ(files::ReadFile(path), "kept");
  EXPECT_EQ(selected, nullptr);
}

TEST_F(ComputerDrop, ANameThatDiffersOnlyInLetterCaseIsTheSameFile) {
  const std::string folder = test_support::LinksFolder(session, 5);
  // On a disk that minds letter case, weather.url and Weather.url could both exist. The drop still
  // has to treat them as one name.
  test_support::AddComputerLink(session.computer, folder, "weather", "http://old.example/");
  const int before = session.computer.Count();
  DropHandheldLink("key1", folder);

  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Information);
  // No second node next to "weather", and the file below still has its old address.
  EXPECT_EQ(session.computer.Count(), before);
  EXPECT_EQ(files::ReadFile(JoinPath(folder, "weather.url")),
            "[InternetShortcut]\r\nURL=http://old.example/\r\n");
}

TEST_F(ComputerDrop, AFileThatNoNodeStandsForIsReplaced) {
  const std::string folder = test_support::LinksFolder(session, 6);
  const std::string path = JoinPath(folder, "Weather.url");
  // Put on the disk without a node. The tree decides whether a name is taken, so this file does
  // not block the drop.
  files::WriteFile(path, "[InternetShortcut]\r\nURL=http://stale.example/\r\n");
  DropHandheldLink("key1", folder);

  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(session.computer.Contains(path));
  EXPECT_NE(files::ReadFile(path).find("URL=http://weather.example/today\r\n"), std::string::npos);
  // The old address must be gone entirely, not left behind the new text.
  EXPECT_EQ(files::ReadFile(path).find("stale"), std::string::npos);
}

// The folder refuses new files, whoever runs the test.
TEST_F(ComputerDrop, AShortcutThatCannotBeWrittenIsReportedAndGetsNoNode) {
  const std::string folder = test_support::LinksFolder(session, 7);
  const int before = session.computer.Count();
  const Node* selected = nullptr;
  {
    // Applies to creating files in this one folder and ends with the block, so the checks below
    // run under normal conditions.
    const auto refusal = test_support::FileSteps::Refuse(test_support::Step::kCreate, folder);
    selected = DropHandheldLink("key1", folder);
  }

  const std::string path = JoinPath(folder, "Weather.url");
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  // The message has to name the file that could not be written.
  EXPECT_NE(fakes.messages.shown[0].text.find(path), std::string::npos) << fakes.messages.shown[0].text;
  EXPECT_EQ(session.computer.Count(), before);
  // The file has to be written before its node is added, or a failed write would leave a node
  // without a file.
  EXPECT_FALSE(session.computer.Contains(path));
  EXPECT_EQ(selected, nullptr);
  // A failed write must leave nothing behind, not even a half-written file.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// An address beyond Windows-1252 goes into the shortcut's wide section, as Windows writes it.
TEST_F(ComputerDrop, AnAddressBeyondWindows1252IsWrittenWhole) {
  const std::string folder = test_support::LinksFolder(session, 8);
  session.handheld.At("key1").SetFields(Link{"http://example.com/\u4E2D", std::nullopt});
  DropHandheldLink("key1", folder);

  EXPECT_TRUE(fakes.messages.shown.empty());
  // Read back through the program's own reader, which shows that the character survives the way to
  // the file and back.
  EXPECT_EQ(ReadShortcutUrl(JoinPath(folder, "Weather.url")), "http://example.com/\u4E2D");
  EXPECT_EQ(session.computer.At(JoinPath(folder, "Weather.url")).Address(), "http://example.com/\u4E2D");
}

struct UnsafeAddressDrop {
  const char* name;
  std::string address;
};

// GoogleTest finds this function by its name and argument type and uses it to print a row. It
// shows the row's name rather than an address with control characters in it.
void PrintTo(const UnsafeAddressDrop& row, std::ostream* os) { *os << row.name; }

class ComputerDropOfAnUnsafeAddress : public ComputerDrop,
                                      public ::testing::WithParamInterface<UnsafeAddressDrop> {};

// Such an address would give the shortcut file lines of its own, another address among them.
TEST_P(ComputerDropOfAnUnsafeAddress, IsRefusedNamingTheLinkAndWritesNothing) {
  const std::string folder = test_support::LinksFolder(session, 8);
  // A file no node stands for would be replaced by an accepted drop; this one is left alone.
  const std::string stale = JoinPath(folder, "Weather.url");
  files::WriteFile(stale, "[InternetShortcut]\r\nURL=http://stale.example/\r\n");
  session.handheld.At("key1").SetFields(test_support::HandheldFields(GetParam().address, "Sunny side"));
  const int before = session.computer.Count();

  const Node* selected = DropHandheldLink("key1", folder);

  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  const test_support::ShownMessage& shown = fakes.messages.shown[0];
  // The reason comes from the same function the test calls here, so its wording can change without
  // breaking this test.
  EXPECT_EQ(shown.text,
            "The link \"Weather\" was not copied: " + UnsafeAddressReason(GetParam().address) + ".");
  EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
  EXPECT_EQ(session.computer.Count(), before);
  EXPECT_EQ(selected, nullptr);
  EXPECT_EQ(files::ReadFile(stale), "[InternetShortcut]\r\nURL=http://stale.example/\r\n");
  // The file placed above is the only one, so the refused drop created no file under another name.
  EXPECT_EQ(files::ListFolder(folder).size(), 1U);
}

// A carriage return or a line feed is refused on its own, not just as a pair. The zero character
// is added as a single character, because a literal with a zero inside would end there when made
// into a string.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ComputerDropOfAnUnsafeAddress,
    ::testing::Values(UnsafeAddressDrop{"AnotherAddressAndAnIconOnANetworkShare",
                                        "http://a/\r\nIconFile=\\\\host\\share\\i.ico\r\nURL=http://b/"},
                      UnsafeAddressDrop{"LineFeedAlone", "http://a/\nURL=http://b/"},
                      UnsafeAddressDrop{"CarriageReturnAlone", "http://a/\rURL=http://b/"},
                      UnsafeAddressDrop{"ZeroCharacter", std::string("http://a/") + '\0' + "http://b/"}),
    [](const auto& param) { return std::string(param.param.name); });

// It comes back as a new record of the database, though: the computer holds a shortcut file,
// not the handheld's record.
TEST_F(ComputerDrop, AHandheldLinkSentToTheComputerAndBackKeepsItsExtraTextButIsANewRecord) {
  // Gives the source a record of its own, so the checks below can tell whether it travels with the
  // link.
  session.handheld.At("key1").SetRecord(HandheldRecord{0x10, {0, 0, 7}, {}});
  Node* onComputer = DropHandheldLink("key1", test_support::LinksFolder(session, 1));
  ASSERT_NE(onComputer, nullptr);
  // The copy on the computer starts without a record, although its source has one.
  EXPECT_EQ(onComputer->Record(), std::nullopt);

  // The way back starts from the computer node, not from the file, which is how the extra text can
  // return: the node still has it in its fields.
  Node* back = HandheldTreeDragDrop(session, fakes.seams, &session.handheld.At("Bookmarks2"),
                                    TreeSide::Computer, onComputer->Ref());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Parent()->Key(), "Bookmarks2");
  EXPECT_EQ(back->Text(), "Weather");
  EXPECT_EQ(back->Fields().extraText, "Sunny side");
  EXPECT_EQ(back->Fields(), session.handheld.At("key1").Fields());
  // Without a record it counts as new, even though its title and fields equal those of key1, which
  // is still in the handheld tree.
  EXPECT_EQ(back->Record(), std::nullopt);
}

TEST_F(ComputerDrop, TheComputerViewsHandlersDispatchHere) {
  test_support::FakeTreeViewPort view;
  BrowseHandlers handlers{session, fakes.seams, TreeSide::Computer, view};
  // The side passed here is where the drag comes from. The tree that receives it was fixed when
  // the handlers were built.
  const Node* selected = handlers.Drop(&session.computer.At(test_support::LinksFolder(session, 9)),
                                       TreeSide::Handheld, session.handheld.At("key1").Ref());
  EXPECT_EQ(selected, session.computer.Find(JoinPath(test_support::LinksFolder(session, 9), "Weather.url")));
  // Find gives null when there is no such node, and two nulls would pass the comparison above.
  EXPECT_NE(selected, nullptr);
}

}  // namespace
}  // namespace linkstow
