// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, opened as the menus open it over a database with long titles and
// addresses:
// - fits the screen it opens on: the window inside the screen's free area, and each of its
//   buttons, fields and texts wholly inside the window, where the user can reach it (or inside
//   a scroll area that brings it into view). ctest runs these on a small laptop's screen, again
//   at twice the scale on 1280x1024 and on an 800x600 screen (tests/gui/CMakeLists.txt);
// - reads in a dark theme: each text, drawn with a dark palette, stands out from what it is
//   drawn on;
// - names each of its controls for a screen reader, in the accessibility tree that assistive
//   tools walk (Qt's own, which on Linux it hands on to AT-SPI as it stands).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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

// A dark theme's palette, as a desktop's dark theme or Windows' dark mode hands it to the program.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35);
  const QColor base(0x2a, 0x2a, 0x2a);
  const QColor light(0xf0, 0xf0, 0xf0);
  for (const auto& [role, colour] : std::vector<std::pair<QPalette::ColorRole, QColor>>{
           {QPalette::Window, window},
           {QPalette::WindowText, light},
           {QPalette::Base, base},
           {QPalette::AlternateBase, window},
           {QPalette::Text, light},
           {QPalette::Button, window},
           {QPalette::ButtonText, light},
           {QPalette::BrightText, QColor(0xff, 0x80, 0x80)},
           {QPalette::Light, QColor(0x50, 0x50, 0x50)},
           {QPalette::Midlight, QColor(0x45, 0x45, 0x45)},
           {QPalette::Mid, QColor(0x80, 0x80, 0x80)},
           {QPalette::Dark, QColor(0x20, 0x20, 0x20)},
           {QPalette::Shadow, QColor(0x10, 0x10, 0x10)},
           {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
           {QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)},
           {QPalette::Link, QColor(0x8a, 0xb4, 0xf8)},
           {QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9)},
           {QPalette::ToolTipBase, base},
           {QPalette::ToolTipText, light},
           {QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0)}}) {
    dark.setColor(role, colour);
  }
  return dark;
}

// How far two colours stand apart, as the web's accessibility guidelines measure it: 1 for the
// same colour, 21 for black on white; ordinary text wants 4.5.
double Luminance(const QColor& colour) {
  const auto linear = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}
double Contrast(const QColor& one, const QColor& other) {
  const double a = Luminance(one);
  const double b = Luminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
constexpr double kLeastContrast = 4.5;

// What a text is drawn on is the colour that covers most of its area in the picture; the text
// is the colour there that stands out from it most. Their contrast.
double DrawnContrast(const QImage& picture, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y)];
  }
  if (counts.empty()) return 0;
  QRgb background = counts.begin()->first;
  for (const auto& [colour, count] : counts) {
    if (count > counts[background]) background = colour;
  }
  double most = 1;
  for (const auto& [colour, count] : counts)
    most = std::max(most, Contrast(QColor(colour), QColor(background)));
  return most;
}

// Every text the window shows stands out from what it is drawn on: each label as it is drawn
// (a colour of its own, a picture behind it), and each button, field and list in the colours
// its palette gives it.
void ExpectTextsStandOut(QWidget& window) {
  for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QPixmap grabbed = window.grab();
  const QImage picture = grabbed.toImage();
  const qreal ratio = grabbed.devicePixelRatio();
  const std::string title = NameOf(window).toStdString();
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || !widget->isEnabled() || widget->window() != &window) continue;
    const QPalette& palette = widget->palette();
    const auto expect = [&](double contrast, const char* what) {
      EXPECT_GE(contrast, kLeastContrast)
          << title << ": " << NameOf(*widget).toStdString() << ", " << what << ": " << contrast;
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      expect(Contrast(palette.color(label->foregroundRole()), palette.color(label->backgroundRole())),
             "its palette's colours");
      const QRect area(label->contentsRect().translated(label->mapTo(&window, QPoint())));
      const QRect device(QPoint(static_cast<int>(area.left() * ratio), static_cast<int>(area.top() * ratio)),
                         area.size() * ratio);
      expect(DrawnContrast(picture, device), "as drawn");
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      expect(Contrast(palette.color(button->foregroundRole()), palette.color(button->backgroundRole())),
             "its palette's colours");
    } else if (qobject_cast<const QLineEdit*>(widget) != nullptr ||
               qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
               qobject_cast<const QPlainTextEdit*>(widget) != nullptr) {
      expect(Contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)), "its text on its base");
    }
  }
}

// What a screen reader finds in the window, walked as assistive tools walk it: each button, field,
// list and tree it reaches carries a name to say (a text of its own, the label that stands for
// it, or a name given).
void ExpectEveryControlNamed(QWidget& window) {
  const std::string title = NameOf(window).toStdString();
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->text(QAccessible::Name).isEmpty()) << title << " has no name";
  const std::vector<QAccessible::Role> named = {
      QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
      QAccessible::EditableText, QAccessible::SpinBox,  QAccessible::Tree,        QAccessible::List,
      QAccessible::Table,        QAccessible::Slider};
  int reached = 0;
  std::function<void(QAccessibleInterface&)> walk = [&](QAccessibleInterface& face) {
    for (int i = 0; i < face.childCount(); ++i) {
      QAccessibleInterface* child = face.child(i);
      if (child == nullptr || child->state().invisible) continue;
      const QAccessible::Role role = child->role();
      if (std::find(named.begin(), named.end(), role) != named.end()) {
        ++reached;
        const auto* widget = qobject_cast<const QWidget*>(child->object());
        EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty())
            << title << ": the control (role " << static_cast<int>(role) << ") "
            << (widget != nullptr ? NameOf(*widget).toStdString() : std::string("?")) << " has no name";
      }
      // A box's own edit field, a list's rows and headers are the box's and the list's parts.
      if (role == QAccessible::ComboBox || role == QAccessible::SpinBox || role == QAccessible::Tree ||
          role == QAccessible::List || role == QAccessible::Table)
        continue;
      walk(*child);
    }
  };
  walk(*root);
  EXPECT_GT(reached, 0) << title;
}

constexpr const char* kLongTitle = "A rather long title of a link that somebody kept for years and years";
constexpr const char* kLongAddress =
    "https://news.example.org/archive/2009/11/a-long-path/with/many/parts/article.html?ref=home&lang=en";

class EveryWindow : public test_support::HandheldFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  EveryWindow() {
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
  ~EveryWindow() override {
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

  // Chooses the menu item and runs `check` on the modal window it opens.
  template <typename Dialog>
  void InModal(const char* item, const std::function<void(QWidget&)>& check) {
    bool opened = false;
    WhenOpen<Dialog>([&](Dialog& dialog) {
      opened = true;
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWaitMilliseconds));
      check(dialog);
    });
    Choose(item);
    EXPECT_TRUE(opened) << item;
  }

  // Opens the window `which` names as the user does and runs `check` on it.
  void InWindow(const std::string& which, const std::function<void(QWidget&)>& check) {
    if (which == "Main") {
      check(Shown());
    } else if (which == "Settings") {
      InModal<SettingsWindow>("mnuSettings", check);
    } else if (which == "PreviewSynchronize") {
      InModal<PreviewWindow>("mnuPreviewSync", check);
    } else if (which == "Restore") {
      AddLink(1, "One more", "http://more.example/");
      Child<QPushButton>(Shown(), "Command9").click();  // "Update Bookmarks" keeps the version before
      InModal<RestoreWindow>("mnuRestore", check);
    } else if (which == "Import") {
      InModal<ImportDialog>("mnuImport", check);
    } else if (which == "Export") {
      InModal<ExportDialog>("mnuExport", check);
    } else if (which == "Duplicates") {
      InModal<DuplicatesWindow>("mnuFindDuplicates", check);
    } else if (which == "About") {
      Choose("mnuAbout");
      auto* about = Shown().findChild<AboutWindow*>();
      ASSERT_NE(about, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(about, kWaitMilliseconds));
      check(*about);
    } else {
      FAIL() << "no window " << which;
    }
  }

  test_support::ScopedEnvironment env;
  test_support::NullRegistry registry;
  std::unique_ptr<MainWindow> window;
};

TEST_P(EveryWindow, FitsItsScreen) {
  InWindow(GetParam(), [](QWidget& shown) { ExpectFitsItsScreen(shown); });
}

TEST_P(EveryWindow, ReadsInADarkPalette) {
  const QPalette before = QApplication::palette();
  QApplication::setPalette(DarkPalette());
  InWindow(GetParam(), [](QWidget& shown) { ExpectTextsStandOut(shown); });
  QApplication::setPalette(before);
}

TEST_P(EveryWindow, NamesEveryControlForScreenReaders) {
  InWindow(GetParam(), [](QWidget& shown) { ExpectEveryControlNamed(shown); });
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow,
                         ::testing::Values("Main", "Settings", "PreviewSynchronize", "Restore", "Import",
                                           "Export", "Duplicates", "About"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace linkstow::gui
