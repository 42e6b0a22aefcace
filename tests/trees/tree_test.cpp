// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/tree.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace linkstow {
namespace {

// Root, two folders, links under each; a subfolder under the first folder. Some are added under
// their parent's key, some under the parent itself.
void BuildSample(Tree& tree) {
  Node& root = tree.Add("Root", "Database", NodeKind::Folder);
  Node& f1 = tree.AddChild(root, "F1", "Folder 1", NodeKind::Folder);
  tree.AddChild("Root", "F2", "Folder 2", NodeKind::Folder);
  tree.AddChild(f1, "a", "A", NodeKind::Link);
  tree.AddChild("F2", "b", "B", NodeKind::Link);
  Node& s = tree.AddChild("F1", "S", "Sub", NodeKind::Folder);
  tree.AddChild(s, "c", "C", NodeKind::Link);
  tree.AddChild("F2", "d", "D", NodeKind::Link);
}

// Positions count from 1, and each node must report the position it was fetched by, so a stale
// index after a removal shows up here as well as a wrong order.
std::vector<std::string> KeysInOrder(const Tree& tree) {
  std::vector<std::string> keys;
  for (int i = 1; i <= tree.Count(); ++i) {
    EXPECT_EQ(tree.At(i).Index(), i);
    keys.push_back(tree.At(i).Key());
  }
  return keys;
}

TEST(Tree, AddsChildrenInOrderWithStructure) {
  Tree tree;
  BuildSample(tree);
  // Positions follow the order of adding: "d" is last although its folder F2 is third.
  EXPECT_EQ(KeysInOrder(tree), (std::vector<std::string>{"Root", "F1", "F2", "a", "b", "S", "c", "d"}));
  Node& f1 = tree.At("F1");
  EXPECT_EQ(f1.ChildCount(), 2);
  EXPECT_EQ(f1.Child()->Key(), "a");
  EXPECT_EQ(f1.Child()->Next()->Key(), "S");
  EXPECT_EQ(f1.Child()->Next()->Next(), nullptr);
  EXPECT_EQ(tree.At("S").FirstSibling()->Key(), "a");
  EXPECT_EQ(tree.At("c").Parent()->Key(), "S");
  EXPECT_EQ(tree.At("Root").Parent(), nullptr);
}

TEST(Tree, RefusesDuplicateKeysAndMissingRelativesWithoutChange) {
  Tree tree;
  BuildSample(tree);
  EXPECT_THROW(tree.AddChild("F1", "a", "again", NodeKind::Link), Error);
  EXPECT_THROW(tree.AddChild("nowhere", "x", "X", NodeKind::Link), Error);
  EXPECT_THROW(tree.AddChild(tree.At("F2"), "c", "again", NodeKind::Link), Error);
  Tree other;
  Node& elsewhere = other.Add("Other", "Other", NodeKind::Folder);
  EXPECT_THROW(tree.AddChild(elsewhere, "x", "X", NodeKind::Link), Error);
  EXPECT_EQ(elsewhere.ChildCount(), 0);
  EXPECT_THROW(tree.Add("Root", "again", NodeKind::Folder), Error);
  EXPECT_EQ(tree.Count(), 8);
  EXPECT_EQ(tree.At("F1").ChildCount(), 2);
  EXPECT_THROW(static_cast<void>(tree.At(9)), Error);
  EXPECT_THROW(static_cast<void>(tree.At(0)), Error);
  EXPECT_THROW(static_cast<void>(tree.At("x")), Error);
}

TEST(Tree, RemoveTakesDescendantsAndKeepsPositionsContiguous) {
  Tree tree;
  BuildSample(tree);
  tree.Remove(tree.At("F1").Index());
  EXPECT_EQ(KeysInOrder(tree), (std::vector<std::string>{"Root", "F2", "b", "d"}));
  EXPECT_FALSE(tree.Contains("c"));
  EXPECT_EQ(tree.At("Root").Child()->Key(), "F2");
  EXPECT_EQ(tree.At("F2").Row(), 0);
  // A removed key is free again.
  tree.AddChild("F2", "a", "A again", NodeKind::Link);
  EXPECT_EQ(tree.At("a").Index(), 5);
}

// A fixed node, and every node above it, stays in its place: its removal is refused with nothing
// changed, its links still come and go, and only Clear takes it.
TEST(Tree, AFixedNodeAndThoseAboveItCannotBeRemoved) {
  Tree tree;
  BuildSample(tree);
  tree.Fix(tree.At("F1"));
  const std::vector<std::string> before = KeysInOrder(tree);
  EXPECT_TRUE(tree.At("Root").Fixed());
  EXPECT_FALSE(tree.At("F2").Fixed());
  EXPECT_THROW(tree.Remove(tree.At("F1").Index()), Error);
  EXPECT_THROW(tree.Remove(tree.At("Root").Index()), Error);
  EXPECT_EQ(KeysInOrder(tree), before);

  tree.Remove(tree.At("a").Index());
  tree.Remove(tree.At("F2").Index());
  EXPECT_TRUE(tree.Contains("F1"));
  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
}

// A node kept by its reference is found while the tree holds it, and never confused with a later
// node under the same key, after a removal or a Clear.
TEST(Tree, ANodeReferenceFindsThatNodeAndNoLaterOneOfItsKey) {
  Tree tree;
  BuildSample(tree);
  const NodeRef a = tree.At("a").Ref();
  EXPECT_EQ(tree.Find(a), &tree.At("a"));
  tree.Remove(tree.At("a").Index());
  EXPECT_EQ(tree.Find(a), nullptr);
  tree.AddChild("F1", "a", "A again", NodeKind::Link);
  EXPECT_EQ(tree.Find(a), nullptr);

  const NodeRef again = tree.At("a").Ref();
  tree.Clear();
  BuildSample(tree);
  EXPECT_EQ(tree.Find(again), nullptr);
  EXPECT_EQ(tree.Find(tree.At("a").Ref()), &tree.At("a"));
  EXPECT_EQ(tree.Find(NodeRef{}), nullptr);
}

TEST(Tree, ClearTakesEveryNode) {
  Tree tree;
  BuildSample(tree);
  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_FALSE(tree.Contains("Root"));
}

// Logs "+?parent@row" before an add and "+key" after it, "-?key" before a removal and
// "-parent@row" after it, and "~key" for a change; a missing parent is written "-".
struct Recorder : TreeObserver {
  std::vector<std::string> events;
  void NodeAboutToBeAdded(Node* parent, int row) override {
    events.push_back("+?" + (parent ? parent->Key() : std::string("-")) + "@" + std::to_string(row));
  }
  void NodeAdded(Node& node) override { events.push_back("+" + node.Key()); }
  void NodeAboutToBeRemoved(Node& node) override { events.push_back("-?" + node.Key()); }
  void NodeRemoved(Node* parent, int row) override {
    events.push_back("-" + (parent ? parent->Key() : std::string("-")) + "@" + std::to_string(row));
  }
  void NodeChanged(Node& node) override { events.push_back("~" + node.Key()); }
};

TEST(Tree, ReportsEveryChangeToItsObserver) {
  Tree tree;
  Recorder recorder;
  tree.SetObserver(&recorder);
  tree.Add("Root", "Database", NodeKind::Folder);
  tree.AddChild("Root", "a", "A", NodeKind::Link);
  tree.At("a").SetText("renamed");
  tree.Remove(2);
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"+?-@0", "+Root", "+?Root@0", "+a", "~a", "-?a", "-Root@0"}));
}

// A tree built apart is taken over whole: the observer hears one clear, the nodes are this
// tree's (found by key, in their order, their fields kept), no reference from before finds one
// of them, and the tree they came from is empty and usable.
TEST(Tree, TakesOverAnotherTreesNodesInOneStep) {
  struct ClearRecorder : Recorder {
    void AboutToBeCleared() override { events.emplace_back("clear?"); }
    void Cleared() override { events.emplace_back("clear"); }
  };
  Tree shown;
  shown.Add("Root", "Old", NodeKind::Folder);
  shown.AddChild("Root", "a", "A", NodeKind::Link);
  const NodeRef before = shown.At("a").Ref();
  ClearRecorder recorder;
  shown.SetObserver(&recorder);

  Tree apart;
  apart.Add("Root", "New", NodeKind::Folder).SetExpanded(true);
  apart.AddChild("Root", "a", "A again", NodeKind::Link).SetFields(Link{"http://a/", std::nullopt});
  apart.AddChild("Root", "F", "Folder", NodeKind::Folder);
  apart.AddChild("F", "b", "B", NodeKind::Link);
  shown.TakeOver(apart);

  EXPECT_EQ(recorder.events, (std::vector<std::string>{"clear?", "clear"}));
  ASSERT_EQ(shown.Count(), 4);
  EXPECT_EQ(shown.At(1).Text(), "New");
  EXPECT_TRUE(shown.At(1).Expanded());
  EXPECT_EQ(shown.At("a").Address(), "http://a/");
  EXPECT_EQ(shown.At("b").Parent(), &shown.At("F"));
  EXPECT_EQ(shown.At(4).Index(), 4);
  for (int i = 1; i <= shown.Count(); ++i) EXPECT_EQ(&shown.At(i).Owner(), &shown);
  EXPECT_EQ(shown.Find(before), nullptr);
  EXPECT_EQ(apart.Count(), 0);
  EXPECT_TRUE(apart.Roots().empty());
  apart.Add("x", "X", NodeKind::Folder);  // still a tree
  EXPECT_EQ(apart.Count(), 1);
  shown.AddChild("F", "c", "C", NodeKind::Link);  // and the nodes taken over grow on
  EXPECT_EQ(shown.At("F").ChildCount(), 2);
  shown.SetObserver(nullptr);
}

// U+0001 anywhere in the address or the ExtraText, and nowhere else, marks a link to refuse.
TEST(Link, HoldsTheFieldSeparatorWhereverItStands) {
  struct Case {
    Link link;
    bool holds;
  };
  const Case cases[] = {
      {{"http://a/", std::nullopt}, false},
      {{"http://a/", ""}, false},
      {{"http://a/", "notes"}, false},
      {{"http://a/\x01rest", std::nullopt}, true},
      {{"\x01", ""}, true},
      {{"http://a/", "x\x01y"}, true},
      {{"http://a/", "\x01"}, true},
      {{"", std::nullopt}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link.address + " / " + c.link.extraText.value_or("(none)"));
    EXPECT_EQ(HoldsFieldSeparator(c.link), c.holds);
  }
}

}  // namespace
}  // namespace linkstow
