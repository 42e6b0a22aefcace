// SPDX-License-Identifier: GPL-3.0-or-later
// The filter field over two trees: narrowing as the user types, the folders on the way kept, and
// Esc or an empty field giving the trees back as they were, the selection kept.

#include "app/gui/find_bar.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "app/gui/tree_item_model.h"

namespace linkstow::gui {
namespace {

// The callers add `folder` before its links. The optional second field stays unset, so a link here
// has just a title and an address to be found by.
void AddLink(Tree& tree, const char* folder, const char* key, const char* title, const char* address) {
  tree.AddChild(folder, key, title, NodeKind::Link).SetFields({address, std::nullopt});
}

// The members are declared in the order they depend on each other: trees, the models over them,
// the views, then the bar. They are destroyed in reverse, so the bar goes while its views and
// models still exist.
class FindBarFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    computer.Add("fav", "Favorites", NodeKind::Folder);
    // Titles in Cyrillic, with an accent and in capitals let the tests check matching that ignores
    // case and accents: "café" has to find both "Le Café" and "Wiki CAFE".
    computer.AddChild("fav", "news", "Новости", NodeKind::Folder);
    AddLink(computer, "news", "lenta", "Лента", "https://lenta.example/");
    AddLink(computer, "news", "cafe", "Le Café", "https://cafe.example/");
    computer.AddChild("fav", "deep", "Deep", NodeKind::Folder);
    computer.AddChild("deep", "deeper", "Deeper", NodeKind::Folder);
    AddLink(computer, "deeper", "wiki", "Wiki CAFE", "https://wiki.example/");
    AddLink(computer, "fav", "top", "Top", "https://top.example/");
    handheld.Add("Root", "Database", NodeKind::Folder);
    handheld.AddChild("Root", "B1", "Daily", NodeKind::Folder);
    AddLink(handheld, "B1", "h1", "Mail", "http://mail.example/");

    computerView.setModel(&computerModel);
    handheldView.setModel(&handheldModel);
    // Just the top folder starts open. The tests that expect "news" or "deep" to be closed again
    // rely on this.
    computerView.expand(computerModel.IndexOf(&computer.At("fav")));
    bar = std::make_unique<FindBar>(computerView, computerModel, handheldView, handheldModel);
  }

  // In the model's rows, every folder on its way open in the view.
  static bool Shown(QTreeView& view, TreeItemModel& model, const Tree& tree, const char* key) {
    // A node that the filter hides has no row, so its index is invalid. The key itself must still
    // be in the tree, filtered or not.
    const QModelIndex index = model.IndexOf(&tree.At(key));
    if (!index.isValid()) return false;
    // The walk starts at the parent, so whether the node itself is open does not count. A top node
    // has no parent and counts as shown once it has a row.
    for (QModelIndex at = index.parent(); at.isValid(); at = at.parent()) {
      if (!view.isExpanded(at)) return false;
    }
    return true;
  }
  bool ShownInComputer(const char* key) { return Shown(computerView, computerModel, computer, key); }

  Tree computer;
  Tree handheld;
  TreeItemModel computerModel{computer};
  TreeItemModel handheldModel{handheld};
  QTreeView computerView;
  QTreeView handheldView;
  std::unique_ptr<FindBar> bar;
};

TEST_F(FindBarFixture, NarrowsBothTreesToTheMatchesWithTheirFolders) {
  bar->Open();
  bar->Field().insert(QString::fromUtf8("café"));  // typed as one piece, as an input method does
  EXPECT_TRUE(ShownInComputer("cafe"));
  EXPECT_TRUE(ShownInComputer("wiki")) << "three folders down, its folders opened";
  EXPECT_FALSE(ShownInComputer("lenta"));
  EXPECT_FALSE(ShownInComputer("top"));
  EXPECT_FALSE(Shown(handheldView, handheldModel, handheld, "h1"));

  // The new text is matched against the whole tree, not against what "café" had left, so the
  // hidden "lenta" has to come back.
  bar->Field().setText(QString::fromUtf8("лента"));  // the folder named "Новости" is no match, its link is
  EXPECT_TRUE(ShownInComputer("lenta"));
  EXPECT_FALSE(ShownInComputer("cafe"));
  EXPECT_FALSE(ShownInComputer("wiki"));
}

TEST_F(FindBarFixture, EscGivesTheTreesBackAsTheyWereWithTheSelectionKept) {
  const QModelIndex chosen = computerModel.IndexOf(&computer.At("top"));
  computerView.setCurrentIndex(chosen);
  bar->Open();
  // Opened after the bar but before any typing, so what Esc gives back must include a change made
  // while the field was still empty.
  computerView.expand(computerModel.IndexOf(&computer.At("news")));
  // The keys arrive one by one and the filter changes four times, from "w" to "wiki". The state
  // kept for Esc must be the one before the first letter, not before the last.
  QTest::keyClicks(&bar->Field(), "wiki");
  EXPECT_TRUE(ShownInComputer("wiki"));
  EXPECT_FALSE(computerView.currentIndex().isValid()) << "a node the filter hides is not the selected one";
  QTest::keyClick(&bar->Field(), Qt::Key_Escape);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(bar->Field().text().isEmpty());
  for (const char* key : {"news", "deep", "top"}) EXPECT_TRUE(ShownInComputer(key)) << key;
  EXPECT_FALSE(computerView.isExpanded(computerModel.IndexOf(&computer.At("deep"))))
      << "the folders the filter opened close again";
  // The index taken before filtering can be compared directly, because with all rows back "top"
  // has its old place again.
  EXPECT_EQ(computerView.currentIndex(), chosen);
  EXPECT_TRUE(computerView.isExpanded(computerModel.IndexOf(&computer.At("news"))))
      << "a folder open before, hidden by the filter, is open again";
}

TEST_F(FindBarFixture, ALinkChosenAmongTheMatchesStaysChosenWithItsPathOpen) {
  bar->Open();
  QTest::keyClicks(&bar->Field(), "cafe");
  // Typed without the accent, "cafe" leaves two links, and the one chosen here lies deeper, under
  // "deep" and "deeper".
  const QModelIndex wiki = computerModel.IndexOf(&computer.At("wiki"));
  computerView.setCurrentIndex(wiki);
  bar->Field().setText("caf");  // still shown, still chosen
  // The index is looked up anew, since a changed filter may give the node another row.
  EXPECT_EQ(computerView.currentIndex(), computerModel.IndexOf(&computer.At("wiki")));
  bar->Close();
  // Compared by node, not by index: closing the bar brings hidden rows back, and the place of a
  // row may change.
  EXPECT_EQ(computerModel.NodeAt(computerView.currentIndex()), &computer.At("wiki"));
  EXPECT_TRUE(ShownInComputer("wiki"));
  // The filter opened "news" too, to show "Le Café". It closes again because the chosen link is
  // not in it, while "deep" and "deeper" stay open.
  EXPECT_FALSE(computerView.isExpanded(computerModel.IndexOf(&computer.At("news"))));
}

TEST_F(FindBarFixture, AnEmptiedFieldShowsEverythingAgain) {
  bar->Open();
  QTest::keyClicks(&bar->Field(), "mail");
  EXPECT_FALSE(ShownInComputer("top"));
  // Emptied without Esc or Close(), so the empty text alone has to bring the rows back.
  bar->Field().clear();
  EXPECT_TRUE(ShownInComputer("top"));
  const QModelIndex mail = handheldModel.IndexOf(&handheld.At("h1"));
  EXPECT_TRUE(mail.isValid());
  EXPECT_FALSE(handheldView.isExpanded(mail.parent())) << "closed again, as it was";
}

TEST_F(FindBarFixture, KeepsUpWithLinksThatComeAndGoWhileItIsOpen) {
  bar->Open();
  QTest::keyClicks(&bar->Field(), "cafe");
  // The removed link is one that the filter is showing at this moment. Its key is gone afterwards,
  // so the checks below don't ask for it.
  computer.Remove(computer.At("cafe").Index());
  AddLink(computer, "fav", "new", "Another café", "https://new.example/");
  // The text changes from "cafe" to "caf", which makes the bar match again, now over a tree with
  // one link fewer and one more.
  bar->Field().setText("caf");
  EXPECT_TRUE(ShownInComputer("new"));
  EXPECT_TRUE(ShownInComputer("wiki"));
  EXPECT_FALSE(ShownInComputer("top"));
}

}  // namespace
}  // namespace linkstow::gui
