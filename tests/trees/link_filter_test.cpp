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

// Favorites: a link at the top, "News" with two links, an empty folder, and a match three
// folders deep; a second root with one link.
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
  }

  std::vector<std::string> Keys(const std::vector<const Node*>& nodes) {
    std::vector<std::string> keys;
    for (const Node* node : nodes) keys.push_back(node->Key());
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  Tree tree;
  LinkFilter filter;
};

TEST_F(LinkFilterFixture, HidesEveryBranchWithoutAMatchAsHighUpAsItCan) {
  const FilterOutcome outcome = filter.Apply(tree, "cafe");
  EXPECT_EQ(outcome.matches, 3U);  // "Le Café", BBC by its address, the full-width one
  // The folder named "Empty café" holds no link, so it goes; Heise goes beside BBC; "Other" goes
  // beside the folder that leads to the deep match; the second root stays, empty.
  EXPECT_EQ(Keys(outcome.hidden), (std::vector<std::string>{"empty", "h1", "heise", "other"}));
  EXPECT_EQ(Keys(outcome.opened), (std::vector<std::string>{"a", "b", "c", "fav", "news"}));
}

TEST_F(LinkFilterFixture, HidesAWholeFolderAsOneRow) {
  const FilterOutcome outcome = filter.Apply(tree, "mail");
  EXPECT_EQ(outcome.matches, 1U);
  EXPECT_EQ(Keys(outcome.hidden), (std::vector<std::string>{"a", "empty", "news", "top"}));
  EXPECT_EQ(Keys(outcome.opened), (std::vector<std::string>{"hand"}));
}

TEST_F(LinkFilterFixture, NothingTypedHidesNothing) {
  const FilterOutcome outcome = filter.Apply(tree, "  ");
  EXPECT_TRUE(outcome.hidden.empty());
  EXPECT_TRUE(outcome.opened.empty());
}

TEST_F(LinkFilterFixture, FollowsEditsMadeWhileItIsOpen) {
  EXPECT_EQ(filter.Apply(tree, "heise").matches, 1U);
  tree.At("heise").SetText("Renamed");
  tree.At("heise").SetFields({"https://www.example.de/", std::nullopt});
  tree.At("bbc").SetFields({"https://heise.example/", std::nullopt});
  tree.Remove(tree.At("top").Index());
  AddLink(tree, "fav", "new", "New heise", "http://new.example/");
  const FilterOutcome outcome = filter.Apply(tree, "heise");
  EXPECT_EQ(outcome.matches, 2U);  // bbc by its new address, the new link; not the changed one
  EXPECT_EQ(Keys(outcome.hidden), (std::vector<std::string>{"a", "empty", "h1", "heise"}));
}

}  // namespace
}  // namespace linkstow
