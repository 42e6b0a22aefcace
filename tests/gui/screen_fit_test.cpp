// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program fits the screen it opens on: the window inside the screen's free
// area, and each of its buttons, fields and texts wholly inside the window, where the user can
// reach it (or inside a scroll area that brings it into view). The windows are opened as the
// menus open them, over a database with long titles and addresses.
//
// ctest runs these on a small laptop's screen, again at twice the scale on 1280x1024 and on an
// 800x600 screen (tests/gui/CMakeLists.txt); a window that misses on one names it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/gui/about_window.h"
#include "app/gui/duplicates_window.h"
#include "app/gui/export_dialog.h"
#include "app/gui/import_dialog.h"
#include "app/gui/main_window.h"
#include "app/gui/preview_window.h"
#include "app/gui/restore_window.h"
#include "app/gui/settings_window.h"
#include "gui/modal_dialogs.h"
#include "gui/null_registry.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "platform/paths.h"
#include "support/scoped_environment.h"
#include "support/tree_fixtures.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

using test_support::Child;
using test_support::WhenOpen;

QString Describe(const QRect& r) {
  return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString NameOf(const QWidget& widget) {
  QString name = widget.objectName();
  if (name.isEmpty()) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) name = button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) name = label->text().left(30);
  }
  return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget.metaObject()->className()), name);
}

// What the user must see whole to use it.
bool MustBeSeen(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QLabel*>(&widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&widget) != nullptr;
}

// Inside an item view or a text field, the parts are the control's own (scroll bars, headers,
// editors); a widget the program puts in a scroll area comes into view by scrolling.
bool InsideAControl(const QWidget& widget, const QWidget& window) {
  for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
       parent = parent->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(parent) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(parent) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
        qobject_cast<const QComboBox*>(parent) != nullptr)
      return true;
  }
  return false;
}

// The first container up from `widget` whose edges cut it off, or null: the window itself or
// one of the widgets between, up to a scroll area's viewport, past which scrolling shows it.
const QWidget* CutOffBy(const QWidget& widget, const QWidget& window) {
  const QWidget* child = &widget;
  for (const QWidget* parent = widget.parentWidget(); child != &window && parent != nullptr;
       child = parent, parent = parent->parentWidget()) {
    if (!parent->rect().contains(child->geometry())) return parent;
    if (const auto* area = qobject_cast<const QScrollArea*>(parent->parentWidget());
        area != nullptr && area->viewport() == parent) {
      // Scrolling brings it into view, sideways too; the scroll area itself must fit.
      child = area;
      parent = area->parentWidget();
      if (parent == nullptr || !parent->rect().contains(child->geometry())) return parent;
    }
  }
  return nullptr;
}

void ExpectFitsItsScreen(QWidget& window) {
  for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QScreen* screen = window.screen();
  ASSERT_NE(screen, nullptr);
  const QRect room = screen->availableGeometry();
  const QString title = NameOf(window);
  EXPECT_TRUE(room.contains(window.frameGeometry()))
      << title.toStdString() << " is " << Describe(window.frameGeometry()).toStdString() << " on a screen of "
      << Describe(room).toStdString();
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || !MustBeSeen(*widget) || InsideAControl(*widget, window)) continue;
    if (widget->window() != &window) continue;  // another window's, such as a menu
    // The main window's "Info" lies below its edge by design, out of sight and of the Tab order.
    if (widget->objectName() == QStringLiteral("Command6")) continue;
    if (const QWidget* cut = CutOffBy(*widget, window)) {
      ADD_FAILURE() << title.toStdString() << ": " << NameOf(*widget).toStdString() << " ("
                    << Describe(QRect(widget->mapTo(&window, QPoint()), widget->size())).toStdString()
                    << ") is cut off by " << NameOf(*cut).toStdString() << " ("
                    << Describe(QRect(cut->mapTo(&window, QPoint()), cut->size())).toStdString() << ")";
    }
  }
}

constexpr const char* kLongTitle = "A rather long title of a link that somebody kept for years and years";
constexpr const char* kLongAddress =
    "https://news.example.org/archive/2009/11/a-long-path/with/many/parts/article.html?ref=home&lang=en";

class ScreenFit : public test_support::HandheldFixture {
 protected:
  ScreenFit() {
    env.Set("HOME", dir.MakeFolder("home"));
    env.Set("USERPROFILE", dir.Join("home"));
    env.Set("JPILOT_HOME", std::nullopt);
    env.Set("WINEPREFIX", std::nullopt);
    env.Set("XDG_CACHE_HOME", dir.Join("cache"));
    dir.WriteFile("home/.jpilot/backup/Bookmarks.pdb", test_support::SampleDatabase());
    state.history = {dir.Join("data/linkstow/history"), kDefaultHistoryVersions};
    test_support::BuildFavorites(state.session, dir);
    std::vector<pdb::BookmarkRecord> records;
    for (int folder = 0; folder < 10; ++folder) {
      for (int link = 0; link < 3; ++link) {
        records.push_back(
            pdb::BookmarkRecord{static_cast<std::uint8_t>(folder * 10 + link),
                                std::string(kLongTitle) + " " + std::to_string(folder * 3 + link), "",
                                std::string(kLongAddress) + std::to_string(link)});
      }
    }
    PutDatabase(test_support::SampleDatabase(records));
    LoadHandheldBookmarks(state, seams);
    // Two shortcuts with one address, for the duplicates window.
    for (const char* name : {"News", "News again"}) {
      test_support::AddComputerLink(state.session.computer, test_support::LinksFolder(state.session, 1), name,
                                    kLongAddress);
    }
  }
  ~ScreenFit() override {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  MainWindow& Shown() {
    if (!window) {
      window = std::make_unique<MainWindow>(state, registry, seams);
      window->ShowCentred();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), kWaitMilliseconds));
    }
    return *window;
  }
  void Choose(const char* item) { Shown().findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

  // Chooses the menu item and checks the modal window it opens.
  template <typename Dialog>
  void ExpectOpensFitting(const char* item) {
    bool opened = false;
    WhenOpen<Dialog>([&opened](Dialog& dialog) {
      opened = true;
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWaitMilliseconds));
      ExpectFitsItsScreen(dialog);
    });
    Choose(item);
    EXPECT_TRUE(opened) << item;
  }

  test_support::ScopedEnvironment env;
  test_support::NullRegistry registry;
  std::unique_ptr<MainWindow> window;
};

TEST_F(ScreenFit, TheMainWindow) { ExpectFitsItsScreen(Shown()); }

TEST_F(ScreenFit, Settings) { ExpectOpensFitting<SettingsWindow>("mnuSettings"); }

TEST_F(ScreenFit, PreviewSynchronize) { ExpectOpensFitting<PreviewWindow>("mnuPreviewSync"); }

TEST_F(ScreenFit, Restore) {
  Shown();
  AddLink(1, "One more", "http://more.example/");
  Child<QPushButton>(Shown(), "Command9").click();  // "Update Bookmarks" keeps the version before
  ExpectOpensFitting<RestoreWindow>("mnuRestore");
}

TEST_F(ScreenFit, ImportAndExport) {
  ExpectOpensFitting<ImportDialog>("mnuImport");
  ExpectOpensFitting<ExportDialog>("mnuExport");
}

TEST_F(ScreenFit, Duplicates) { ExpectOpensFitting<DuplicatesWindow>("mnuFindDuplicates"); }

TEST_F(ScreenFit, About) {
  Choose("mnuAbout");
  auto* about = Shown().findChild<AboutWindow*>();
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about, kWaitMilliseconds));
  ExpectFitsItsScreen(*about);
}

}  // namespace
}  // namespace linkstow::gui
