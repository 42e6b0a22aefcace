// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/bookmark_tree_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <cstdlib>

#include "app/gui/tree_item_model.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

// A shown view over a small handheld-like tree: a root, two folders, links.
class ViewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Add("Root", "Database", NodeKind::Folder);
    tree.AddChild("Root", "F1", "Folder 1", NodeKind::Folder);
    tree.AddChild("Root", "F2", "Folder 2", NodeKind::Folder);
    tree.AddChild("F1", "a", "A", NodeKind::Link);
    tree.AddChild("F1", "b", "B", NodeKind::Link);
    tree.AddChild("F2", "c", "C", NodeKind::Link);
    tree.At("Root").SetExpanded(true);
    tree.At("F1").SetExpanded(true);
  }

  void Show() {
    view.SetTreeModel(&model);
    view.resize(200, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kWaitMilliseconds));
  }

  QModelIndex IndexOf(const char* key) { return model.IndexOf(&tree.At(key)); }
  QPoint CentreOf(const char* key) { return view.visualRect(IndexOf(key)).center(); }
  Node* ViewSelection() {
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    return selected.size() == 1 ? model.NodeAt(selected.front()) : nullptr;
  }

  Tree tree;
  TreeItemModel model{tree};
  BookmarkTreeView view;
};

TEST_F(ViewFixture, LooksLikeATreeControl) {
  Show();
  EXPECT_TRUE(view.isHeaderHidden());
  EXPECT_TRUE(view.hasAutoScroll());  // a drag near an edge scrolls, also at rest
  EXPECT_EQ(view.selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_GE(view.indentation(), 16);
}

TEST_F(ViewFixture, ExpansionOfTheTreeIsShownWhenAttached) {
  tree.At("F2").SetExpanded(true);
  tree.At("Root").SetExpanded(false);  // F1 and F2 stay expanded under a collapsed root
  Show();
  EXPECT_FALSE(view.isExpanded(IndexOf("Root")));
  EXPECT_TRUE(view.isExpanded(IndexOf("F1")));
  EXPECT_TRUE(view.isExpanded(IndexOf("F2")));
  view.expand(IndexOf("Root"));
  EXPECT_TRUE(tree.At("Root").Expanded());
  EXPECT_TRUE(view.visualRect(IndexOf("c")).isValid());
}

TEST_F(ViewFixture, ExpansionFollowsBothWays) {
  Show();
  tree.At("F2").SetExpanded(true);
  EXPECT_TRUE(view.isExpanded(IndexOf("F2")));
  tree.At("F2").SetExpanded(false);
  EXPECT_FALSE(view.isExpanded(IndexOf("F2")));

  view.collapse(IndexOf("F1"));
  EXPECT_FALSE(tree.At("F1").Expanded());
  // The user's way: the arrow keys open and close the current folder.
  view.setCurrentIndex(IndexOf("F1"));
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_TRUE(tree.At("F1").Expanded());
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_FALSE(tree.At("F1").Expanded());
  EXPECT_FALSE(view.isExpanded(IndexOf("F1")));
}

TEST_F(ViewFixture, SelectsByCodeByMouseAndByKeyboard) {
  Show();
  EXPECT_EQ(view.SelectedNode(), nullptr);
  view.Select(&tree.At("b"));
  EXPECT_EQ(ViewSelection(), &tree.At("b"));
  EXPECT_EQ(view.currentIndex(), IndexOf("b"));
  view.Select(nullptr);  // nothing to select: the selection stays
  EXPECT_EQ(view.SelectedNode(), &tree.At("b"));

  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CentreOf("a"));
  EXPECT_EQ(view.SelectedNode(), &tree.At("a"));
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.SelectedNode(), &tree.At("b"));
}

// Qt would hand the selection to a neighbour; which node follows a removal is the handlers' say.
TEST_F(ViewFixture, RemovingTheSelectedNodeLeavesNothingSelected) {
  Show();
  view.Select(&tree.At("a"));
  tree.Remove(tree.At("a").Index());
  EXPECT_EQ(ViewSelection(), nullptr);
  EXPECT_FALSE(view.currentIndex().isValid());

  // The same when it goes with its folder.
  view.Select(&tree.At("b"));
  tree.Remove(tree.At("F1").Index());
  EXPECT_EQ(ViewSelection(), nullptr);
  EXPECT_FALSE(view.currentIndex().isValid());

  // Removing another node keeps the selection where it was.
  tree.AddChild("F2", "d", "D", NodeKind::Link);
  view.Select(&tree.At("c"));
  tree.Remove(tree.At("d").Index());
  EXPECT_EQ(ViewSelection(), &tree.At("c"));

  tree.Clear();
  EXPECT_EQ(ViewSelection(), nullptr);
  EXPECT_EQ(model.rowCount(), 0);
}

// The drop target is framed in the selection colour around a faint tint; the selection is a
// solid bar. A mark left by a drag must never pass for a second selected node.
TEST_F(ViewFixture, DrawsTheDropTargetUnlikeTheSelection) {
  Show();
  view.Select(&tree.At("a"));
  view.ShowDropTarget(IndexOf("F2"));
  const QColor selection = view.palette().color(QPalette::Active, QPalette::Highlight);
  const QImage picture = view.viewport()->grab().toImage();
  const auto colourAt = [&](const QImage& image, QPoint at) {
    return image.pixelColor(at * image.devicePixelRatio());
  };
  // Styles shade the selection's bar a little; the colour is still plainly the selection's.
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
  };
  const QRect target = view.visualRect(IndexOf("F2"));
  const QRect selected = view.visualRect(IndexOf("a"));
  const auto inside = [](const QRect& row) {
    return QPoint(row.right() - 8, row.center().y());
  };  // right of the text

  // The windowsvista style draws the selection's bar with the system's theme, a light blue and
  // not the palette's Highlight; the other styles draw it in the Highlight. The drop target's
  // mark is the Highlight in every style, so it differs from the bar there too.
  const QColor barShown = colourAt(picture, inside(selected));
  const bool themedBar =
      view.style()->name().compare(QStringLiteral("windowsvista"), Qt::CaseInsensitive) == 0;
  const QColor bar = themedBar ? barShown : selection;
  EXPECT_TRUE(near(barShown, bar)) << barShown.name().toStdString() << " for " << bar.name().toStdString();
  EXPECT_FALSE(near(barShown, view.palette().color(QPalette::Active, QPalette::Base)));  // a bar is there
  const QColor ground = colourAt(picture, inside(target));
  EXPECT_FALSE(near(ground, selection)) << ground.name().toStdString();
  EXPECT_FALSE(near(ground, bar)) << ground.name().toStdString();
  EXPECT_NE(ground, view.palette().color(QPalette::Active, QPalette::Base));  // tinted
  // The frame, along the row's edges.
  EXPECT_EQ(colourAt(picture, QPoint(target.center().x(), target.top())), selection);
  EXPECT_EQ(colourAt(picture, QPoint(target.center().x(), target.bottom())), selection);
  EXPECT_EQ(colourAt(picture, QPoint(target.left(), target.center().y())), selection);
  // The text keeps its ordinary colour: no pixel of the row is the selected text's colour.
  const QColor selectedText = view.palette().color(QPalette::Active, QPalette::HighlightedText);
  bool anySelectedText = false;
  for (int x = target.left() + 2; x < target.right() - 2; ++x) {
    for (int y = target.top() + 2; y < target.bottom() - 2; ++y) {
      anySelectedText = anySelectedText || colourAt(picture, QPoint(x, y)) == selectedText;
    }
  }
  EXPECT_FALSE(anySelectedText);

  // On the selected node itself the frame still shows, in the bar's text colour.
  view.ShowDropTarget(IndexOf("a"));
  const QImage both = view.viewport()->grab().toImage();
  EXPECT_EQ(colourAt(both, QPoint(selected.center().x(), selected.top())), selectedText);
  EXPECT_TRUE(near(colourAt(both, inside(selected)), bar));
  // The row it left keeps no frame.
  EXPECT_EQ(colourAt(both, inside(target)), view.palette().color(QPalette::Active, QPalette::Base));
  EXPECT_NE(colourAt(both, QPoint(target.center().x(), target.top())), selection);

  view.ShowDropTarget({});
  const QImage after = view.viewport()->grab().toImage();
  EXPECT_EQ(colourAt(after, inside(target)), view.palette().color(QPalette::Active, QPalette::Base));
  EXPECT_NE(colourAt(after, QPoint(selected.center().x(), selected.top())), selectedText);
}

TEST_F(ViewFixture, HitTestFindsTheNodeUnderAPoint) {
  Show();
  EXPECT_EQ(view.HitTest(CentreOf("b")), &tree.At("b"));
  const QRect last = view.visualRect(IndexOf("F2"));
  EXPECT_EQ(view.HitTest(QPoint(5, last.bottom() + 40)), nullptr);  // empty space below
  // Measured from the tree's own area inside the frame: its top-left pixel is at 0, 0, and the
  // first row lies under it.
  ASSERT_GT(view.viewport()->y(), 0) << "the view has no frame to leave out";
  EXPECT_EQ(view.HitTest(QPoint(CentreOf("Root").x(), 0)), &tree.At("Root"));
}

TEST_F(ViewFixture, BringsTheSelectedNodeIntoView) {
  for (int i = 0; i < 40; ++i) {
    tree.AddChild("F2", "more" + std::to_string(i), "More " + std::to_string(i), NodeKind::Link);
  }
  tree.At("F2").SetExpanded(true);
  Show();
  const auto visible = [&](const char* key) {
    return view.viewport()->rect().contains(view.visualRect(IndexOf(key)));
  };
  ASSERT_FALSE(visible("more39"));
  view.Select(&tree.At("more39"));  // by code, as a drop selects its new node
  EXPECT_TRUE(visible("more39"));
  QTest::keyClick(&view, Qt::Key_Home);  // by keyboard
  EXPECT_EQ(view.SelectedNode(), &tree.At("Root"));
  EXPECT_TRUE(visible("Root"));
}

// A title that the view's width cuts short shows whole as the tooltip of its row; one that fits
// shows none.
TEST_F(ViewFixture, ATitleCutOffByTheWidthShowsWholeAsATooltip) {
  const std::string title = "A title far too long for a tree two hundred pixels wide, shown whole";
  tree.AddChild("F1", "long", title, NodeKind::Link);
  Show();
  const auto toolTipAt = [&](const char* key) {
    const QPoint at = CentreOf(key);
    QHelpEvent event(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(toolTipAt("a"), QString());
  EXPECT_EQ(toolTipAt("long"), QString::fromStdString(title));

  QToolTip::hideText();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, kWaitMilliseconds));
  view.resize(QFontMetrics(view.font()).horizontalAdvance(QString::fromStdString(title)) + 200, 240);
  EXPECT_EQ(toolTipAt("long"), QString());
}

TEST_F(ViewFixture, LabelsAreNotEditableUnlessSwitchedOn) {
  Show();
  view.setCurrentIndex(IndexOf("a"));
  QTest::keyClick(&view, Qt::Key_F2);
  EXPECT_EQ(view.findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(tree.At("a").Text(), "A");
}

TEST_F(ViewFixture, AnEditPassesThroughTheAfterEditHookIntoTheNode) {
  view.SetLabelEditing(true);
  std::vector<std::string> seen;
  view.afterLabelEdit = [&](std::string& newString) {
    seen.push_back(newString);
    newString = newString.substr(0, 4);
  };
  Show();
  EXPECT_EQ(view.editTriggers(), QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  view.setCurrentIndex(IndexOf("F1"));
  QTest::keyClick(&view, Qt::Key_F2);
  auto* editor = view.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("A much longer folder name"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the delegate commits from the event loop
  EXPECT_EQ(seen, std::vector<std::string>{"A much longer folder name"});
  EXPECT_EQ(tree.At("F1").Text(), "A mu");
  EXPECT_EQ(IndexOf("F1").data().toString(), "A mu");
}

TEST_F(ViewFixture, OutlivesItsModel) {
  Show();
  {
    Tree other;
    other.Add("x", "X", NodeKind::Folder);
    TreeItemModel shortLived(other);
    view.SetTreeModel(&shortLived);
  }
  EXPECT_EQ(view.TreeModel(), nullptr);
  EXPECT_EQ(view.HitTest(QPoint(5, 5)), nullptr);
}

}  // namespace
}  // namespace linkstow::gui
