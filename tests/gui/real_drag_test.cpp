// SPDX-License-Identifier: GPL-3.0-or-later
// A real drag from one tree to the other on an X server (Xvfb in CI): the platform's own drag
// loop runs inside QDrag::exec, and a timer drives the pointer from the handheld tree to a
// Favorites folder of the computer tree and releases it there. The offscreen platform ends every
// drag at once, so this is the one place where Qt's drag and drop is seen to reach the handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/main_window.h"
#include "app/gui/tree_item_model.h"
#include "gui/null_registry.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

// Pointer steps while the drag runs, and how long the whole drag may take before it is
// cancelled and the test fails.
constexpr int kStepMilliseconds = 15;
constexpr int kSteps = 12;
constexpr int kWatchdogMilliseconds = kWaitMilliseconds;

bool OnAnXServer() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

QPoint GlobalCentreOf(BookmarkTreeView* view, const Node& node) {
  const QModelIndex index = view->TreeModel()->IndexOf(&node);
  view->scrollTo(index);
  return view->viewport()->mapToGlobal(view->visualRect(index).center());
}

// Moves the pointer, with the left button held, from `from` to `to` in steps once a drag has
// begun, then releases it over `to`. Mouse events sent through the application reach the
// platform's drag loop as they would from the X server.
class PointerDriver : public QObject {
 public:
  PointerDriver(QWidget* window, QPoint from, QPoint to) : window_(window), from_(from), to_(to) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(kStepMilliseconds);
  }
  [[nodiscard]] bool Released() const { return released_; }
  [[nodiscard]] bool SawDrag() const { return sawDrag_; }

 private:
  void Step() {
    if (!sawDrag_) {
      sawDrag_ = window_->findChild<QDrag*>() != nullptr;
      if (!sawDrag_) return;
    }
    ++step_;
    const QPoint at = from_ + (to_ - from_) * std::min(step_, kSteps) / kSteps;
    QWidget* under = QApplication::widgetAt(at);
    QWidget* receiver = under != nullptr ? under : window_;
    if (step_ <= kSteps + 2) {  // a few moves over the target, as a hand comes to rest
      QTest::mouseMove(receiver, receiver->mapFromGlobal(at));
      return;
    }
    timer_.stop();
    released_ = true;
    QTest::mouseRelease(receiver, Qt::LeftButton, {}, receiver->mapFromGlobal(at));
  }

  QWidget* window_;
  QPoint from_;
  QPoint to_;
  QTimer timer_;
  int step_ = 0;
  bool sawDrag_ = false;
  bool released_ = false;
};

TEST(RealDrag, AHandheldLinkDroppedOnAComputerFolderBecomesAShortcutFile) {
  if (!OnAnXServer())
    GTEST_SKIP() << "no X display (DISPLAY is not set); run under scripts/with-xvfb.sh for the real drag";

  test_support::TempDir temp;
  MainWindowState state;
  linkstow::test_support::BuildFavorites(state.session, temp);
  state.session.computer.At(state.session.favoritesPath).SetExpanded(true);
  state.session.computer.At(JoinPath(state.session.favoritesPath, "Bookmarks")).SetExpanded(true);
  linkstow::test_support::BuildHandheldTree(state.session.handheld, {2});
  state.session.handheld.At("Root").SetExpanded(true);
  state.session.handheld.At("Bookmarks1").SetExpanded(true);
  Node& link = state.session.handheld.At("key1");
  link.SetText("Weather");
  linkstow::test_support::NullRegistry registry;
  linkstow::test_support::FakeSeams fakes;

  MainWindow mainWindow(state, registry, fakes.seams);
  mainWindow.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, kWaitMilliseconds));
  BookmarkTreeView* handheldView = mainWindow.HandheldView();
  BookmarkTreeView* computerView = mainWindow.ComputerView();
  const std::string folder = linkstow::test_support::LinksFolder(state.session, 3);
  const QPoint from = GlobalCentreOf(handheldView, link);
  const QPoint to = GlobalCentreOf(computerView, state.session.computer.At(folder));

  PointerDriver driver(&mainWindow, from, to);
  bool cancelled = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    cancelled = true;
    QDrag::cancel();
  });
  watchdog.start(kWatchdogMilliseconds);

  // The press remembers the link; the first move with the button held starts the drag, which
  // runs to its drop before the move returns.
  QElapsedTimer clock;
  clock.start();
  const QPoint pressAt = handheldView->viewport()->mapFromGlobal(from);
  QTest::mousePress(handheldView->viewport(), Qt::LeftButton, {}, pressAt);
  QTest::mouseMove(handheldView->viewport(), pressAt + QPoint(2, 0));
  watchdog.stop();
  if (!driver.Released()) QTest::mouseRelease(handheldView->viewport(), Qt::LeftButton, {}, pressAt);

  ASSERT_FALSE(cancelled) << "the drag did not end within " << kWatchdogMilliseconds << " ms";
  ASSERT_TRUE(driver.SawDrag()) << "the move did not start a drag";
  EXPECT_TRUE(driver.Released());
  const std::string path = JoinPath(folder, "Weather.url");
  ASSERT_TRUE(files::PathExists(path, "")) << "no shortcut file after " << clock.elapsed() << " ms";
  EXPECT_NE(files::ReadFile(path).find("URL=http://example.com/1\r\n"), std::string::npos);
  Node* added = state.session.computer.Find(path);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(computerView->SelectedNode(), added);
  EXPECT_EQ(computerView->currentIndex(), computerView->TreeModel()->IndexOf(added));
  EXPECT_EQ(computerView->DropTarget(), nullptr);
  EXPECT_EQ(handheldView->PressedNode(), nullptr);
  EXPECT_TRUE(state.session.handheld.Contains("key1"));  // copied, not moved
  EXPECT_TRUE(fakes.messages.shown.empty());
}

}  // namespace
}  // namespace linkstow::gui
