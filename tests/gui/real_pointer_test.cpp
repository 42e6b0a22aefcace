// SPDX-License-Identifier: GPL-3.0-or-later
// Gestures made with the X server's own pointer (xdotool on Xvfb in CI), on the real main
// window: a drag that scrolls the handheld tree up at its top edge, and a click whose pointer
// slips by a pixel. The positions the trees see are the ones the platform's drag loop reports,
// which no event sent by the test itself can stand in for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/main_window.h"
#include "app/gui/tree_item_model.h"
#include "gui/null_registry.h"
#include "gui/x_window.h"
#include "platform/paths.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"

namespace linkstow::gui {
namespace {

QPoint GlobalCentreOf(BookmarkTreeView* view, const Node& node) {
  const QModelIndex index = view->TreeModel()->IndexOf(&node);
  view->scrollTo(index);
  return view->viewport()->mapToGlobal(view->visualRect(index).center());
}

class RealPointer : public XWindow {
 protected:
  // The drag that a tree of the window is running, or null.
  QDrag* RunningDrag() const { return mainWindow->findChild<QDrag*>(); }
};

// The pointer comes to rest at one edge, then at the other: the tree scrolls all the way while it
// rests there, with no further move.
TEST_F(RealPointer, ADragRestingAtEitherEdgeOfATreeScrollsItToTheEnd) {
  linkstow::test_support::BuildHandheldTree(state.session.handheld, {2, 9, 10});
  Tree& handheld = state.session.handheld;
  for (const char* key : {"Root", "Bookmarks1", "Bookmarks2", "Bookmarks3"})
    handheld.At(key).SetExpanded(true);
  Show();
  BookmarkTreeView* view = mainWindow->HandheldView();
  QScrollBar* bar = view->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 5) << "the handheld tree needs rows beyond its height";
  const QPoint from = GlobalCentreOf(mainWindow->ComputerView(), *news);
  bar->setValue(bar->maximum());
  const QPoint middle = view->viewport()->mapToGlobal(view->viewport()->rect().center());
  // The top and bottom rows of pixels where the tree draws its rows, just inside the frame.
  const QPoint topEdge = view->viewport()->mapToGlobal(QPoint(view->viewport()->width() / 2, 0));
  const QPoint bottomEdge =
      view->viewport()->mapToGlobal(QPoint(view->viewport()->width() / 2, view->viewport()->height() - 1));
  // A point of the screen outside the window, where the release drops nothing.
  const QPoint outside(2, 2);
  ASSERT_FALSE(mainWindow->frameGeometry().contains(outside));
  const int count = handheld.Count();
  QPointer<QDrag> drag;

  std::vector<XPointer::Step> steps = {
      {"move to News", XPointer::MoveTo(from), nullptr},
      {"press on News", XPointer::Press(), [&] { return mainWindow->ComputerView()->PressedNode() == news; }},
      {"move with the button held", XPointer::MoveTo(from + QPoint(4, 0)),
       [&] {
         drag = RunningDrag();
         return drag != nullptr;
       }},
      {"move over the handheld tree", XPointer::MoveTo(middle),
       [&] { return view->DropTarget() != nullptr; }},
      {"rest at the top edge", XPointer::MoveTo(topEdge), [&] { return bar->value() == 0; }},
      {"rest at the bottom edge", XPointer::MoveTo(bottomEdge),
       [&] { return bar->value() == bar->maximum(); }},
  };
  steps.push_back({"move out of the window", XPointer::MoveTo(outside), nullptr});
  steps.push_back({"release outside", XPointer::Release(), [&] { return drag == nullptr; }});
  Gesture(std::move(steps));

  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(view->DropTarget(), nullptr);  // gone with the drag
  EXPECT_EQ(handheld.Count(), count);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(RealPointer, AClickThatSlipsAPixelOnALinkOfAFullFolderChangesAndShowsNothing) {
  linkstow::test_support::BuildHandheldTree(state.session.handheld, {10});
  Tree& handheld = state.session.handheld;
  handheld.At("Root").SetExpanded(true);
  handheld.At("Bookmarks1").SetExpanded(true);
  Show();
  Node& link = handheld.At("key3");
  const QPoint at = GlobalCentreOf(mainWindow->HandheldView(), link);
  const std::vector<std::string> keys = linkstow::test_support::ChildKeys(handheld.At("Bookmarks1"));
  QPointer<QDrag> drag;

  Gesture({
      {"move to the link", XPointer::MoveTo(at), nullptr},
      {"press on the link", XPointer::Press(),
       [&] { return mainWindow->HandheldView()->PressedNode() == &link; }},
      {"slip a pixel", XPointer::MoveTo(at + QPoint(1, 0)),
       [&] {
         drag = RunningDrag();
         return drag != nullptr;
       }},
      {"release", XPointer::Release(), [&] { return drag == nullptr; }},
  });

  EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
  EXPECT_EQ(linkstow::test_support::ChildKeys(handheld.At("Bookmarks1")), keys);
  EXPECT_EQ(mainWindow->HandheldView()->SelectedNode(), &link);
  EXPECT_EQ(mainWindow->HandheldView()->DropTarget(), nullptr);
  EXPECT_EQ(mainWindow->HandheldView()->PressedNode(), nullptr);
}

}  // namespace
}  // namespace linkstow::gui
