// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/link_clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editing/computer_drop.h"
#include "editing/handheld_drop.h"
#include "platform/files.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"

namespace linkstow {
namespace {

using test_support::FakeSeams;

// Both trees as the loaders leave them, with the Favorites folder on disk: News in "Links 03"
// and Weather in "Links 05" on the computer; handheld folders 1 to 3 hold 2, 9 and 10 links
// (key0 key1 | key2 … key10 | key11 … key20), key1 titled Weather.
struct World {
  World() {
    test_support::BuildFavorites(session, temp);
    test_support::AddComputerLink(session.computer, Links(3), "News", "http://news.example/");
    test_support::AddComputerLink(session.computer, Links(5), "Weather", "http://weather.example/");
    test_support::BuildHandheldTree(session.handheld, {2, 9, 10});
    session.handheld.At("key1").SetText("Weather");
    fakes.clock.now = {7, 5};
  }

  [[nodiscard]] std::string Links(int i) const { return test_support::LinksFolder(session, i); }
  [[nodiscard]] Tree& TreeOn(TreeSide side) { return TreeOf(session, side); }
  // A node named as the tables name it: a handheld key as it is, a computer node by its path
  // below the Favorites folder ("" for the folder itself).
  Node& At(TreeSide side, std::string name) {
    if (side == TreeSide::Handheld) return session.handheld.At(name);
    if (name.empty()) return session.computer.At(session.favoritesPath);
    std::replace(name.begin(), name.end(), '/', kPathSeparator);
    return session.computer.At(JoinPath(session.favoritesPath, name));
  }

  // Everything a drop or a paste can change, with the Favorites folder's own path left out so
  // that two worlds compare: both trees node by node, the files under Favorites with their
  // contents, and the messages shown.
  [[nodiscard]] std::string Snapshot() const {
    std::string out;
    for (const Tree* tree : {&session.computer, &session.handheld}) {
      for (int i = 1; i <= tree->Count(); ++i) {
        const Node& node = tree->At(i);
        out += Relative(node.Key()) + " | " + node.Text() + " | " + node.Address() + " | " +
               node.Fields().extraText.value_or("-") + " | " +
               (node.Parent() != nullptr ? Relative(node.Parent()->Key()) : "-") + " | " +
               std::to_string(node.Row()) + (node.Expanded() ? " open" : "") + "\n";
      }
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(session.favoritesPath)) {
      if (entry.is_regular_file()) {
        files.push_back(Relative(entry.path().string()) + ":\n" + files::ReadFile(entry.path().string()));
      }
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) out += file;
    for (const std::string& text : fakes.messages.Texts()) out += "message: " + text + "\n";
    return out;
  }

  // The node a drop or a paste hands the view to select, as two worlds compare it.
  [[nodiscard]] std::string Selected(const Node* node) const {
    return node != nullptr ? Relative(node->Key()) : "-";
  }

  [[nodiscard]] std::string Relative(const std::string& path) const {
    return path.rfind(session.favoritesPath, 0) == 0 ? "~" + path.substr(session.favoritesPath.size()) : path;
  }

  test_support::TempDir temp;
  Session session;
  FakeSeams fakes;
};

// One link moved without a drag, and the drag that does the same.
struct PasteCase {
  const char* name;
  TreeSide from;
  const char* link;  // as World::At names it
  bool cut;
  TreeSide to;
  const char* pasteOn;  // the node selected when Paste is chosen
  const char* dropOn;   // the drop target that the paste stands for: pasteOn when null
  bool changes;         // whether anything changes (a refusal's message counts)
};

std::ostream& operator<<(std::ostream& out, const PasteCase& c) { return out << c.name; }

class PasteDoesWhatADropDoes : public ::testing::TestWithParam<PasteCase> {};

// A paste and the drop it stands for, each in a world of its own, leave both worlds alike:
// the same nodes, keys, files and messages, and the same node to select.
TEST_P(PasteDoesWhatADropDoes, InTreesFilesMessagesAndSelection) {
  const PasteCase& c = GetParam();
  World dropped;
  World pasted;

  // The drag: the link released on the target.
  Node* target = &dropped.At(c.to, c.dropOn != nullptr ? c.dropOn : c.pasteOn);
  const NodeRef dragged = dropped.At(c.from, c.link).Ref();
  Node* droppedSelects =
      c.to == TreeSide::Computer
          ? ComputerTreeDragDrop(dropped.session, dropped.fakes.seams, target, c.from, dragged)
          : HandheldTreeDragDrop(dropped.session, dropped.fakes.seams, target, c.from, dragged);

  // The keys: the link copied or cut, then pasted on the target.
  LinkClipboard clipboard(pasted.session, pasted.fakes.seams);
  if (c.cut) {
    clipboard.Cut(&pasted.At(c.from, c.link));
  } else {
    clipboard.Copy(&pasted.At(c.from, c.link));
  }
  ASSERT_EQ(clipboard.Held(), &pasted.At(c.from, c.link));
  const std::string before = pasted.Snapshot();
  ASSERT_TRUE(clipboard.CanPaste(&pasted.At(c.to, c.pasteOn)));
  Node* pastedSelects = clipboard.Paste(&pasted.At(c.to, c.pasteOn));

  EXPECT_EQ(pasted.Snapshot() != before, c.changes);
  EXPECT_EQ(pasted.Snapshot(), dropped.Snapshot());
  EXPECT_EQ(pasted.Selected(pastedSelects), dropped.Selected(droppedSelects));
}

constexpr TreeSide kComputer = TreeSide::Computer;
constexpr TreeSide kHandheld = TreeSide::Handheld;

INSTANTIATE_TEST_SUITE_P(
    Cases, PasteDoesWhatADropDoes,
    ::testing::Values(
        // Copies onto the handheld tree.
        PasteCase{"ComputerLinkOntoAHandheldFolder", kComputer, "Bookmarks/Links 03/News.url", false,
                  kHandheld, "Bookmarks2", nullptr, true},
        PasteCase{"ComputerLinkOntoAHandheldLink", kComputer, "Bookmarks/Links 03/News.url", false, kHandheld,
                  "key0", nullptr, true},
        PasteCase{"ComputerLinkOntoAFullFolder", kComputer, "Bookmarks/Links 03/News.url", false, kHandheld,
                  "Bookmarks3", nullptr, true},
        PasteCase{"ComputerLinkOntoALinkOfAFullFolder", kComputer, "Bookmarks/Links 03/News.url", false,
                  kHandheld, "key15", nullptr, true},
        PasteCase{"ComputerLinkOntoTheHandheldRoot", kComputer, "Bookmarks/Links 03/News.url", false,
                  kHandheld, "Root", nullptr, true},
        // Copies onto the computer tree.
        PasteCase{"HandheldLinkOntoAComputerFolder", kHandheld, "key0", false, kComputer,
                  "Bookmarks/Links 01", nullptr, true},
        PasteCase{"HandheldLinkOntoAComputerLinkMeaningItsFolder", kHandheld, "key0", false, kComputer,
                  "Bookmarks/Links 03/News.url", "Bookmarks/Links 03", true},
        PasteCase{"HandheldLinkOntoTheFavoritesRoot", kHandheld, "key0", false, kComputer, "", nullptr, true},
        PasteCase{"HandheldLinkOntoTheBookmarksContainer", kHandheld, "key0", false, kComputer, "Bookmarks",
                  nullptr, false},
        PasteCase{"HandheldLinkOntoAFolderHoldingItsName", kHandheld, "key1", false, kComputer,
                  "Bookmarks/Links 05", nullptr, true},
        PasteCase{"CutHandheldLinkOntoAComputerFolderIsCopied", kHandheld, "key1", true, kComputer,
                  "Bookmarks/Links 02", nullptr, true},
        PasteCase{"ComputerLinkOntoAnotherComputerFolder", kComputer, "Bookmarks/Links 03/News.url", false,
                  kComputer, "Bookmarks/Links 07", nullptr, true},
        // Moves inside the handheld tree.
        PasteCase{"CutLinkOntoAnotherFolder", kHandheld, "key0", true, kHandheld, "Bookmarks2", nullptr,
                  true},
        PasteCase{"CutLinkOntoASiblingGoesLast", kHandheld, "key0", true, kHandheld, "key1", nullptr, true},
        PasteCase{"CutLinkOntoItsOwnFolderGoesLast", kHandheld, "key0", true, kHandheld, "Bookmarks1",
                  nullptr, true},
        PasteCase{"CutLinkOntoItselfStays", kHandheld, "key0", true, kHandheld, "key0", nullptr, false},
        PasteCase{"CutLinkOntoAFullFolder", kHandheld, "key0", true, kHandheld, "Bookmarks3", nullptr, true},
        PasteCase{"CutLinkInsideAFullFolder", kHandheld, "key11", true, kHandheld, "key12", nullptr, true},
        PasteCase{"CutLinkOntoTheHandheldRoot", kHandheld, "key0", true, kHandheld, "Root", nullptr, true}),
    [](const auto& row) { return std::string(row.param.name); });

// --- What is held, and for how long ---------------------------------------------------------

struct Clipboard : ::testing::Test {
  Node& News() { return world.At(kComputer, "Bookmarks/Links 03/News.url"); }
  Tree& handheld() { return world.session.handheld; }
  Tree& computer() { return world.session.computer; }

  World world;
  LinkClipboard clipboard{world.session, world.fakes.seams};
};

TEST_F(Clipboard, PasteWithNothingHeldDoesNothing) {
  const std::string before = world.Snapshot();
  for (Node* target : {&world.At(kComputer, "Bookmarks/Links 01"), &handheld().At("Bookmarks1")}) {
    EXPECT_FALSE(clipboard.CanPaste(target));
    EXPECT_EQ(clipboard.Paste(target), nullptr);
  }
  EXPECT_EQ(world.Snapshot(), before);
}

// Nor is a node of a tree outside the session: the clipboard only moves links between its two.
TEST_F(Clipboard, FoldersNoNodeAndStrangersAreNotCopiedAndKeepWhatWasHeld) {
  Tree stranger;
  Node& strangerLink = stranger.Add("x", "X", NodeKind::Link);
  for (const Node* node : {static_cast<const Node*>(nullptr), static_cast<const Node*>(&strangerLink)}) {
    EXPECT_FALSE(clipboard.CanCopy(node));
    EXPECT_FALSE(clipboard.CanCut(node));
    clipboard.Copy(node);
    clipboard.Cut(node);
    EXPECT_EQ(clipboard.Held(), nullptr);
  }
  clipboard.Copy(&News());
  EXPECT_FALSE(clipboard.CanCopy(&handheld().At("Bookmarks1")));
  EXPECT_FALSE(clipboard.CanCut(&handheld().At("Bookmarks1")));
  clipboard.Copy(&handheld().At("Bookmarks1"));
  clipboard.Cut(&handheld().At("Bookmarks1"));
  clipboard.Copy(&handheld().At("Root"));
  EXPECT_EQ(clipboard.Held(), &News());
  EXPECT_FALSE(clipboard.HeldForMove());
  EXPECT_FALSE(clipboard.CanPaste(nullptr));
  EXPECT_FALSE(clipboard.CanPaste(&strangerLink));
  EXPECT_EQ(clipboard.Paste(&strangerLink), nullptr);
  EXPECT_EQ(stranger.Count(), 1);
}

TEST_F(Clipboard, TheComputerTreeCutsNothing) {
  EXPECT_TRUE(clipboard.CanCopy(&News()));
  EXPECT_FALSE(clipboard.CanCut(&News()));
  clipboard.Cut(&News());
  EXPECT_EQ(clipboard.Held(), nullptr);
}

TEST_F(Clipboard, ACopyStaysHeldAndPastesAgain) {
  clipboard.Copy(&News());
  const Node* first = clipboard.Paste(&handheld().At("Bookmarks4"));
  const Node* second = clipboard.Paste(&handheld().At("Bookmarks4"));  // the same second: a number
  EXPECT_EQ(test_support::ChildKeys(handheld().At("Bookmarks4")),
            (std::vector<std::string>{"Bookmarks4\\News0705", "Bookmarks4\\News0705#2"}));
  EXPECT_EQ(first, &handheld().At("Bookmarks4\\News0705"));
  EXPECT_EQ(second, &handheld().At("Bookmarks4\\News0705#2"));
  EXPECT_EQ(clipboard.Held(), &News());
  EXPECT_TRUE(world.fakes.messages.shown.empty());
}

TEST_F(Clipboard, AMovedLinkIsHeldNoMore) {
  clipboard.Cut(&handheld().At("key0"));
  EXPECT_TRUE(clipboard.HeldForMove());
  const Node* moved = clipboard.Paste(&handheld().At("Bookmarks4"));
  ASSERT_TRUE(handheld().Contains("Bookmarks4\\Link 0"));
  EXPECT_EQ(moved, &handheld().At("Bookmarks4\\Link 0"));
  EXPECT_EQ(clipboard.Held(), nullptr);
  EXPECT_FALSE(clipboard.HeldForMove());

  const int count = handheld().Count();
  EXPECT_FALSE(clipboard.CanPaste(&handheld().At("Bookmarks5")));
  EXPECT_EQ(clipboard.Paste(&handheld().At("Bookmarks5")), nullptr);
  EXPECT_EQ(handheld().Count(), count);
  EXPECT_EQ(handheld().At("Bookmarks5").ChildCount(), 0);
}

TEST_F(Clipboard, ARefusedMoveKeepsTheLinkHeldForTheNextTry) {
  clipboard.Cut(&handheld().At("key0"));
  EXPECT_EQ(clipboard.Paste(&handheld().At("Bookmarks3")), nullptr);
  ASSERT_EQ(world.fakes.messages.Texts(), std::vector<std::string>{kFolderFullMessage});
  EXPECT_EQ(clipboard.Held(), &handheld().At("key0"));
  clipboard.Paste(&handheld().At("Bookmarks6"));
  EXPECT_EQ(test_support::ChildKeys(handheld().At("Bookmarks6")),
            std::vector<std::string>{"Bookmarks6\\Link 0"});
}

// A copy asks for a second link; a drop inside the handheld tree would move the first.
TEST_F(Clipboard, ACopiedHandheldLinkIsNotPastedInTheHandheldTree) {
  clipboard.Copy(&handheld().At("key0"));
  const std::string before = world.Snapshot();
  EXPECT_FALSE(clipboard.CanPaste(&handheld().At("Bookmarks4")));
  EXPECT_EQ(clipboard.Paste(&handheld().At("Bookmarks4")), nullptr);
  EXPECT_EQ(world.Snapshot(), before);
  EXPECT_TRUE(clipboard.CanPaste(&world.At(kComputer, "Bookmarks/Links 01")));  // as a drop would
}

// A cut link pasted on the computer is copied there, as a drag there copies it; it stays in the
// handheld tree, held for the move the cut asked for.
TEST_F(Clipboard, ACutLinkPastedOnTheComputerIsCopiedAndStillMoves) {
  clipboard.Cut(&handheld().At("key1"));
  clipboard.Paste(&world.At(kComputer, "Bookmarks/Links 02"));
  EXPECT_TRUE(std::filesystem::exists(JoinPath(world.Links(2), "Weather.url")));
  EXPECT_TRUE(handheld().Contains("key1"));
  EXPECT_TRUE(clipboard.HeldForMove());
  clipboard.Paste(&handheld().At("Bookmarks2"));
  EXPECT_FALSE(handheld().Contains("key1"));
  EXPECT_TRUE(handheld().Contains("Bookmarks2\\Weather"));
}

// The held link is a node of its tree: when it goes, by a Delete, a reload or a move, nothing is
// held, even though the next node added may take its place in memory.
TEST_F(Clipboard, ALinkThatGoesIsHeldNoMore) {
  clipboard.Copy(&handheld().At("key0"));
  handheld().Remove(handheld().At("key0").Index());
  handheld().AddChild("Bookmarks1", "other", "Other", NodeKind::Link);
  EXPECT_EQ(clipboard.Held(), nullptr);
  EXPECT_FALSE(clipboard.CanPaste(&world.At(kComputer, "Bookmarks/Links 01")));
  EXPECT_EQ(clipboard.Paste(&world.At(kComputer, "Bookmarks/Links 01")), nullptr);
  EXPECT_EQ(world.At(kComputer, "Bookmarks/Links 01").ChildCount(), 0);

  clipboard.Cut(&handheld().At("key1"));
  handheld().Clear();  // "Refresh" reloads the tree from the database
  EXPECT_EQ(clipboard.Held(), nullptr);
  EXPECT_FALSE(clipboard.HeldForMove());

  clipboard.Copy(&News());
  computer().Remove(News().Index());
  EXPECT_EQ(clipboard.Held(), nullptr);
}

TEST_F(Clipboard, OneLinkIsHeldAtATime) {
  clipboard.Cut(&handheld().At("key0"));
  clipboard.Copy(&News());
  EXPECT_EQ(clipboard.Held(), &News());
  EXPECT_FALSE(clipboard.HeldForMove());
  clipboard.Paste(&handheld().At("key2"));  // copies News; key0 stays where it was
  EXPECT_TRUE(handheld().Contains("key0"));
  EXPECT_TRUE(handheld().Contains("key2\\News0705"));
}

}  // namespace
}  // namespace linkstow
