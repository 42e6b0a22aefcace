// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/link_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace linkstow {
namespace {

void AddLink(Tree& tree, const char* folder, const char* key, const char* title, const char* address) {
  tree.AddChild(folder, key, title, NodeKind::Link).SetFields({address, std::nullopt});
}

// Tells the filter of the tree's changes, as the window's item model does.
class Follower : public TreeObserver {
 public:
  explicit Follower(LinkFilter& filter) : filter_(filter) {}
  void NodeAdded(Node& node) override { filter_.Added(node); }
  void NodeAboutToBeRemoved(Node& node) override { filter_.AboutToRemove(node); }
  void NodeRemoved(Node* /*parent*/, int /*row*/) override { filter_.Removed(); }
  void NodeChanged(Node& node) override { filter_.Changed(node); }
  void Cleared() override { filter_.Cleared(); }

 private:
  LinkFilter& filter_;
};

// The rows shown, depth first as "text(children)"; every shown node must know its own row.
std::string Outline(const VisibleRows& rows, const Node* folder = nullptr) {
  std::string outline;
  const std::vector<Node*>& children = rows.ChildrenOf(folder);
  for (std::size_t row = 0; row < children.size(); ++row) {
    const Node& child = *children[row];
    EXPECT_EQ(rows.RowOf(child), static_cast<int>(row)) << child.Key();
    if (!outline.empty()) outline += ' ';
    outline += child.Text();
    const std::string inside = Outline(rows, &child);
    if (!inside.empty()) outline += "(" + inside + ")";
  }
  return outline;
}

// Favorites: a link at the top, "News" with two links, a folder named like a match that holds
// no link, and a match three folders deep; a second root with one link.
class LinkFilterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Add("fav", "Favorites", NodeKind::Folder);
    AddLink(tree, "fav", "top", "Le Café", "http://cafe.example/");
    tree.AddChild("fav", "news", "News", NodeKind::Folder);
    AddLink(tree, "news", "heise", "Heise", "https://www.heise.de/");
    AddLink(tree, "news", "bbc", "BBC", "https://www.bbc.co.uk/cafe");
    tree.AddChild("fav", "empty", "Empty café", NodeKind::Folder);
    tree.AddChild("fav", "a", "A", NodeKind::Folder);
    tree.AddChild("a", "b", "B", NodeKind::Folder);
    tree.AddChild("b", "c", "C", NodeKind::Folder);
    AddLink(tree, "c", "deep", "ＣＡＦＥ deep", "http://deep.example/");
    AddLink(tree, "b", "other", "Other", "http://other.example/");
    tree.Add("hand", "Handheld", NodeKind::Folder);
    AddLink(tree, "hand", "h1", "Mail", "http://mail.example/");
    tree.SetObserver(&follower);
  }
  void TearDown() override { tree.SetObserver(nullptr); }

  std::string Shown(const char* typed) {
    EXPECT_TRUE(filter.Match(typed)) << typed;
    filter.ShowMatches();
    return Outline(filter.Rows());
  }
  std::vector<std::string> OpenedKeys() const {
    std::vector<std::string> keys;
    for (const Node* node : filter.Opened()) keys.push_back(node->Key());
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  Tree tree;
  LinkFilter filter{tree};
  Follower follower{filter};
};

TEST_F(LinkFilterFixture, ShowsTheMatchesWithTheirFoldersAndTheRootsAlways) {
  struct Case {
    const char* typed;
    std::size_t matches;
    const char* shown;
  };
  const Case cases[] = {
      // "Le Café", BBC by its address, the full-width one; not the folder named "Empty café"
      {"cafe", 3, "Favorites(Le Café News(BBC) A(B(C(ＣＡＦＥ deep)))) Handheld"},
      {"  MAIL ", 1, "Favorites Handheld(Mail)"},
      {"example/", 4, "Favorites(Le Café A(B(C(ＣＡＦＥ deep) Other))) Handheld(Mail)"},
      {"heise.de/bbc", 0, "Favorites Handheld"},  // no match runs from one link into the next
      {"nowhere", 0, "Favorites Handheld"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(c.typed), c.shown) << c.typed;
    EXPECT_EQ(filter.Matches(), c.matches) << c.typed;
  }
  Shown("cafe");
  EXPECT_EQ(OpenedKeys(), (std::vector<std::string>{"a", "b", "c", "fav", "news"}));
}

TEST_F(LinkFilterFixture, NothingTypedFindsNothingAndShowAllShowsTheWholeTree) {
  const std::string whole = Outline(filter.Rows());
  EXPECT_TRUE(filter.Rows().All());
  Shown("mail");
  EXPECT_FALSE(filter.Match("  "));
  EXPECT_EQ(filter.Matches(), 0U);
  filter.ShowAll();
  EXPECT_TRUE(filter.Rows().All());
  EXPECT_EQ(Outline(filter.Rows()), whole);
  EXPECT_TRUE(filter.Opened().empty());
}

TEST_F(LinkFilterFixture, FindsByTheTextsLinksHaveNowAfterEditsAddsAndRemovals) {
  EXPECT_EQ(Shown("heise"), "Favorites(News(Heise)) Handheld");
  tree.At("heise").SetText("Renamed");
  tree.At("heise").SetFields({"https://www.example.de/", std::nullopt});
  tree.At("bbc").SetFields({"https://heise.example/", std::nullopt});
  tree.Remove(tree.At("top").Index());
  AddLink(tree, "fav", "new", "New heise", "http://new.example/");
  EXPECT_EQ(Shown("heise"), "Favorites(News(BBC) New heise) Handheld");
  tree.Clear();
  tree.Add("fav", "Favorites", NodeKind::Folder);
  AddLink(tree, "fav", "again", "Heise again", "http://again.example/");
  EXPECT_EQ(Shown("heise"), "Favorites(Heise again)");
}

// Typing on narrows among the links found before; whatever changed in between, it must find
// what a filter that never saw the earlier keys finds.
TEST_F(LinkFilterFixture, NarrowingFindsWhatAFreshFilterFinds) {
  const auto fresh = [&](const char* typed) {
    LinkFilter other(tree);
    other.Match(typed);
    other.ShowMatches();
    return Outline(other.Rows());
  };
  const auto expectFresh = [&](const char* typed) { EXPECT_EQ(Shown(typed), fresh(typed)) << typed; };
  expectFresh("e");
  expectFresh("ex");
  tree.At("heise").SetFields({"https://exa.example/", std::nullopt});  // a new match, hidden till now
  expectFresh("exa");
  AddLink(tree, "c", "added", "Exam", "http://added/");
  expectFresh("exam");
  tree.Remove(tree.At("news").Index());
  tree.Remove(tree.At("top").Index());
  expectFresh("examp");
  expectFresh("example");
  expectFresh("xample");  // shorter: looks at every link again
  expectFresh("xample.");
}

TEST_F(LinkFilterFixture, AKeyThatFindsTheSameLinksLeavesTheRowsAsTheyAre) {
  const std::string exam = Shown("exam");
  ASSERT_TRUE(filter.Match("examp"));
  EXPECT_TRUE(filter.MatchesShown());
  filter.ShowMatches();
  EXPECT_EQ(Outline(filter.Rows()), exam);
  AddLink(tree, "fav", "late", "Late", "http://late.invalid/");
  ASSERT_TRUE(filter.Match("exampl"));
  EXPECT_FALSE(filter.MatchesShown()) << "the rows show a link added since, which the filter hides";
  filter.ShowMatches();
  EXPECT_EQ(Outline(filter.Rows()), exam);
  ASSERT_TRUE(filter.Match("example"));
  EXPECT_TRUE(filter.MatchesShown());
  filter.ShowAll();
  ASSERT_TRUE(filter.Match("example"));
  EXPECT_FALSE(filter.MatchesShown());
}

TEST_F(LinkFilterFixture, RowsFollowAddsAndRemovalsWhileTheFilterIsOn) {
  ASSERT_EQ(Shown("cafe"), "Favorites(Le Café News(BBC) A(B(C(ＣＡＦＥ deep)))) Handheld");
  // What is added to a shown folder shows at its end, a match or not; below a hidden one, not.
  EXPECT_EQ(filter.RowForNewChild(&tree.At("news"), 2), 1);
  AddLink(tree, "news", "n3", "Third", "http://third.example/");
  EXPECT_EQ(filter.RowForNewChild(&tree.At("empty"), 0), -1);
  AddLink(tree, "empty", "e1", "Inside", "http://inside.example/");
  tree.AddChild("fav", "f2", "New folder", NodeKind::Folder);
  AddLink(tree, "f2", "in2", "In it", "http://in.example/");
  EXPECT_EQ(filter.RowForNewChild(nullptr, 2), 2);
  tree.Add("third", "Third root", NodeKind::Folder);
  EXPECT_EQ(
      Outline(filter.Rows()),
      "Favorites(Le Café News(BBC Third) A(B(C(ＣＡＦＥ deep))) New folder(In it)) Handheld Third root");
  EXPECT_EQ(filter.Rows().RowOf(tree.At("e1")), -1);
  EXPECT_TRUE(filter.Rows().ChildrenOf(&tree.At("empty")).empty());

  // A removal shown moves the later rows up; one hidden changes no row.
  tree.Remove(tree.At("top").Index());
  tree.Remove(tree.At("heise").Index());
  tree.Remove(tree.At("empty").Index());
  EXPECT_EQ(Outline(filter.Rows()),
            "Favorites(News(BBC Third) A(B(C(ＣＡＦＥ deep))) New folder(In it)) Handheld Third root");
  tree.Remove(tree.At("hand").Index());
  tree.Remove(tree.At("a").Index());
  EXPECT_EQ(Outline(filter.Rows()), "Favorites(News(BBC Third) New folder(In it)) Third root");
  EXPECT_EQ(Shown("cafe"), "Favorites(News(BBC)) Third root");
}

}  // namespace
}  // namespace linkstow
