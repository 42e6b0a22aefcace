// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/handheld_drop.h"

#include <gtest/gtest.h>

#include "editing/browse_handlers.h"
#include "support/fake_seams.h"
#include "support/tree_fixtures.h"
#include "trees/unique_key.h"

namespace linkstow {
namespace {

using test_support::ChildKeys;
using test_support::FakeSeams;
using test_support::HandheldFields;

// Handheld folders 1 to 3 hold 2, 9 and 10 links: key0 key1 | key2 … key10 | key11 … key20.
// The computer tree holds one link, News.
struct HandheldDrop : ::testing::Test {
  HandheldDrop() {
    test_support::BuildHandheldTree(session.handheld, {2, 9, 10});
    session.computer.Add("C:", "Favorites", NodeKind::Folder);
    Node& news = session.computer.AddChild("C:", "C:\\News.url", "News", NodeKind::Link);
    news.SetFields(Link{"http://news.example/", std::nullopt});
  }

  Tree& handheld() { return session.handheld; }

  // Each returns what the drop would have selected.
  Node* CopyNewsOnto(const std::string& target) {
    return HandheldTreeDragDrop(session, fakes.seams, &handheld().At(target), TreeSide::Computer,
                                session.computer.At("C:\\News.url").Ref());
  }

  Node* Move(const std::string& link, const std::string& target) {
    return HandheldTreeDragDrop(session, fakes.seams, &handheld().At(target), TreeSide::Handheld,
                                handheld().At(link).Ref());
  }

  // Exactly one message must have been shown, so a test that provokes a second refusal has to
  // empty the list in between. The ASSERT leaves only this helper, not the test that called it.
  void ExpectFolderFullMessage() const {
    ASSERT_EQ(fakes.messages.shown.size(), 1U);
    EXPECT_EQ(fakes.messages.shown[0].text,
              "Try another folder. The maximum links for this folder has been reached.");
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::Ok);
  }

  // Tree positions count from 1: the root is at 1, Bookmarks1 at 2 and Bookmarks10 at 11. Links
  // come after all of these, so removing and adding links must never shift a folder.
  void ExpectFoldersInPlace() {
    EXPECT_EQ(handheld().At(1).Key(), "Root");
    for (int i = 2; i <= 11; ++i) EXPECT_EQ(handheld().At(i).Key(), "Bookmarks" + std::to_string(i - 1));
  }

  Session session;
  FakeSeams fakes;
};

// --- Copies from the computer tree -----------------------------------------------------------

// An address another program drops is copied in as a computer link is: the clock in its key, no
// ExtraText, the folder's last link, and a full folder says so.
TEST_F(HandheldDrop, AnAddressFromOutsideIsCopiedInAsAComputerLinkIs) {
  fakes.clock.now = {7, 5};
  const Node* selected = DropAddressOnHandheldTree(session, fakes.seams, &handheld().At("key0"), "Mozilla",
                                                   Link{"https://www.mozilla.org/", std::nullopt});
  Node& added = handheld().At("key0\\Mozilla0705");
  EXPECT_EQ(added.Parent(), &handheld().At("Bookmarks1"));
  EXPECT_EQ(added.Fields(), (Link{"https://www.mozilla.org/", std::nullopt}));
  EXPECT_FALSE(added.Record());
  EXPECT_EQ(selected, &added);

  const int before = handheld().Count();
  EXPECT_EQ(DropAddressOnHandheldTree(session, fakes.seams, &handheld().At("Bookmarks3"), "Full",
                                      Link{"https://full.example/", std::nullopt}),
            nullptr);
  EXPECT_EQ(DropAddressOnHandheldTree(session, fakes.seams, nullptr, "Nowhere",
                                      Link{"https://x.example/", std::nullopt}),
            nullptr);
  EXPECT_EQ(handheld().Count(), before);
  EXPECT_EQ(fakes.messages.Texts(), std::vector<std::string>{kFolderFullMessage});
  ExpectFoldersInPlace();
}

TEST_F(HandheldDrop, ACopyEndsTheFolderWithTheClockInItsKey) {
  fakes.clock.now = {7, 5};  // 10:07:05
  const Node* selected = CopyNewsOnto("Bookmarks1");

  Node& folder = handheld().At("Bookmarks1");
  EXPECT_EQ(ChildKeys(folder), (std::vector<std::string>{"key0", "key1", "Bookmarks1\\News0705"}));
  Node& added = handheld().At("Bookmarks1\\News0705");
  EXPECT_EQ(added.Text(), "News");
  EXPECT_EQ(added.Kind(), NodeKind::Link);
  EXPECT_EQ(added.Address(), "http://news.example/");
  EXPECT_EQ(added.Index(), handheld().Count());
  EXPECT_TRUE(folder.Expanded());
  EXPECT_EQ(selected, &added);
  EXPECT_TRUE(session.computer.Contains("C:\\News.url"));  // the source stays
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// The four times give four different keys, so no number is appended, and four links stay well
// under the limit of the folder, which starts empty. Without padding, 12:03 would give 123 instead
// of 1203.
TEST_F(HandheldDrop, ClockDigitsAreTwoEachWithLeadingZeros) {
  const std::vector<std::pair<MinuteSecond, std::string>> cases = {
      {{0, 0}, "0000"}, {{59, 59}, "5959"}, {{9, 30}, "0930"}, {{12, 3}, "1203"}};
  for (const auto& [now, digits] : cases) {
    fakes.clock.now = now;
    CopyNewsOnto("Bookmarks4");
    EXPECT_TRUE(handheld().Contains("Bookmarks4\\News" + digits)) << digits;
  }
}

TEST_F(HandheldDrop, ADropOntoALinkLandsLastInItsFolderWithTheLinksKeyInFront) {
  const Node* selected = CopyNewsOnto("key0");
  Node& folder = handheld().At("Bookmarks1");
  EXPECT_EQ(ChildKeys(folder), (std::vector<std::string>{"key0", "key1", "key0\\News0705"}));
  EXPECT_EQ(handheld().At("key0\\News0705").Parent(), &folder);
  EXPECT_EQ(selected, &handheld().At("key0\\News0705"));
}

TEST_F(HandheldDrop, TwoCopiesWithinOneSecondKeepBothLinks) {
  CopyNewsOnto("Bookmarks1");
  CopyNewsOnto("Bookmarks1");
  const Node* selected = CopyNewsOnto("Bookmarks1");
  EXPECT_EQ(ChildKeys(handheld().At("Bookmarks1")),
            (std::vector<std::string>{"key0", "key1", "Bookmarks1\\News0705", "Bookmarks1\\News0705#2",
                                      "Bookmarks1\\News0705#3"}));
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->Key(), "Bookmarks1\\News0705#3");
}

// --- The ten-link limit ----------------------------------------------------------------------

TEST_F(HandheldDrop, TheTenthLinkFitsAndTheEleventhIsRefused) {
  CopyNewsOnto("Bookmarks2");  // nine links: the tenth fits
  EXPECT_EQ(handheld().At("Bookmarks2").ChildCount(), 10);
  EXPECT_TRUE(fakes.messages.shown.empty());

  const int before = handheld().Count();
  fakes.clock.now = {8, 0};
  EXPECT_EQ(CopyNewsOnto("Bookmarks2"), nullptr);
  ExpectFolderFullMessage();
  fakes.messages.shown.clear();
  EXPECT_EQ(CopyNewsOnto("key2"), nullptr);  // onto one of its links
  ExpectFolderFullMessage();
  EXPECT_EQ(handheld().Count(), before);
  EXPECT_EQ(handheld().At("Bookmarks2").ChildCount(), 10);
}

TEST_F(HandheldDrop, AMoveInsideAFullFolderIsRefused) {
  const auto before = ChildKeys(handheld().At("Bookmarks3"));
  EXPECT_EQ(Move("key11", "key15"), nullptr);
  ExpectFolderFullMessage();
  EXPECT_EQ(ChildKeys(handheld().At("Bookmarks3")), before);
}

TEST_F(HandheldDrop, TheRootIsRefusedWithTheMaximumMessage) {
  const int before = handheld().Count();
  CopyNewsOnto("Root");
  ExpectFolderFullMessage();
  EXPECT_EQ(handheld().Count(), before);
}

TEST_F(HandheldDrop, TheRootIsRefusedEvenWithFewerThanTenChildren) {
  session.handheld.Clear();
  handheld().Add("Root", "Database", NodeKind::Folder);
  CopyNewsOnto("Root");
  ExpectFolderFullMessage();
  EXPECT_EQ(handheld().Count(), 1);
}

// --- Moves inside the handheld tree ----------------------------------------------------------

TEST_F(HandheldDrop, AMoveKeepsTextAndWholeTagAndLandsLast) {
  const Link tag = handheld().At("key0").Fields();
  const Node* selected = Move("key0", "Bookmarks4");
  EXPECT_FALSE(handheld().Contains("key0"));
  Node& moved = handheld().At("Bookmarks4\\Link 0");
  EXPECT_EQ(moved.Text(), "Link 0");
  EXPECT_EQ(moved.Fields(), tag);
  EXPECT_EQ(moved.Parent()->Key(), "Bookmarks4");
  EXPECT_EQ(moved.Index(), handheld().Count());
  EXPECT_EQ(selected, &moved);
  EXPECT_TRUE(handheld().At("Bookmarks4").Expanded());
  EXPECT_EQ(handheld().Count(), 11 + 21);
  ExpectFoldersInPlace();
}

// Titles and tags longer than a string keeps inline: the dragged node is destroyed part way
// through a move, and a move that read its text or tag after that would read freed memory
// (which the sanitizer run catches) instead of what the link held.
TEST_F(HandheldDrop, AMoveOfALinkWithLongTextsKeepsThemWhicheverWayItsKeyGoes) {
  const std::string title = "A title well beyond what a string keeps inline";
  const Link tag = HandheldFields("http://example.com/a/long/address/that/needs/the/heap", "long extra text");
  handheld().At("key0").SetText(title);
  handheld().At("key0").SetFields(tag);

  Move("key0", "Bookmarks4");  // a new key: the new node comes before the old one goes
  const std::string key = "Bookmarks4\\" + title;
  EXPECT_EQ(handheld().At(key).Text(), title);
  EXPECT_EQ(handheld().At(key).Fields(), tag);

  Move(key, "Bookmarks4");  // the same key: the old node goes first
  EXPECT_EQ(handheld().At(key).Text(), title);
  EXPECT_EQ(handheld().At(key).Fields(), tag);
  EXPECT_EQ(handheld().At(key).Index(), handheld().Count());
}

// A moved link is still the database record it was loaded from, whichever way its key goes; a
// copy from the computer tree is a new record.
TEST_F(HandheldDrop, AMoveTakesTheLinksRecordAlongAndACopyHasNone) {
  const HandheldRecord record{0x50, {0x12, 0x34, 0x56}, {1, 2, 3, 4, 5, 6, 7}};
  handheld().At("key0").SetRecord(record);

  Move("key0", "Bookmarks4");  // a new key: the new node comes before the old one goes
  EXPECT_EQ(handheld().At("Bookmarks4\\Link 0").Record(), record);
  Move("Bookmarks4\\Link 0", "Bookmarks4");  // the same key: the old node goes first
  EXPECT_EQ(handheld().At("Bookmarks4\\Link 0").Record(), record);

  // Nothing gives a computer link a record; even one that had one would be copied as a new one.
  session.computer.At("C:\\News.url").SetRecord(record);
  CopyNewsOnto("Bookmarks4");
  EXPECT_EQ(handheld().At("Bookmarks4\\News0705").Record(), std::nullopt);
}

// key2 goes first and key3 second, so they end up in that order behind the untouched links. The
// folder keeps its nine links throughout, which leaves it below the limit.
TEST_F(HandheldDrop, AMoveOntoASiblingOrItsOwnFolderPutsItLast) {
  Move("key2", "key5");
  EXPECT_EQ(ChildKeys(handheld().At("Bookmarks2")).back(), "key5\\Link 2");
  Move("key3", "Bookmarks2");
  const auto keys = ChildKeys(handheld().At("Bookmarks2"));
  EXPECT_EQ(keys.size(), 9U);
  EXPECT_EQ(keys.back(), "Bookmarks2\\Link 3");
  EXPECT_EQ(keys[keys.size() - 2], "key5\\Link 2");
  ExpectFoldersInPlace();
}

// On the second move the formed key is the one the link already has. That key counts as free
// because its holder is about to go; otherwise the link would be renamed to Bookmarks1\Link 0#2.
TEST_F(HandheldDrop, AMoveIntoTheKeyItAlreadyHoldsKeepsItAndPutsItLast) {
  Move("key0", "Bookmarks1");  // Bookmarks1\Link 0, after key1
  Move("Bookmarks1\\Link 0", "Bookmarks1");
  EXPECT_EQ(ChildKeys(handheld().At("Bookmarks1")), (std::vector<std::string>{"key1", "Bookmarks1\\Link 0"}));
  Move("key1", "Bookmarks1");
  EXPECT_EQ(ChildKeys(handheld().At("Bookmarks1")),
            (std::vector<std::string>{"Bookmarks1\\Link 0", "Bookmarks1\\Link 1"}));
  EXPECT_EQ(handheld().At("Bookmarks1\\Link 1").Index(), handheld().Count());
}

TEST_F(HandheldDrop, AMoveOntoAFolderHoldingTheSameTitleKeepsBothLinks) {
  handheld().At("key1").SetText("Same");
  Move("key1", "Bookmarks4");
  handheld().At("key0").SetText("Same");
  const Link tag = handheld().At("key0").Fields();
  Move("key0", "Bookmarks4");
  EXPECT_EQ(ChildKeys(handheld().At("Bookmarks4")),
            (std::vector<std::string>{"Bookmarks4\\Same", "Bookmarks4\\Same#2"}));
  EXPECT_EQ(handheld().At("Bookmarks4\\Same#2").Fields(), tag);
  EXPECT_EQ(handheld().At("Bookmarks1").ChildCount(), 0);
}

// A click whose pointer slips by a pixel starts a drag that ends where it began: in a full
// folder as in any other, the link stays and no message comes.
TEST_F(HandheldDrop, ALinkDroppedOntoItselfStaysAsItIsAndShowsNothingEvenInAFullFolder) {
  for (const char* key : {"key0", "key11", "key20"}) {  // folders of 2 and 10 links
    Node* folder = handheld().At(key).Parent();
    const auto before = ChildKeys(*folder);
    EXPECT_EQ(Move(key, key), nullptr) << key;
    EXPECT_EQ(ChildKeys(*folder), before) << key;
    EXPECT_TRUE(fakes.messages.shown.empty()) << key;
  }
  // A move onto another link of the full folder, or onto the folder, is still refused.
  Move("key11", "key12");
  ExpectFolderFullMessage();
}

// --- Drops that do nothing -------------------------------------------------------------------

TEST_F(HandheldDrop, NothingHappensWithoutATargetOrWithoutALink) {
  const int before = handheld().Count();

  EXPECT_EQ(HandheldTreeDragDrop(session, fakes.seams, nullptr, TreeSide::Computer,
                                 session.computer.At("C:\\News.url").Ref()),
            nullptr);  // over empty space

  // A folder is never dragged.
  EXPECT_EQ(HandheldTreeDragDrop(session, fakes.seams, &handheld().At("Bookmarks1"), TreeSide::Computer,
                                 session.computer.At("C:").Ref()),
            nullptr);

  EXPECT_EQ(Move("Bookmarks1", "Bookmarks4"), nullptr);

  EXPECT_EQ(
      HandheldTreeDragDrop(session, fakes.seams, &handheld().At("Bookmarks1"), TreeSide::Handheld, NodeRef{}),
      nullptr);

  EXPECT_EQ(handheld().Count(), before);
  EXPECT_TRUE(fakes.messages.shown.empty());
  ExpectFoldersInPlace();
}

TEST_F(HandheldDrop, TheHandheldViewsHandlersDispatchHere) {
  test_support::FakeTreeViewPort view;
  BrowseHandlers handlers{session, fakes.seams, TreeSide::Handheld, view};
  const Node* selected = handlers.Drop(&handheld().At("Bookmarks5"), TreeSide::Computer,
                                       session.computer.At("C:\\News.url").Ref());
  EXPECT_EQ(selected, handheld().Find("Bookmarks5\\News0705"));
  EXPECT_NE(selected, nullptr);
}

// --- Unique keys -----------------------------------------------------------------------------

TEST(UniqueKeys, KeepTheFormedKeyWhenFreeElseAddTheFirstFreeNumber) {
  Tree tree;
  tree.Add("a", "A", NodeKind::Folder);
  tree.AddChild("a", "a#2", "A2", NodeKind::Link);
  tree.AddChild("a", "b", "B", NodeKind::Link);
  EXPECT_EQ(UniqueKey(tree, "free"), "free");
  EXPECT_EQ(UniqueKey(tree, "b"), "b#2");
  EXPECT_EQ(UniqueKey(tree, "a"), "a#3");
  EXPECT_EQ(UniqueKey(tree, "b", "b"), "b");      // its own key, about to be given up
  EXPECT_EQ(UniqueKey(tree, "a", "a#2"), "a#2");  // as above, behind a taken key
}

}  // namespace
}  // namespace linkstow
