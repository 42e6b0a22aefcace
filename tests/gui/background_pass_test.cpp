// SPDX-License-Identifier: GPL-3.0-or-later
// A long pass on a worker thread of the main window: while it runs the window paints and moves
// and its commands that could touch the trees are disabled; once it has ended, completed,
// cancelled or failed, they are back, and a failure is shown as the handlers' errors are.

#include "app/gui/background_pass.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/main_window.h"
#include "gui/null_registry.h"
#include "gui/test_waits.h"
#include "platform/error.h"
#include "support/fake_seams.h"

namespace linkstow::gui {
namespace {

using ::testing::ElementsAre;

constexpr const char* kWidgets[] = {"Command9", "Command10", "Command11", "TreeView1", "TreeView2", "Combo1"};
constexpr const char* kItems[] = {"mnuImport",   "mnuExport", "mnuPreviewSync",   "mnuRestore",
                                  "mnuSettings", "mnuFind",   "mnuFindDuplicates"};

// A pass that does nothing but wait for the test: it reports `done` of `total`, then holds until
// it is released or cancelled.
struct HeldWork {
  std::atomic<bool> started{false};
  std::atomic<bool> released{false};
  std::atomic<bool> sawCancel{false};
  std::size_t done = 0;
  std::size_t total = 0;
  bool fail = false;

  PassWork Work() {
    return [this](PassProgress& progress) {
      progress.Advanced(done, total);
      started = true;
      while (!released && !progress.CancelRequested())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      sawCancel = progress.CancelRequested();
      if (fail) throw Error("The folder \"/home/user/Favorites/Work\" cannot be read.");
    };
  }
  ~HeldWork() { released = true; }
};

class CountsPaints : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class BackgroundPassWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    BackgroundPass::showAfter = std::chrono::milliseconds(0);
    state.session.favoritesPath = "/home/user/Favorites";
    state.session.computer.Add(state.session.favoritesPath, "Favorites", NodeKind::Folder);
    state.session.handheld.Add("Root", "Database", NodeKind::Folder);
    state.users.Add("Alice");
    state.users.Select(0);
    state.synchronizeEnabled = true;
    state.updateEnabled = true;
    window = std::make_unique<MainWindow>(state, registry, fakes.seams);
  }

  void Start(HeldWork& work, PassTexts texts = {QStringLiteral("Loading"), QStringLiteral("Loading...")}) {
    window->RunPass(texts, work.Work(), [this] { ++finished; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return work.started.load(); }, kWaitMilliseconds));
  }
  void WaitForEnd() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Pass() == nullptr; }, kWaitMilliseconds));
  }

  // Which of the commands are enabled, by name.
  std::vector<std::string> Enabled() const {
    std::vector<std::string> enabled;
    for (const char* name : kWidgets) {
      if (window->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) enabled.emplace_back(name);
    }
    for (const char* name : kItems) {
      if (window->findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) enabled.emplace_back(name);
    }
    if (window->findChild<QAction*>(QStringLiteral("mnuExit"))->isEnabled()) enabled.emplace_back("mnuExit");
    return enabled;
  }
  std::vector<std::string> All() const {
    std::vector<std::string> all(std::begin(kWidgets), std::end(kWidgets));
    all.insert(all.end(), std::begin(kItems), std::end(kItems));
    all.emplace_back("mnuExit");
    return all;
  }

  MainWindowState state;
  test_support::NullRegistry registry;
  test_support::FakeSeams fakes;
  std::unique_ptr<MainWindow> window;
  int finished = 0;
};

enum class End { Completed, Cancelled, Failed };

TEST_F(BackgroundPassWindow, CommandsAreDisabledWhileAPassRunsAndBackAfterItEndsAnyWay) {
  for (const End end : {End::Completed, End::Cancelled, End::Failed}) {
    SCOPED_TRACE(static_cast<int>(end));
    fakes.messages.shown.clear();
    finished = 0;
    ASSERT_EQ(Enabled(), All());
    HeldWork work;
    work.fail = end == End::Failed;
    Start(work);
    EXPECT_THAT(Enabled(), ElementsAre("mnuExit"));
    // Nothing can start a second pass meanwhile.
    HeldWork second;
    window->RunPass({}, second.Work(), [this] { finished += 100; });

    if (end == End::Cancelled) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return window->Pass()->Dialog()->isVisible(); }, kWaitMilliseconds));
      window->Pass()->Dialog()->findChild<QPushButton*>()->click();
    } else {
      work.released = true;
    }
    WaitForEnd();
    EXPECT_EQ(work.sawCancel.load(), end == End::Cancelled);
    EXPECT_FALSE(second.started.load());
    EXPECT_EQ(Enabled(), All());
    if (end == End::Failed) {
      EXPECT_EQ(finished, 0);
      EXPECT_THAT(fakes.messages.Texts(),
                  ElementsAre("The folder \"/home/user/Favorites/Work\" cannot be read."));
      EXPECT_EQ(fakes.messages.shown.at(0).icon, MessageIcon::Exclamation);
    } else {
      EXPECT_EQ(finished, 1);
      EXPECT_TRUE(fakes.messages.shown.empty());
    }
  }
}

// What the state disables stays disabled after a pass: the pass gives back only what it took.
TEST_F(BackgroundPassWindow, APassGivesBackOnlyWhatItDisabled) {
  state.synchronizeEnabled = false;
  state.StateChanged();
  HeldWork work;
  Start(work);
  work.released = true;
  WaitForEnd();
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("Command10"))->isEnabled());
  EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("mnuPreviewSync"))->isEnabled());
  EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("Command9"))->isEnabled());
}

// The window's thread is free while the worker holds: the trees repaint and the window moves.
TEST_F(BackgroundPassWindow, TheWindowPaintsAndMovesWhileAPassRuns) {
  window->ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kWaitMilliseconds));
  HeldWork work;
  Start(work);
  CountsPaints counter;
  QWidget* tree = window->ComputerView()->viewport();
  tree->installEventFilter(&counter);
  tree->update();
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, kWaitMilliseconds));
  const QPoint moved = window->pos() + QPoint(20, 10);
  window->move(moved);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == moved; }, kWaitMilliseconds));
  EXPECT_NE(window->Pass(), nullptr);
  tree->removeEventFilter(&counter);
  work.released = true;
  WaitForEnd();
}

// The dialog follows the worker's reports: a share of the bar where the total is known, the
// count in its text where it is not.
TEST_F(BackgroundPassWindow, TheDialogShowsHowFarThePassHasCome) {
  HeldWork known;
  known.done = 25;
  known.total = 100;
  Start(known, {QStringLiteral("Synchronize"), QStringLiteral("Copying links...")});
  QProgressDialog* dialog = window->Pass()->Dialog();
  auto* bar = dialog->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->value() * 4 == bar->maximum(); },
                              kWaitMilliseconds));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Synchronize"));
  known.released = true;
  WaitForEnd();

  HeldWork unknown;
  unknown.done = 1234;
  Start(unknown, {QStringLiteral("Loading"), QStringLiteral("Reading the Favorites folder: %1 links")});
  dialog = window->Pass()->Dialog();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return dialog->labelText() == QStringLiteral("Reading the Favorites folder: 1234 links"); },
      kWaitMilliseconds));
  unknown.released = true;
  WaitForEnd();
}

// Closing the window during a pass stops the pass; the window stays until the pass has ended
// and its outcome is shown, then closes.
TEST_F(BackgroundPassWindow, ClosingTheWindowStopsThePassFirst) {
  window->ShowCentred();
  HeldWork work;
  Start(work);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  WaitForEnd();
  EXPECT_TRUE(work.sawCancel.load());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace linkstow::gui
