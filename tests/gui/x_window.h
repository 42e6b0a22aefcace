// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window on a real X server (Xvfb in CI), for the tests that drive it with the server's
// own pointer and keyboard through xdotool: Favorites on disk with the link News in "Links 03",
// the computer tree opened down to it. Each test builds the handheld tree it needs, then Show()s
// the window. Without an X display or without xdotool the tests report themselves skipped.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "app/gui/main_window.h"
#include "gui/null_registry.h"
#include "gui/x_pointer.h"
#include "platform/paths.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"
#include "test_waits.h"

namespace linkstow::gui {

class XWindow : public ::testing::Test {
 protected:
  // How long a whole gesture may take before the test gives up on it.
  static constexpr int kGestureTimeoutMilliseconds = 2 * kWaitMilliseconds;

  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
      GTEST_SKIP() << "no X display (DISPLAY is not set); run under scripts/with-xvfb.sh";
    if (!XPointer::Available()) GTEST_SKIP() << "xdotool is not installed";
    linkstow::test_support::BuildFavorites(state.session, temp);
    news = &linkstow::test_support::AddComputerLink(state.session.computer, Links(3), "News",
                                                    "http://news.example/");
    Tree& computer = state.session.computer;
    computer.At(state.session.favoritesPath).SetExpanded(true);
    computer.At(JoinPath(state.session.favoritesPath, "Bookmarks")).SetExpanded(true);
    computer.At(Links(3)).SetExpanded(true);
  }

  void Show() {
    mainWindow = std::make_unique<MainWindow>(state, registry, fakes.seams);
    mainWindow->ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get(), kWaitMilliseconds));
  }

  [[nodiscard]] std::string Links(int i) const {
    return linkstow::test_support::LinksFolder(state.session, i);
  }

  // Runs `steps` with the server's pointer and keyboard until they are done or one of them fails.
  void Gesture(std::vector<XPointer::Step> steps) {
    XPointer pointer;
    pointer.Run(std::move(steps));
    const bool done = QTest::qWaitFor([&] { return pointer.Finished(); }, kGestureTimeoutMilliseconds);
    ASSERT_TRUE(done) << "the gesture did not end within " << kGestureTimeoutMilliseconds << " ms";
    ASSERT_TRUE(pointer.Failure().isEmpty()) << pointer.Failure().toStdString();
  }

  test_support::TempDir temp;
  MainWindowState state;
  linkstow::test_support::NullRegistry registry;
  linkstow::test_support::FakeSeams fakes;
  Node* news = nullptr;
  std::unique_ptr<MainWindow> mainWindow;
};

}  // namespace linkstow::gui
