// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a real window manager (openbox on Xvfb in CI), as a desktop user has
// it: the manager frames the window, resizes it when asked to, and closes it on Alt+F4 by asking
// the window to close. The trees take the room a resize gives, a close with unwritten handheld
// edits asks first, in the program's own message box, and a window larger than the screen
// opens inside it with the frame the manager gives it. Without an X display, xdotool or
// openbox the tests report themselves skipped; a window manager already running on the display
// is used as it is.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/preview_window.h"
#include "app/gui/qt_seams.h"
#include "app/preview_lists.h"
#include "app/unwritten_changes.h"
#include "gui/x_window.h"
#include "handheld/handheld_tree.h"

namespace linkstow::gui {
namespace {

// Whether a manager that follows the desktop's common rules runs on the display: it names a
// window of its own on the root window, and that window is there (a manager that ended leaves
// the name behind).
QString Xprop(const QStringList& arguments) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), arguments);
  if (!xprop.waitForFinished(kWaitMilliseconds) || xprop.exitCode() != 0) return {};
  return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}
bool WindowManagerRuns() {
  const QString named = Xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  const qsizetype at = named.indexOf(QStringLiteral("# "));
  if (!named.contains(QStringLiteral("window id")) || at < 0) return false;
  const QString id = named.mid(at + 2).trimmed();
  return Xprop({QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")})
      .contains(QStringLiteral("_NET_WM_NAME"));
}

// Openbox with the one key binding the tests use, and new windows focused.
constexpr const char* kOpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
)";

class UnderAWindowManager : public XWindow {
 protected:
  // One manager for all the tests, started with the first and ended after the last.
  static void TearDownTestSuite() {
    if (manager_ == nullptr) return;
    manager_->terminate();
    if (!manager_->waitForFinished(kWaitMilliseconds)) manager_->kill();
    manager_.reset();
  }

  void SetUp() override {
    XWindow::SetUp();
    if (IsSkipped()) return;
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
      GTEST_SKIP() << "xprop is not installed";
    if (WindowManagerRuns()) return;
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
      GTEST_SKIP()
          << "no window manager runs and openbox is not installed (scripts/install-deps.sh installs it)";
    static const test_support::TempDir configFolder;
    const std::string config = configFolder.WriteFile("openbox-rc.xml", kOpenboxConfig);
    manager_ = std::make_unique<QProcess>();
    manager_->start(
        QStringLiteral("openbox"),
        {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), QString::fromStdString(config)});
    ASSERT_TRUE(QTest::qWaitFor(WindowManagerRuns, 2 * kWaitMilliseconds)) << "openbox did not start";
  }

  void TearDown() override { mainWindow.reset(); }

  void ShowFramed() {
    mainWindow = std::make_unique<MainWindow>(state, registry, seams_);
    boxes_.SetParentWindow(mainWindow.get());
    mainWindow->ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get(), kWaitMilliseconds));
    // The manager frames the window: a title bar above it at the least.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return mainWindow->frameGeometry().top() < mainWindow->geometry().top(); },
                        kWaitMilliseconds))
        << "the window manager put no frame around the window";
  }

  QString WindowId() const { return QString::number(mainWindow->winId()); }

  // Runs xdotool with `arguments` to its end.
  static void XDoTool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(xdotool.waitForFinished(kWaitMilliseconds)) << arguments.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(xdotool.exitCode(), 0) << QString::fromLocal8Bit(xdotool.readAllStandardError()).toStdString();
  }

  // The program's own message boxes, over the window, as the user sees them.
  QtMessageBoxes boxes_;
  Seams seams_{boxes_, fakes.shell, fakes.clock, fakes.fileDialog};

 private:
  static inline std::unique_ptr<QProcess> manager_;
};

template <typename Widget>
Widget& Named(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
  if (widget == nullptr) throw std::runtime_error(std::string("no ") + name);
  return *widget;
}

TEST_F(UnderAWindowManager, AResizeGivesTheTreesTheRoomAndTheButtonsKeepTheirSizes) {
  ShowFramed();
  MainWindow& window = *mainWindow;
  BookmarkTreeView& computer = *window.ComputerView();
  BookmarkTreeView& handheld = *window.HandheldView();
  const QSize before = window.size();
  const QSize treesBefore(computer.width() + handheld.width(), computer.height());
  std::vector<std::pair<QPushButton*, QSize>> buttons;
  for (const char* name : {"Command11", "Command10", "Command9"}) {
    auto& button = Named<QPushButton>(window, name);
    buttons.emplace_back(&button, button.size());
  }

  // Asked of the manager: the window is its client, the request goes to the manager.
  const QSize wanted = before + QSize(300, 200);
  XDoTool({QStringLiteral("windowsize"), QStringLiteral("--sync"), WindowId(),
           QString::number(wanted.width()), QString::number(wanted.height())});
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == wanted; }, kWaitMilliseconds))
      << "the window is " << window.width() << "x" << window.height();
  QTest::qWait(50);  // the layout follows the resize in the next turn of the event loop

  const QSize grown = wanted - before;
  EXPECT_EQ(computer.width() + handheld.width() - treesBefore.width(), grown.width());
  EXPECT_GT(computer.width(), treesBefore.width() / 3) << "both trees share the room";
  EXPECT_EQ(computer.height() - treesBefore.height(), grown.height());
  EXPECT_EQ(handheld.height(), computer.height());
  for (const auto& [button, size] : buttons)
    EXPECT_EQ(button->size(), size) << button->objectName().toStdString();
  // Inside the screen, frame and all.
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

TEST_F(UnderAWindowManager, AltF4WithUnwrittenHandheldEditsAsksWriteDiscardOrCancel) {
  std::vector<std::string> names;
  for (int n = 1; n <= kHandheldFolderCount; ++n) names.push_back("Folder " + std::to_string(n));
  AddHandheldFolders(state.session.handheld, names);
  state.updateEnabled = true;
  MarkHandheldWritten(state);
  HandheldFolder(state.session.handheld, 3).SetText("Renamed");
  ShowFramed();
  MainWindow& window = *mainWindow;

  // Answers the program's question with the button named `answer`, noting what it offered.
  QStringList asked;
  QStringList offered;
  QString answer;
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    asked << box->text();
    offered.clear();
    for (QAbstractButton* button : box->buttons()) offered << button->text().remove(QLatin1Char('&'));
    for (QAbstractButton* button : box->buttons()) {
      if (button->text().remove(QLatin1Char('&')) == answer) button->click();
    }
  });
  answering.start(10);

  answer = QStringLiteral("Cancel");
  XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), WindowId()});
  XDoTool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")});
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !asked.isEmpty() && QApplication::activeModalWidget() == nullptr; },
                      2 * kWaitMilliseconds))
      << "no question came";
  QTest::qWait(100);
  EXPECT_TRUE(window.isVisible()) << "Cancel keeps the window and the edits";
  EXPECT_EQ(asked, QStringList{QString::fromUtf8(kWriteChangesFirstQuestion)});
  EXPECT_EQ(offered.size(), 3) << offered.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(offered.contains(QStringLiteral("Write"))) << offered.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(offered.contains(QStringLiteral("Discard")));
  EXPECT_TRUE(offered.contains(QStringLiteral("Cancel")));
  EXPECT_EQ(state.session.handheld.At(HandheldFolder(state.session.handheld, 3).Key()).Text(), "Renamed");

  answer = QStringLiteral("Discard");
  XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), WindowId()});
  XDoTool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")});
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2 * kWaitMilliseconds))
      << "Discard lets the window close";
  EXPECT_EQ(asked.size(), 2);
}

// A window as large as a long list asks, larger than the screen: the manager's frame, known
// only once the window is mapped, lies inside the screen too.
TEST_F(UnderAWindowManager, AWindowLargerThanTheScreenOpensInsideItFrameAndAll) {
  ShowFramed();
  PreviewLists lists{"Preview Synchronize", "A long list.", {}};
  PreviewWindow preview(lists, PreviewWindow::Buttons::Close, {}, mainWindow.get());
  const QRect room = mainWindow->screen()->availableGeometry();
  preview.resize(room.size() + QSize(200, 200));
  QRect frame;
  QRect inside;
  QTimer::singleShot(0, &preview, [&] {
    // Until the manager has framed the window and the program has had its word.
    static_cast<void>(QTest::qWaitFor(
        [&] { return preview.frameGeometry().top() < preview.geometry().top(); }, kWaitMilliseconds));
    QTest::qWait(200);
    frame = preview.frameGeometry();
    inside = preview.geometry();
    preview.reject();
  });
  preview.exec();
  EXPECT_LT(frame.top(), inside.top()) << "the window manager put no frame around the window";
  EXPECT_TRUE(room.contains(frame)) << frame.width() << "x" << frame.height() << " at " << frame.x() << ","
                                    << frame.y() << " on " << room.width() << "x" << room.height();
}

}  // namespace
}  // namespace linkstow::gui
