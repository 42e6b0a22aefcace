// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/main_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/duplicates_window.h"
#include "app/unwritten_changes.h"
#include "gui/modal_dialogs.h"
#include "gui/null_registry.h"
#include "handheld/handheld_tree.h"
#include "platform/files.h"
#include "platform/registry_file_store.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

// Holds a session with one folder under Favorites, a handheld tree with just its root, and two
// users with Bob chosen. `mainWindow` is declared last and so is destroyed first, while the state
// and fakes it was given still exist.
class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    state.session.favoritesPath = "/home/user/Favorites";
    // The top folder is marked open in the tree itself; TreesShowTheSessionsTrees checks that the
    // view takes this over.
    state.session.computer.Add(state.session.favoritesPath, "Favorites", NodeKind::Folder).SetExpanded(true);
    state.session.computer.AddChild(state.session.favoritesPath, "/home/user/Favorites/Bookmarks",
                                    "Bookmarks", NodeKind::Folder);
    state.session.handheld.Add("Root", "Database", NodeKind::Folder);
    state.users.Add("Alice");
    state.users.Add("Bob");
    // Counted from 0, so this is Bob. Choosing the second user shows that the box follows the
    // state and does not simply start at its first entry.
    state.users.Select(1);
  }

  // Built on the first call, so a test can still change `state` before the window reads it. Later
  // calls give the same window until `mainWindow` is reset.
  MainWindow& Window() {
    if (!mainWindow) mainWindow = std::make_unique<MainWindow>(state, registry, fakes.seams);
    return *mainWindow;
  }
  MainWindow& Shown() {
    Window().ShowCentred();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get(), kWaitMilliseconds));
    return *mainWindow;
  }
  // A missing widget is recorded as a failure and comes back as null; the test itself goes on. It
  // builds the window if there is none yet.
  template <typename Widget>
  Widget* Find(const char* name) {
    auto* widget = Window().findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  MainWindowState state;
  test_support::NullRegistry registry;
  test_support::FakeSeams fakes;
  std::unique_ptr<MainWindow> mainWindow;
};

// One row of the table below. All its numbers are multiples of 15, so turning them into pixels
// loses nothing: the 6735 x 1575 twips of "Picture1" are 449 x 105 pixels.
struct Placement {
  const char* name;
  const char* container;         // "client" is the window's client area
  int left, top, width, height;  // twips
};

// Every visible control at its place in twips, relative to its container: where the window's
// layout starts when every text fits.
constexpr Placement kPlacements[] = {
    {"Picture1", "client", 120, 120, 6735, 1575},   {"Frame1", "client", 120, 1680, 6735, 4605},
    {"Label1", "Frame1", 120, 240, 495, 255},       {"Combo1", "client", 720, 1920, 2295, 315},
    {"Command11", "Frame1", 3000, 240, 735, 375},   {"Command10", "Frame1", 3840, 240, 1095, 375},
    {"Command9", "Frame1", 5040, 240, 1575, 375},   {"Label2", "Frame1", 120, 720, 735, 255},
    {"Label3", "Frame1", 3480, 720, 1335, 255},     {"TreeView1", "Frame1", 120, 960, 3255, 3495},
    {"TreeView2", "Frame1", 3480, 960, 3135, 3495}, {"Command6", "client", 720, 6480, 615, 375},
};

// Lets every layout that a change of size asked for do its work, as the event loop would.
void SettleLayouts() {
  // A layout that has done its work may ask its parent's layout for another pass, so one round is
  // not enough for nested containers. The null receiver means the requests of all widgets.
  for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A widget's place in `container`, which holds it or one of its parents.
QRect PlaceIn(const QWidget& widget, const QWidget& container) {
  // "Combo1" is measured from the client area in the table but from "Frame1" in the test of
  // growing, so it has to lie below both.
  return {widget.mapTo(&container, QPoint(0, 0)), widget.size()};
}

TEST_F(MainWindowFixture, EveryControlSitsAtItsPlaceInTwips) {
  Shown();
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    auto* widget = Find<QWidget>(p.name);
    auto* container = Find<QWidget>(p.container);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(container, nullptr);
    // PlaceIn() maps through the parents, which works just for a container that really holds the
    // widget. For "Command11" the row 3000, 240, 735, 375 then becomes 200, 16, 49, 25 in pixels.
    ASSERT_TRUE(container->isAncestorOf(widget));
    // 15 twips to the device-independent pixel.
    EXPECT_EQ(PlaceIn(*widget, *container), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15));
  }
}

TEST_F(MainWindowFixture, ControlsCarryTheirCaptionsAndKinds) {
  const std::pair<const char*, const char*> buttons[] = {{"Command11", "Refresh"},
                                                         {"Command10", "Synchronize"},
                                                         {"Command9", "Update Bookmarks"},
                                                         {"Command6", "Info"}};
  for (const auto& [name, caption] : buttons) EXPECT_EQ(Find<QPushButton>(name)->text(), caption);
  const std::pair<const char*, const char*> labels[] = {
      {"Label1", "User:"}, {"Label2", "Computer:"}, {"Label3", "Handheld Device:"}};
  for (const auto& [name, caption] : labels) EXPECT_EQ(Find<QLabel>(name)->text(), caption);
  EXPECT_TRUE(Find<QGroupBox>("Frame1")->title().isEmpty());
  EXPECT_TRUE(Find<QComboBox>("Combo1")->isEditable());
  EXPECT_NE(Find<BookmarkTreeView>("TreeView1"), nullptr);
  EXPECT_NE(Find<BookmarkTreeView>("TreeView2"), nullptr);
  EXPECT_EQ(Window().objectName(), "Form1");
  EXPECT_EQ(Window().windowTitle(), "Linkstow");
  EXPECT_FALSE(Window().windowIcon().isNull());
  const QPixmap banner = Find<QLabel>("Picture1")->pixmap();
  // The size is taken without the screen's scale, so it stays 449 x 105, the table's 6735 x 1575
  // twips, on a scaled screen too.
  EXPECT_EQ(banner.deviceIndependentSize().toSize(), QSize(449, 105));
}

// Measures each text in the widget's own font against the room the widget has now, so the same
// check serves the designed size, a larger font and a resized window.
void ExpectEveryCaptionFits(const QWidget& window) {
  for (const auto* label : window.findChildren<QLabel*>()) {
    // "Picture1" is a label with a picture and no text, so there is nothing to measure.
    if (label->text().isEmpty()) continue;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->objectName().toStdString();
    EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height())
        << label->objectName().toStdString();
  }
  for (const auto* button : window.findChildren<QPushButton*>()) {
    // A button needs a few pixels round its text for its border. "Command6", designed 41 pixels
    // wide, may hold a caption of at most 36.
    EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 4)
        << button->objectName().toStdString();
    EXPECT_LT(button->fontMetrics().height(), button->height() - 4) << button->objectName().toStdString();
  }
}

TEST_F(MainWindowFixture, EveryCaptionFitsItsControl) {
  Shown();
  ExpectEveryCaptionFits(Window());
}

// A larger font or a longer caption (as a translation brings) makes the window grow instead of
// cutting a text off: every caption fits, the controls keep their order without running into
// each other, the trees keep at least their room, and the window keeps one fixed size.
TEST_F(MainWindowFixture, GrowsWithALargerFontOrALongerCaption) {
  struct Case {
    const char* what;
    std::function<void(MainWindow&)> change;
  };
  const Case cases[] = {
      {"a larger font",
       [](MainWindow& window) {
         QFont font = window.font();
         // The factor applies to whatever size the window picked for itself; 8 points, for
         // example, would become 14.
         font.setPointSizeF(font.pointSizeF() * 1.75);
         window.setFont(font);
       }},
      {"a longer caption",
       [](MainWindow& window) {
         window.findChild<QPushButton*>(QStringLiteral("Command9"))
             ->setText(QStringLiteral("Lesezeichen auf das Handheld schreiben"));
         window.findChild<QLabel*>(QStringLiteral("Label3"))
             ->setText(QStringLiteral("Handheld-Gerät des Benutzers:"));
         // The event Qt sends to widgets when a translator is installed. It is sent by hand here,
         // since the captions were changed without one, and sendEvent() delivers it before the
         // function returns.
         QEvent languageChange(QEvent::LanguageChange);
         QApplication::sendEvent(&window, &languageChange);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh window at its designed size; otherwise the second would
    // measure its growth from the first one's result.
    mainWindow.reset();
    MainWindow& window = Shown();
    // Both sizes are copied before the change, to be compared with what the same widgets have
    // afterwards.
    const QSize designed = window.size();
    const QSize tree = Find<QWidget>("TreeView2")->size();
    c.change(window);
    SettleLayouts();
    EXPECT_GT(window.width(), designed.width());
    EXPECT_GE(window.height(), designed.height());
    // Growth stops at the smallest size that holds the texts, so the minimum must have risen along
    // with the window.
    EXPECT_EQ(window.size(), window.minimumSize()) << "it grows to what its texts need";
    ExpectEveryCaptionFits(window);
    const QWidget& frame = *Find<QWidget>("Frame1");
    const auto right = [&](const char* name) { return PlaceIn(*Find<QWidget>(name), frame).right(); };
    const auto left = [&](const char* name) { return PlaceIn(*Find<QWidget>(name), frame).left(); };
    EXPECT_LE(right("Combo1"), left("Command11"));
    // right() is the last column inside a widget, so "less than" lets two neighbours touch but not
    // share a column. At the designed size "Command11" ends at 200 + 49 - 1 = 248 and "Command10"
    // starts at 256.
    EXPECT_LT(right("Command11"), left("Command10"));
    EXPECT_LT(right("Command10"), left("Command9"));
    EXPECT_LE(right("Command9"), frame.contentsRect().right());
    EXPECT_LT(right("TreeView1"), left("TreeView2"));
    EXPECT_LT(right("Label2"), left("Label3"));
    EXPECT_EQ(left("Label3"), left("TreeView2"));  // each caption stays over its tree
    EXPECT_GE(Find<QWidget>("TreeView2")->width(), tree.width());
    EXPECT_GE(Find<QWidget>("TreeView2")->height(), tree.height());
    // The button has to move down as the client area grows. As designed it starts at 6480 / 15 =
    // 432, just below a client area 429 pixels high.
    EXPECT_GE(Find<QWidget>("Command6")->y(), window.centralWidget()->height());  // still out of sight
  }
}

TEST_F(MainWindowFixture, OpensAtTheDesignedSizeAndCanBeResizedAndMaximised) {
  MainWindow& window = Shown();
  const QWidget* client = window.centralWidget();
  // That is 465 x 429 pixels.
  EXPECT_EQ(client->size(), QSize(6975 / 15, 6435 / 15));
  // bottom() is the last row inside the menu bar, so the client area starts one row further down.
  EXPECT_EQ(client->geometry().top(), window.menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(window.height(), window.menuBar()->height() + client->height());
  EXPECT_EQ(window.width(), client->width());
  EXPECT_EQ(window.size(), window.minimumSize()) << "no smaller than designed";
  // Any limit far beyond a usual screen would do; the point is that the window has no fixed
  // largest size.
  EXPECT_GT(window.maximumWidth(), 4000);
  EXPECT_GT(window.maximumHeight(), 4000);
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));

  // The trees take what the window gains; the buttons and the banner keep their sizes.
  const auto sizeOf = [this](const char* name) { return Find<QWidget>(name)->size(); };
  const QSize computer = sizeOf("TreeView1");
  const QSize handheld = sizeOf("TreeView2");
  const QSize update = sizeOf("Command9");
  const QSize banner = sizeOf("Picture1");
  // Unequal amounts, so that a width added to a height by mistake would show in the checks below.
  window.resize(window.size() + QSize(400, 300));
  SettleLayouts();
  // The trees stand side by side, so each one gets the whole 300 pixels of height.
  EXPECT_EQ(sizeOf("TreeView1").height(), computer.height() + 300);
  EXPECT_EQ(sizeOf("TreeView2").height(), handheld.height() + 300);
  // The 400 pixels of width are shared between the two. Just the sum is checked, which leaves the
  // split to the layout.
  EXPECT_EQ(sizeOf("TreeView1").width() + sizeOf("TreeView2").width(),
            computer.width() + handheld.width() + 400);
  EXPECT_EQ(sizeOf("Command9"), update);
  EXPECT_EQ(sizeOf("Picture1"), banner);
  ExpectEveryCaptionFits(window);
}

TEST_F(MainWindowFixture, RemembersItsSizeBetweenRuns) {
  test_support::TempDir dir;
  // A store in a real file replaces the fixture's null registry, so that one window can leave
  // behind what the next one reads.
  RegistryFileStore settings(dir.Join("settings.reg"));
  QSize left;
  {
    // The inner block destroys this window before the second is built over the same state and
    // settings.
    MainWindow first(state, settings, fakes.seams);
    first.ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first, kWaitMilliseconds));
    first.resize(first.size() + QSize(120, 80));
    SettleLayouts();
    // Noted after the layouts have settled, so it is the size the window really took.
    left = first.size();
    first.close();
  }
  MainWindow second(state, settings, fakes.seams);
  second.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, kWaitMilliseconds));
  EXPECT_EQ(second.size(), left);
  // A size the settings file spells wrongly, or one smaller than the window can be, is not taken.
  files::WriteFile(dir.Join("settings.reg"),
                   "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"
                   "\"LSW-WindowWidth\"=dword:00000010\r\n\"LSW-WindowHeight\"=\"tall\"\r\n");
  // The file now gives a width of 0x10, that is 16 pixels, far below the designed 465, and a
  // height that is a string where a number belongs. Neither may be used, nor may they stop the
  // window from opening.
  MainWindow third(state, settings, fakes.seams);
  third.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&third, kWaitMilliseconds));
  // With both values refused, the window falls back to its designed 465 x 429 client area.
  EXPECT_EQ(third.centralWidget()->size(), QSize(6975 / 15, 6435 / 15));
}

TEST_F(MainWindowFixture, OpensCentredOnItsScreen) {
  MainWindow& window = Shown();
  // The whole window, title bar included, as a form placed in the centre of its screen.
  const QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
  // The two distances, across and down, are added up. Centres are whole pixels, so an odd
  // difference in size can shift each by one.
  EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(MainWindowFixture, InfoLiesBelowTheClientAreaOutOfTheTabOrder) {
  MainWindow& window = Shown();
  auto* info = Find<QPushButton>("Command6");
  // The designed button starts at row 432 and the client area ends after 429 rows, so they do not
  // meet.
  EXPECT_FALSE(window.centralWidget()->rect().intersects(info->geometry()));
  // Not hidden in Qt's sense: the button still exists as a working control and merely lies outside
  // the visible part.
  EXPECT_FALSE(info->isHidden());
  // Without this, Tab would stop at a button that nobody can see.
  EXPECT_EQ(info->focusPolicy(), Qt::NoFocus);
}

TEST_F(MainWindowFixture, MenusHoldImportExportPreviewRestoreSettingsAndExitUnderFileAndAboutOnTheBar) {
  MainWindow& window = Window();
  const QList<QAction*> bar = window.menuBar()->actions();
  // File, Edit, About and Help. The positions are fixed, so a new menu shifts the indexes used
  // below.
  ASSERT_EQ(bar.size(), 4);  // and "&Help" last
  EXPECT_EQ(bar[0]->text(), "&File");
  ASSERT_NE(bar[0]->menu(), nullptr);
  EXPECT_EQ(bar[0]->menu()->objectName(), "mnuFile");
  const QList<QAction*> file = bar[0]->menu()->actions();
  // Separators are actions as well: six items and the two separators at 2 and 5 make eight.
  ASSERT_EQ(file.size(), 8);
  EXPECT_EQ(file[0]->text(), "&Import Bookmarks...");
  EXPECT_EQ(file[0]->objectName(), "mnuImport");
  EXPECT_EQ(file[1]->text(), "E&xport Bookmarks...");
  EXPECT_EQ(file[1]->objectName(), "mnuExport");
  EXPECT_TRUE(file[2]->isSeparator());
  EXPECT_EQ(file[3]->text(), "&Preview Synchronize...");
  EXPECT_EQ(file[3]->objectName(), "mnuPreviewSync");
  EXPECT_EQ(file[4]->text(), "&Restore Bookmarks...");
  EXPECT_EQ(file[4]->objectName(), "mnuRestore");
  EXPECT_TRUE(file[5]->isSeparator());
  EXPECT_EQ(file[6]->text(), "&Settings...");
  EXPECT_EQ(file[6]->objectName(), "mnuSettings");
  EXPECT_EQ(file[7]->text(), "&Exit");
  EXPECT_EQ(file[7]->objectName(), "mnuExit");
  EXPECT_EQ(bar[2]->text(), "&About");
  EXPECT_EQ(bar[2]->objectName(), "mnuAbout");
  EXPECT_EQ(bar[2]->menu(), nullptr);  // acts when chosen
  bar[2]->trigger();                   // opens nothing yet, and must not fail
}

TEST_F(MainWindowFixture, EditFollowsFileWithCutCopyPasteRenameAndDeleteShowingTheirKeys) {
  const QList<QAction*> bar = Window().menuBar()->actions();
  ASSERT_GE(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "&File");
  EXPECT_EQ(bar[1]->text(), "&Edit");
  ASSERT_NE(bar[1]->menu(), nullptr);
  EXPECT_EQ(bar[1]->menu()->objectName(), "mnuEdit");
  const QList<QAction*> edit = bar[1]->menu()->actions();
  // The keys are named by their meaning, because Qt picks the actual combination for each
  // platform.
  const std::tuple<const char*, const char*, QKeySequence::StandardKey> items[] = {
      {"mnuCut", "Cu&t", QKeySequence::Cut},
      {"mnuCopy", "&Copy", QKeySequence::Copy},
      {"mnuPaste", "&Paste", QKeySequence::Paste}};
  // Nine entries: these three, a separator, Rename and Delete, another separator, then Find and
  // Find Duplicates.
  ASSERT_EQ(edit.size(), std::size(items) + 6);
  for (std::size_t i = 0; i < std::size(items); ++i) {
    const auto& [name, caption, key] = items[i];
    EXPECT_EQ(edit[i]->objectName(), name);
    EXPECT_EQ(edit[i]->text(), caption);
    EXPECT_EQ(edit[i]->shortcut(), QKeySequence(key));
    // Where a platform has no key for a meaning, both sides of the comparison above would be empty
    // and equal, so the key must also exist.
    EXPECT_FALSE(edit[i]->shortcut().isEmpty());
  }
  EXPECT_EQ(QKeySequence(QKeySequence::Copy), QKeySequence(Qt::CTRL | Qt::Key_C));  // the usual keys here
  // Then, apart, the trees' own keys.
  EXPECT_TRUE(edit[3]->isSeparator());
  EXPECT_EQ(edit[4]->objectName(), "mnuRename");
  EXPECT_EQ(edit[4]->text(), "&Rename");
  EXPECT_EQ(edit[4]->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(edit[5]->objectName(), "mnuDelete");
  EXPECT_EQ(edit[5]->text(), "&Delete");
  EXPECT_EQ(edit[5]->shortcut(), QKeySequence(Qt::Key_Delete));
  // Then finding links.
  EXPECT_TRUE(edit[6]->isSeparator());
  EXPECT_EQ(edit[7]->objectName(), "mnuFind");
  EXPECT_EQ(edit[7]->text(), "&Find...");
  EXPECT_EQ(edit[7]->shortcut(), QKeySequence(QKeySequence::Find));
  EXPECT_EQ(edit[8]->objectName(), "mnuFindDuplicates");
  EXPECT_EQ(edit[8]->text(), "Find &Duplicates");
}

TEST_F(MainWindowFixture, FindOpensTheFilterFieldAboveTheTreesWithTheKeyboard) {
  MainWindow& window = Shown();
  auto* field = Find<QLineEdit>("txtFind");
  EXPECT_FALSE(field->isVisible());
  window.findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
  EXPECT_TRUE(field->isVisible());
  EXPECT_TRUE(field->hasFocus() ||
              QApplication::focusWidget() == nullptr);  // no focus offscreen without a window manager
  // The field and the tree have different parents, so both are mapped to the window before their
  // heights are compared.
  EXPECT_LT(field->mapTo(&window, QPoint()).y(), Find<QWidget>("TreeView1")->mapTo(&window, QPoint()).y());
  // Sent to the field itself, which works even when no widget holds the focus.
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(field->isVisible());
}

TEST_F(MainWindowFixture, FindDuplicatesListsThemAndDeletesAsTheDeleteKeyDoes) {
  Tree& computer = state.session.computer;
  // Two links with one address but different names and keys: the address is what makes them
  // duplicates.
  for (const char* name : {"News", "News again"}) {
    computer
        .AddChild(state.session.favoritesPath, std::string("/home/user/Favorites/") + name + ".url", name,
                  NodeKind::Link)
        .SetFields({"http://news.example/", std::nullopt});
  }
  Shown();
  // Laid ready for the question that deleting asks, since nobody is there to answer it.
  fakes.messages.answers = {Answer::Yes};
  // Set up before the menu item is triggered: the dialog is modal, so trigger() does not return
  // until it is closed, and the steps have to run while it is open.
  test_support::WhenOpen<DuplicatesWindow>([](DuplicatesWindow& dialog) {
    auto& list = test_support::Child<QTreeWidget>(dialog, "lstDuplicates");
    // One top item for the shared address, with the two links below it.
    ASSERT_EQ(list.topLevelItemCount(), 1);
    ASSERT_EQ(list.topLevelItem(0)->childCount(), 2);
    // The second of the pair, "News again"; the checks at the end rely on this choice.
    list.setCurrentItem(list.topLevelItem(0)->child(1));
    test_support::Child<QPushButton>(dialog, "cmdDelete").click();
    EXPECT_EQ(list.topLevelItemCount(), 0) << "one of the pair gone, no duplicate is left";
  });
  Window().findChild<QAction*>(QStringLiteral("mnuFindDuplicates"))->trigger();
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  // rfind() with position 0 looks at the very start, so the result 0 means the text begins with
  // the question. The names listed after it are left open.
  EXPECT_EQ(fakes.messages.shown[0].text.rfind("Are you sure you want to delete the following?", 0), 0U);
  EXPECT_EQ(computer.Find("/home/user/Favorites/News again.url"), nullptr);
  EXPECT_NE(computer.Find("/home/user/Favorites/News.url"), nullptr);
}

// With every button enabled, Tab goes round the window as it reads: the user, the buttons along
// the top, the trees from left to right; Shift+Tab goes back the same way.
TEST_F(MainWindowFixture, TabReachesEveryButtonAndBothTreesInOrder) {
  // Set before the window is built. Tab skips disabled buttons, and both of these start disabled.
  state.synchronizeEnabled = true;
  state.updateEnabled = true;
  MainWindow& window = Shown();
  window.activateWindow();  // without a window manager nobody else does
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWaitMilliseconds));
  auto* userBox = Find<QComboBox>("Combo1");
  userBox->setFocus(Qt::OtherFocusReason);
  // "Combo1" stands at both ends, so the list also checks that Tab comes round to where it
  // started.
  const QStringList order = {"Combo1",    "Command11", "Command10", "Command9",
                             "TreeView1", "TreeView2", "Combo1"};
  // The editable box hands its focus to its own edit line.
  const auto focused = [] {
    QWidget* widget = QApplication::focusWidget();
    if (widget != nullptr && qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr)
      widget = widget->parentWidget();
    // A lost focus shows up as "(none)" in the compared lists, so the failure tells at which step
    // it happened.
    return widget != nullptr ? widget->objectName() : QStringLiteral("(none)");
  };
  QStringList forward = {focused()};
  // The starting place is already in the list, so seven entries take six key presses.
  for (int i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    forward << focused();
  }
  EXPECT_EQ(forward, order);
  // Goes on from where the way forward ended, which is "Combo1" again.
  QStringList backward = {focused()};
  for (int i = 1; i < order.size(); ++i) {
    // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    backward << focused();
  }
  QStringList reversed(order.rbegin(), order.rend());
  EXPECT_EQ(backward, reversed);
}

// What a screen reader says for each control: the names given, through Qt's accessibility
// interface, the one that assistive tools query.
TEST_F(MainWindowFixture, TreesAndButtonsCarryAccessibleNames) {
  Shown();
  const std::pair<const char*, const char*> names[] = {{"TreeView1", "Computer bookmarks"},
                                                       {"TreeView2", "Handheld bookmarks"},
                                                       {"Command11", "Refresh"},
                                                       {"Command10", "Synchronize"},
                                                       {"Command9", "Update Bookmarks"},
                                                       {"Command6", "Info"},
                                                       {"Combo1", "User:"},
                                                       {"Picture1", "Linkstow"}};
  for (const auto& [name, spoken] : names) {
    SCOPED_TRACE(name);
    auto* widget = Find<QWidget>(name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->accessibleName(), spoken);
    // Qt keeps and frees this interface itself, so the test does not delete it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr);
    // Qt's interface of an editable box gives the text typed in it as the name; the name set is
    // what its label says.
    if (std::string_view(name) != "Combo1") {
      EXPECT_EQ(face->text(QAccessible::Name), spoken);
    }
    // Each says what it does, too.
    EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
  }
}

TEST_F(MainWindowFixture, ExitClosesEveryWindowWithoutAQuestion) {
  MainWindow& window = Shown();
  // A second top-level window without a parent. Closing just the main window would leave it open,
  // so it shows that Exit closes the others too.
  QWidget other;
  other.show();
  // A change alone raises no question here: no load was marked with MarkHandheldWritten() and
  // updating is still disabled. EditAfterLoad() below sets up the opposite case.
  state.session.handheld.At("Root").SetText("Changed and never written");
  window.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(other.isVisible());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// A handheld tree as a load leaves it, then one of its folders renamed and not written.
void EditAfterLoad(MainWindowState& state) {
  // SetUp() has already put a "Root" into this tree, so it is emptied before the folders of a load
  // are added.
  state.session.handheld.Clear();
  std::vector<std::string> names;
  // One name for each folder the handheld holds, numbered from 1, so that folder 3 exists to be
  // renamed below.
  for (int n = 1; n <= kHandheldFolderCount; ++n) names.push_back("Folder " + std::to_string(n));
  AddHandheldFolders(state.session.handheld, names);
  state.updateEnabled = true;
  // The order matters: the tree is marked as written first and renamed after. The other way round,
  // the new name would count as written and no question would come.
  MarkHandheldWritten(state);
  HandheldFolder(state.session.handheld, 3).SetText("Renamed");
}

TEST_F(MainWindowFixture, ExitAndTheCloseBoxAskBeforeDroppingUnwrittenEdits) {
  MainWindow& window = Shown();
  EditAfterLoad(state);
  fakes.messages.answers = {Answer::Cancel};
  window.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
  EXPECT_TRUE(window.isVisible()) << "Cancel keeps the window and the edits";
  // The whole list is compared, so a second question would fail as well.
  ASSERT_EQ(fakes.messages.Texts(), std::vector<std::string>{kWriteChangesFirstQuestion});
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::WriteDiscardCancel);

  // The button the user sees as Discard is reported as Answer::No.
  fakes.messages.answers = {Answer::No};
  window.close();  // as the close box does
  EXPECT_FALSE(window.isVisible()) << "Discard lets it go";
  // The fake keeps the earlier question too, so two in all means that closing asked once more.
  EXPECT_EQ(fakes.messages.shown.size(), 2U);
}

TEST_F(MainWindowFixture, RefreshAsksBeforeLoadingOverUnwrittenEdits) {
  Shown();
  EditAfterLoad(state);
  fakes.messages.answers = {Answer::Cancel};
  // With Cancel laid ready, the click has to end at the question, before anything replaces the
  // handheld's tree.
  Find<QPushButton>("Command11")->click();
  EXPECT_EQ(fakes.messages.Texts(), std::vector<std::string>{kWriteChangesFirstQuestion});
  EXPECT_EQ(HandheldFolder(state.session.handheld, 3).Text(), "Renamed") << "nothing was loaded";
}

TEST_F(MainWindowFixture, ButtonsFollowTheState) {
  Window();
  auto* synchronize = Find<QPushButton>("Command10");
  auto* update = Find<QPushButton>("Command9");
  // Both flags are off in a new state, so the buttons start disabled without any call.
  EXPECT_FALSE(synchronize->isEnabled());
  EXPECT_FALSE(update->isEnabled());
  state.synchronizeEnabled = true;
  state.updateEnabled = true;
  // The flags are plain fields; setting them reaches the buttons through this call.
  state.StateChanged();
  EXPECT_TRUE(synchronize->isEnabled());
  EXPECT_TRUE(update->isEnabled());
  // Just one flag is turned off, which shows that each button follows its own.
  state.updateEnabled = false;
  state.StateChanged();
  EXPECT_TRUE(synchronize->isEnabled());
  EXPECT_FALSE(update->isEnabled());
  // "Refresh" depends on neither flag and stays enabled throughout.
  EXPECT_TRUE(Find<QPushButton>("Command11")->isEnabled());
}

TEST_F(MainWindowFixture, UserListShowsTheStateAndWritesTheUsersChoiceBack) {
  Window();
  auto* userBox = Find<QComboBox>("Combo1");
  ASSERT_EQ(userBox->count(), 2);
  EXPECT_EQ(userBox->itemText(0), "Alice");
  EXPECT_EQ(userBox->currentIndex(), 1);
  EXPECT_EQ(userBox->currentText(), "Bob");
  EXPECT_TRUE(userBox->isEnabled());

  // Qt reports a choice made by code the same way as one made with the mouse, so this takes the
  // user's path into the state.
  userBox->setCurrentIndex(0);  // chosen from the list
  EXPECT_EQ(state.users.selected, 0);
  EXPECT_EQ(state.users.text, "Alice");

  // Emptied first; otherwise the typed letters would be added to "Alice".
  userBox->lineEdit()->clear();
  QTest::keyClicks(userBox->lineEdit(), QStringLiteral("Carol"));  // a name of one's own
  EXPECT_EQ(state.users.text, "Carol");
  // The value -1 stands for a name that is not in the list; the name itself is in `text`.
  EXPECT_EQ(state.users.selected, -1);
  EXPECT_EQ(userBox->count(), 2);
  // By default an editable Qt box adds the typed text to its list on Return, so the window has to
  // turn that off.
  QTest::keyClick(userBox->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(userBox->count(), 2);  // typing adds no entry

  userBox->lineEdit()->clear();
  QTest::keyClicks(userBox->lineEdit(), QStringLiteral("Bob"));
  // Typing a listed name in full counts as choosing it, so the index of "Bob" comes back without
  // the list being opened.
  EXPECT_EQ(state.users.selected, 1);

  // The other direction now: the state changes and the box follows. "Dora" is the third user and
  // so has index 2.
  state.users.enabled = false;
  state.users.Add("Dora");
  state.users.Select(2);
  state.StateChanged();
  EXPECT_FALSE(userBox->isEnabled());
  EXPECT_EQ(userBox->count(), 3);
  EXPECT_EQ(userBox->currentText(), "Dora");
  EXPECT_EQ(state.users.selected, 2);  // refilling the box wrote nothing back
}

TEST_F(MainWindowFixture, TheShownWindowKeepsTheSelectedUsersName) {
  MainWindow& window = Shown();  // the active window's focus is the box: that must not clear it
  window.activateWindow();
  static_cast<void>(QTest::qWaitForWindowActive(&window));  // looked at even if it never is
  // Leaves time for focus events that arrive after the window is active, as one of these could
  // still change the name.
  QTest::qWait(200);
  auto* userBox = Find<QComboBox>("Combo1");
  // The name is kept in three places: the box, its edit line and the state. One of them could lose
  // it while the others still hold it.
  EXPECT_EQ(userBox->currentText(), "Bob");
  EXPECT_EQ(userBox->lineEdit()->text(), "Bob");
  EXPECT_EQ(state.users.text, "Bob");
  EXPECT_EQ(state.users.selected, 1);
}

// Holding the name is not enough: the box must draw it, in the window's fitted font at the box's
// twips height. (A face whose Windows line height is far taller than its drawn one, as the
// fallback face of a Wine prefix without Tahoma, puts a line edit's text above its box.)
TEST_F(MainWindowFixture, TheUserBoxDrawsTheSelectedUsersName) {
  Shown();
  Find<QPushButton>("Command11")->setFocus();  // no blinking text cursor in the pictures
  QLineEdit* edit = Find<QComboBox>("Combo1")->lineEdit();
  ASSERT_EQ(edit->text(), "Bob");
  // Both colours are reduced to grey, so a pixel can be sorted by one number, whatever palette the
  // desktop uses.
  const int text = qGray(edit->palette().color(QPalette::Text).rgb());
  const int base = qGray(edit->palette().color(QPalette::Base).rgb());
  const auto inked = [&] {  // the pixels nearer the text's colour than the ground's
    const QImage picture = edit->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        // Smoothed letter edges lie between the two colours. With black text (0) on white (255), a
        // grey of 100 counts as text and one of 200 as ground.
        const int grey = qGray(picture.pixel(x, y));
        count += std::abs(grey - text) < std::abs(grey - base) ? 1 : 0;
      }
    }
    return count;
  };
  // Counted once with the name and once without it. Whatever else in the field is dark is in both
  // counts and drops out of the difference.
  const int named = inked();
  edit->clear();
  const int blank = inked();
  // Even three small letters cover more than 10 pixels, so a smaller difference means that the
  // name was not drawn or lies mostly outside the field.
  EXPECT_GE(named - blank, 10) << "with the name " << named << ", without it " << blank << " inked pixels in "
                               << edit->width() << "x" << edit->height() << " at "
                               << edit->font().pointSizeF() << " pt "
                               << QFontInfo(edit->font()).family().toStdString();
}

TEST_F(MainWindowFixture, TreesShowTheSessionsTrees) {
  Shown();
  const QModelIndex root = Window().ComputerView()->model()->index(0, 0);
  EXPECT_EQ(root.data().toString(), "Favorites");
  EXPECT_TRUE(Window().ComputerView()->isExpanded(root));
  EXPECT_EQ(Window().HandheldView()->model()->index(0, 0).data().toString(), "Database");
  // The two views differ in what their models allow: names can be edited in the handheld's tree,
  // not in the computer's.
  EXPECT_FALSE(Window().ComputerView()->TreeModel()->IsEditable());
  EXPECT_TRUE(Window().HandheldView()->TreeModel()->IsEditable());
  // Nodes added later, as a drop or Synchronize adds them, appear at once.
  state.session.computer.AddChild("/home/user/Favorites/Bookmarks", "/home/user/Favorites/Bookmarks/x.url",
                                  "x", NodeKind::Link);
  EXPECT_EQ(Window().ComputerView()->model()->rowCount(Window().ComputerView()->model()->index(1, 0, root)),
            1);
}

TEST_F(MainWindowFixture, InfoButtonShowsTheDatabaseReport) {
  Shown();
  // click() needs no mouse position, so it works although the button lies below the visible area.
  Find<QPushButton>("Command6")->click();
  ASSERT_FALSE(fakes.messages.shown.empty());
  // Just the first message is looked at; others may follow it.
  EXPECT_EQ(fakes.messages.shown.front().text, "32");
}

TEST_F(MainWindowFixture, LetsGoOfTheStateWhenDestroyed) {
  // Building the window ties it to the state and to the session's trees, which both outlive it
  // here.
  Window();
  mainWindow.reset();
  state.StateChanged();  // must not reach the destroyed window
  // A change to the tree is a second way to reach what is gone: the destroyed window's view and
  // model must have stopped listening to it.
  state.session.computer.AddChild(state.session.favoritesPath, "/home/user/Favorites/y.url", "y",
                                  NodeKind::Link);
  // An empty callback is what makes the StateChanged() call above harmless once the window is
  // gone.
  EXPECT_FALSE(state.onStateChanged);
}

}  // namespace
}  // namespace linkstow::gui
