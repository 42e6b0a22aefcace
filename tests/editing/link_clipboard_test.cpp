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
  // that two worlds compare: both trees node by node, the selection of each, the files under
  // Favorites with their contents, and the messages shown. The selections may be left out.
  [[nodiscard]] std::string Snapshot(bool withSelections = true) const {
    std::string out;
    for (const Tree* tree : {&session.computer, &session.handheld}) {
      for (int i = 1; i <= tree->Count(); ++i) {
        const Node& node = tree->At(i);
        out += Relative(node.Key()) + " | " + node.Text() + " | " + node.Address() + " | " +
               node.Fields().extraText.value_or("-") + " | " +
               (node.Parent() != nullptr ? Relative(node.Parent()->Key()) : "-") + " | " +
               std::to_string(node.Row()) + (node.Expanded() ? " open" : "") + "\n";
      }
      if (!withSelections) continue;
      out += "selected: " + (tree->SelectedItem() != nullptr ? Relative(tree->SelectedItem()->Key()) : "-") +
             "\n";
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
// the same nodes, keys, selections, files and messages.
TEST_P(PasteDoesWhatADropDoes, InTreesFilesAndMessages) {
  const PasteCase& c = GetParam();
  World dropped;
  World pasted;

  // The drag: the link is selected in its tree (the drag start selects it), released on the target.
  // In the other tree the user may have clicked the target first, as for the paste.
  if (c.from != c.to) dropped.At(c.to, c.pasteOn).SetSelected(true);
  Node& dragged = dropped.At(c.from, c.link);
  dragged.SetSelected(true);
  Node* target = &dropped.At(c.to, c.dropOn != nullptr ? c.dropOn : c.pasteOn);
  if (c.to == TreeSide::Computer) {
    ComputerTreeDragDrop(dropped.session, dropped.fakes.seams, target, c.from,
                         test_support::DraggedRef(dropped.session, c.from));
  } else {
    HandheldTreeDragDrop(dropped.session, dropped.fakes.seams, target, c.from,
                         test_support::DraggedRef(dropped.session, c.from));
  }

  // The keys: the link selected and copied or cut, then the target selected and pasted on.
  LinkClipboard clipboard(pasted.session, pasted.fakes.seams);
  pasted.At(c.from, c.link).SetSelected(true);
  if (c.cut) {
    clipboard.Cut(c.from);
  } else {
    clipboard.Copy(c.from);
  }
  ASSERT_EQ(clipboard.Held(), &pasted.At(c.from, c.link));
  const std::string before = pasted.Snapshot(false);
  pasted.At(c.to, c.pasteOn).SetSelected(true);
  ASSERT_TRUE(clipboard.CanPaste(c.to));
  clipboard.Paste(c.to);

  EXPECT_EQ(pasted.Snapshot(false) != before, c.changes);
  // Inside one tree, what is selected after a paste that changed no node is the target, where
  // the user clicked; after the drag it is still the dragged link. Neither is the drop's doing.
  if (c.from == c.to && pasted.TreeOn(c.to).SelectedItem() == &pasted.At(c.to, c.pasteOn)) {
    dropped.At(c.to, c.pasteOn).SetSelected(true);
  }
  EXPECT_EQ(pasted.Snapshot(), dropped.Snapshot());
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
  world.At(kComputer, "Bookmarks/Links 01").SetSelected(true);
  handheld().At("Bookmarks1").SetSelected(true);
  const std::string before = world.Snapshot();
  for (const TreeSide side : {kComputer, kHandheld}) {
    EXPECT_FALSE(clipboard.CanPaste(side));
    clipboard.Paste(side);
  }
  EXPECT_EQ(world.Snapshot(), before);
}

TEST_F(Clipboard, FoldersAndAnEmptySelectionAreNotCopiedAndKeepWhatWasHeld) {
  for (const TreeSide side : {kComputer, kHandheld}) {
    TreeOf(world.session, side).SetSelectedItem(nullptr);
    EXPECT_FALSE(clipboard.CanCopy(side));
    clipboard.Copy(side);
    EXPECT_EQ(clipboard.Held(), nullptr);
  }
  News().SetSelected(true);
  clipboard.Copy(kComputer);
  handheld().At("Bookmarks1").SetSelected(true);
  EXPECT_FALSE(clipboard.CanCopy(kHandheld));
  EXPECT_FALSE(clipboard.CanCut(kHandheld));
  clipboard.Copy(kHandheld);
  clipboard.Cut(kHandheld);
  handheld().At("Root").SetSelected(true);
  clipboard.Copy(kHandheld);
  EXPECT_EQ(clipboard.Held(), &News());
  EXPECT_FALSE(clipboard.HeldForMove());
}

TEST_F(Clipboard, TheComputerTreeCutsNothing) {
  News().SetSelected(true);
  EXPECT_TRUE(clipboard.CanCopy(kComputer));
  EXPECT_FALSE(clipboard.CanCut(kComputer));
  clipboard.Cut(kComputer);
  EXPECT_EQ(clipboard.Held(), nullptr);
}

TEST_F(Clipboard, ACopyStaysHeldAndPastesAgain) {
  News().SetSelected(true);
  clipboard.Copy(kComputer);
  handheld().At("Bookmarks4").SetSelected(true);
  clipboard.Paste(kHandheld);
  handheld().At("Bookmarks4").SetSelected(true);
  clipboard.Paste(kHandheld);  // the same second: the second key gets a number
  EXPECT_EQ(test_support::ChildKeys(handheld().At("Bookmarks4")),
            (std::vector<std::string>{"Bookmarks4\\News0705", "Bookmarks4\\News0705#2"}));
  EXPECT_EQ(clipboard.Held(), &News());
  EXPECT_TRUE(world.fakes.messages.shown.empty());
}

TEST_F(Clipboard, AMovedLinkIsHeldNoMore) {
  handheld().At("key0").SetSelected(true);
  clipboard.Cut(kHandheld);
  EXPECT_TRUE(clipboard.HeldForMove());
  handheld().At("Bookmarks4").SetSelected(true);
  clipboard.Paste(kHandheld);
  ASSERT_TRUE(handheld().Contains("Bookmarks4\\Link 0"));
  EXPECT_EQ(clipboard.Held(), nullptr);
  EXPECT_FALSE(clipboard.HeldForMove());

  const int count = handheld().Count();
  handheld().At("Bookmarks5").SetSelected(true);
  EXPECT_FALSE(clipboard.CanPaste(kHandheld));
  clipboard.Paste(kHandheld);
  EXPECT_EQ(handheld().Count(), count);
  EXPECT_EQ(handheld().At("Bookmarks5").ChildCount(), 0);
}

TEST_F(Clipboard, ARefusedMoveKeepsTheLinkHeldForTheNextTry) {
  handheld().At("key0").SetSelected(true);
  clipboard.Cut(kHandheld);
  handheld().At("Bookmarks3").SetSelected(true);
  clipboard.Paste(kHandheld);
  ASSERT_EQ(world.fakes.messages.Texts(), std::vector<std::string>{kFolderFullMessage});
  EXPECT_EQ(clipboard.Held(), &handheld().At("key0"));
  handheld().At("Bookmarks6").SetSelected(true);
  clipboard.Paste(kHandheld);
  EXPECT_EQ(test_support::ChildKeys(handheld().At("Bookmarks6")),
            std::vector<std::string>{"Bookmarks6\\Link 0"});
}

// A copy asks for a second link; a drop inside the handheld tree would move the first.
TEST_F(Clipboard, ACopiedHandheldLinkIsNotPastedInTheHandheldTree) {
  handheld().At("key0").SetSelected(true);
  clipboard.Copy(kHandheld);
  const std::string before = world.Snapshot();
  handheld().At("Bookmarks4").SetSelected(true);
  EXPECT_FALSE(clipboard.CanPaste(kHandheld));
  clipboard.Paste(kHandheld);
  handheld().At("key0").SetSelected(true);
  EXPECT_EQ(world.Snapshot(), before);
  world.At(kComputer, "Bookmarks/Links 01").SetSelected(true);
  EXPECT_TRUE(clipboard.CanPaste(kComputer));  // the computer tree takes it as a drop would
}

// A cut link pasted on the computer is copied there, as a drag there copies it; it stays in the
// handheld tree, held for the move the cut asked for.
TEST_F(Clipboard, ACutLinkPastedOnTheComputerIsCopiedAndStillMoves) {
  handheld().At("key1").SetSelected(true);
  clipboard.Cut(kHandheld);
  world.At(kComputer, "Bookmarks/Links 02").SetSelected(true);
  clipboard.Paste(kComputer);
  EXPECT_TRUE(std::filesystem::exists(JoinPath(world.Links(2), "Weather.url")));
  EXPECT_TRUE(handheld().Contains("key1"));
  EXPECT_TRUE(clipboard.HeldForMove());
  handheld().At("Bookmarks2").SetSelected(true);
  clipboard.Paste(kHandheld);
  EXPECT_FALSE(handheld().Contains("key1"));
  EXPECT_TRUE(handheld().Contains("Bookmarks2\\Weather"));
}

// The held link is a node of its tree: when it goes, by a Delete, a reload or a move, nothing is
// held, even though the next node added may take its place in memory.
TEST_F(Clipboard, ALinkThatGoesIsHeldNoMore) {
  handheld().At("key0").SetSelected(true);
  clipboard.Copy(kHandheld);
  handheld().Remove(handheld().At("key0").Index());
  handheld().AddChild("Bookmarks1", "other", "Other", NodeKind::Link);
  EXPECT_EQ(clipboard.Held(), nullptr);
  world.At(kComputer, "Bookmarks/Links 01").SetSelected(true);
  EXPECT_FALSE(clipboard.CanPaste(kComputer));
  clipboard.Paste(kComputer);
  EXPECT_EQ(world.At(kComputer, "Bookmarks/Links 01").ChildCount(), 0);

  handheld().At("key1").SetSelected(true);
  clipboard.Cut(kHandheld);
  handheld().Clear();  // "Refresh" reloads the tree from the database
  EXPECT_EQ(clipboard.Held(), nullptr);
  EXPECT_FALSE(clipboard.HeldForMove());

  News().SetSelected(true);
  clipboard.Copy(kComputer);
  computer().Remove(News().Index());
  EXPECT_EQ(clipboard.Held(), nullptr);
}

TEST_F(Clipboard, OneLinkIsHeldAtATime) {
  handheld().At("key0").SetSelected(true);
  clipboard.Cut(kHandheld);
  News().SetSelected(true);
  clipboard.Copy(kComputer);
  EXPECT_EQ(clipboard.Held(), &News());
  EXPECT_FALSE(clipboard.HeldForMove());
  handheld().At("key2").SetSelected(true);
  clipboard.Paste(kHandheld);  // copies News; key0 stays where it was
  EXPECT_TRUE(handheld().Contains("key0"));
  EXPECT_TRUE(handheld().Contains("key2\\News0705"));
}

}  // namespace
}  // namespace linkstow
