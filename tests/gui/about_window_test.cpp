// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/about_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "app/gui/main_window.h"
#include "platform/registry_file_store.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

// Deletes what WA_DeleteOnClose handed to deleteLater.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Holds what an about window is built from: the state, the settings and fakes that record calls to
// the shell, message box and file dialog. The window is made at first use, so a test sets up state
// and settings first and then asks for a window or a control.
class AboutFixture : public ::testing::Test {
 protected:
  // The settings file, in regedit's format; `body` comes after the header.
  void Settings(const std::string& body) {
    // Replacing the store destroys the one an existing window was built with, so call this while
    // no window exists.
    registry = std::make_unique<RegistryFileStore>(
        dir.WriteFile("registry.reg", "Windows Registry Editor Version 5.00\n\n" + body));
  }

  AboutWindow& Window() {
    // The pointer turns null when the window is deleted, so the next call after a close builds a
    // new window from the state and settings of that moment.
    if (!about) about = new AboutWindow(state, *registry, fakes.seams);
    return *about;
  }
  AboutWindow& Shown() {
    Window().ShowCentred();
    // An EXPECT, because GoogleTest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(about.data(), kWaitMilliseconds));
    return *about;
  }
  template <typename Widget>
  Widget* Find(const char* name) {
    // Going through Window() means that looking up a control creates the window if there is none
    // yet. The result can be null after a failed lookup, as the check does not stop the test.
    auto* widget = Window().findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void TearDown() override {
    // The window goes before the state, settings and fakes it was given. If it has already closed
    // and deleted itself the pointer is null, and deleting null does nothing.
    delete about.data();
    RunDeferredDeletes();
  }

  test_support::TempDir dir;
  // The initializer uses dir, so dir has to stay declared before it. No file is written under this
  // name, so a test starts without settings unless it calls Settings.
  std::unique_ptr<Registry> registry = std::make_unique<RegistryFileStore>(dir.Join("none.reg"));
  test_support::FakeSeams fakes;
  MainWindowState state;
  // A plain pointer would dangle once the window deletes itself on closing; this one turns null,
  // which is how the tests see that the window is gone. It does not own the window, hence the
  // delete in TearDown.
  QPointer<AboutWindow> about;
};

struct Placement {
  const char* name;
  int left, top, width, height;  // twips
};

// Places are measured from the window's corner, also for lblVersion, whose rectangle lies within
// that of Image1. Every number is a multiple of 15, so dividing by 15 twips to the pixel loses
// nothing: Image1 comes to 450 by 100 pixels at (8, 8).
constexpr Placement kPlacements[] = {
    {"Image1", 120, 120, 6750, 1500},         {"lblVersion", 1440, 840, 3285, 225},
    {"lblDescription", 120, 1680, 6765, 810}, {"Label1", 120, 2640, 6765, 525},
    {"Label2", 120, 3120, 4485, 210},         {"cmdOK", 4560, 3240, 1140, 345},
    {"cmdSysInfo", 5760, 3240, 1125, 345},    {"Label3", 120, 4440, 1215, 255},
    {"txtDBPath", 1440, 4320, 4335, 375},     {"cmdSelectDB", 5880, 4320, 975, 375},
    {"Line1", 120, 3720, 6720, 15},  // the line from (120, 3720) to (6840, 3720), one pixel high
};

// A widget's place in the window.
QRect PlaceIn(const QWidget& widget, const QWidget& window) {
  // A widget's own position is relative to its parent, which for lblVersion is the banner. Mapping
  // its corner to the window makes all places comparable.
  return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

// Where the window's layout starts when every text fits.
TEST_F(AboutFixture, EveryControlSitsAtItsPlaceInTwips) {
  AboutWindow& window = Shown();
  EXPECT_EQ(window.size(), QSize(7020 / 15, 4845 / 15));
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    auto* widget = Find<QWidget>(p.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(PlaceIn(*widget, window), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15));
  }
  // The version is drawn over the banner, not under it.
  EXPECT_EQ(Find<QLabel>("lblVersion")->parentWidget(), Find<QLabel>("Image1"));
  // A filled background would paint a box over the banner picture behind the text.
  EXPECT_FALSE(Find<QLabel>("lblVersion")->autoFillBackground());
  EXPECT_FALSE(Find<QLabel>("Image1")->pixmap().isNull());
}

TEST_F(AboutFixture, OpensWithItsExactTexts) {
  AboutWindow& window = Window();
  EXPECT_EQ(window.objectName(), "frmAbout");
  // The blank at the end is part of the expected text, as it is in the version "1.3 " below.
  EXPECT_EQ(window.windowTitle(), "About ");
  const std::pair<const char*, const char*> texts[] = {
      {"lblVersion", "1.3 "},
      {"lblDescription",
       "Import your favorite internet links from your PC to your handheld device and vice versa.  No more "
       "copying down, memorizing long URL links, or juggling your links through e-mail just to visit your "
       "favorite websites.  With the Linkstow, you can synchronize your website links from your handheld to "
       "your PC with just a click of a button!"},
      {"Label1", "Visit our website for support and FAQ:"},
      {"Label2", ""},  // no support address set, and no placeholder for one
      {"Label3", "Database Path:"},
  };
  for (const auto& [name, text] : texts) {
    EXPECT_EQ(Find<QLabel>(name)->text().toStdString(), text) << name;
    // By default a QLabel guesses whether its text is markup; plain text shows it as it stands,
    // which matters for an address taken from the settings.
    EXPECT_EQ(Find<QLabel>(name)->textFormat(), Qt::PlainText) << name;
  }
  const std::pair<const char*, const char*> buttons[] = {
      {"cmdOK", "Close"}, {"cmdSysInfo", "&System Info..."}, {"cmdSelectDB", "Browse"}};
  for (const auto& [name, caption] : buttons) EXPECT_EQ(Find<QPushButton>(name)->text(), caption);
  EXPECT_TRUE(Find<QLabel>("lblDescription")->wordWrap());
  EXPECT_TRUE(Find<QLabel>("Label3")->alignment() & Qt::AlignRight);
  EXPECT_TRUE(Find<QLineEdit>("txtDBPath")->text().isEmpty());  // no database chosen by hand
}

void ExpectEveryTextFits(AboutWindow& window) {
  auto* description = window.findChild<QLabel*>(QStringLiteral("lblDescription"));
  // The width is that of the label and the height far more than needed, so the result tells how
  // high the wrapped text really is.
  const QRect needed = description->fontMetrics().boundingRect(
      QRect(0, 0, description->contentsRect().width(), 10'000), Qt::TextWordWrap, description->text());
  EXPECT_LE(needed.height(), description->contentsRect().height()) << "the description is cut off";
  for (const char* name : {"lblVersion", "Label1", "Label2", "Label3"}) {
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    if (label->text().isEmpty()) continue;  // no support address set: nothing to cut
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << name;
    EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height()) << name;
  }
  for (const char* name : {"cmdOK", "cmdSysInfo", "cmdSelectDB"}) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    // The ampersand marks the shortcut key and is not drawn, so it must not count towards the
    // width.
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    // More than four pixels have to remain beside the caption, and as many above and below it, as
    // room for the button's frame.
    EXPECT_LT(button->fontMetrics().horizontalAdvance(caption), button->width() - 4) << name;
    EXPECT_LT(button->fontMetrics().height(), button->height() - 4) << name;
  }
}

TEST_F(AboutFixture, EveryTextFitsItsControl) { ExpectEveryTextFits(Shown()); }

// A larger font makes the window grow instead of cutting a text off; it stays a fixed dialog,
// with its rows in their order.
TEST_F(AboutFixture, GrowsWithALargerFont) {
  AboutWindow& window = Shown();
  const QSize designed = window.size();
  QFont font = window.font();
  // Scaling the present size, not setting a fixed one, keeps the font larger than before on any
  // desktop setting.
  font.setPointSizeF(font.pointSizeF() * 1.75);
  window.setFont(font);
  // Delivers the waiting layout requests here, as no event loop runs between the change of font
  // and the checks. Without this the window could still have its old size.
  for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_GT(window.width(), designed.width());
  EXPECT_GT(window.height(), designed.height());
  // Equal limits after growing show that the fixed size moved along with the font, and the user
  // still cannot resize the window.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  ExpectEveryTextFits(window);
  const auto place = [&](const char* name) { return PlaceIn(*Find<QWidget>(name), window); };
  // QRect's bottom and right name the last pixel inside, so controls that merely touch already
  // pass a strict comparison.
  EXPECT_LE(place("lblDescription").bottom(), place("Label1").top());
  EXPECT_LT(place("cmdOK").right(), place("cmdSysInfo").left());
  EXPECT_LT(place("cmdSysInfo").bottom(), place("Line1").top());
  EXPECT_LT(place("Line1").bottom(), place("txtDBPath").top());
  EXPECT_LT(place("Label3").right(), place("txtDBPath").left());
  EXPECT_LT(place("txtDBPath").right(), place("cmdSelectDB").left());
  EXPECT_LE(place("cmdSelectDB").bottom(), window.contentsRect().bottom());
}

TEST_F(AboutFixture, TheVersionIsDrawnLightOnADarkPartOfTheBanner) {
  Shown();
  auto* image = Find<QLabel>("Image1");
  auto* version = Find<QLabel>("lblVersion");
  EXPECT_GT(version->palette().color(QPalette::WindowText).lightness(), 200);
  // Where the version's text lies, the banner shows only its dark ground: no part of the
  // program's name runs into it.
  const QImage banner = image->pixmap().toImage();
  // The image is counted in device pixels and the label in logical ones. At a ratio of 2, the
  // logical point (100, 60) is read at pixel (200, 120).
  const qreal ratio = banner.devicePixelRatio();
  // Measures the text itself, not the label, which is much wider than "1.3 " and may reach over
  // bright parts of the banner.
  const QRect text(version->mapTo(image, QPoint(0, 0)),
                   QSize(version->fontMetrics().horizontalAdvance(version->text()), version->height()));
  int bright = 0;
  for (int y = text.top(); y <= text.bottom(); ++y) {
    for (int x = text.left(); x <= text.right(); ++x) {
      const QPoint device(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
      // Lightness runs from 0 to 255, so anything above 120 counts as part of a drawing and not as
      // the dark ground.
      if (banner.pixelColor(device).lightness() > 120) ++bright;
    }
  }
  EXPECT_EQ(bright, 0);
}

// The texts, the link and the line follow the palette, whatever the theme makes it; only the
// version, drawn over the dark banner picture, stays light.
TEST_F(AboutFixture, TextsLinkAndLineTakeThePalettesColours) {
  AboutWindow& window = Window();
  QPalette palette = window.palette();
  // Three unusual colours that differ from each other, so that a control using a fixed colour or
  // the wrong role cannot match by chance.
  const QColor text(0x12, 0x34, 0x56);
  const QColor link(0x65, 0x43, 0x21);
  const QColor mid(0xab, 0xcd, 0xef);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Link, link);
  palette.setColor(QPalette::Mid, mid);
  // Set on the window alone: the controls have to inherit it.
  window.setPalette(palette);
  const auto shown = [this](const char* name) {
    const auto* widget = Find<QWidget>(name);
    // Asks for the colour of the role the control draws its foreground with, since the link and
    // the line are not expected to use the same colour as the texts.
    return widget->palette().color(widget->foregroundRole());
  };
  EXPECT_EQ(shown("Label2"), link);
  EXPECT_EQ(shown("lblDescription"), text);
  EXPECT_EQ(shown("Label1"), text);
  EXPECT_EQ(shown("Label3"), text);
  EXPECT_EQ(shown("Line1"), mid);
  EXPECT_EQ(Find<QFrame>("Line1")->frameShape(), QFrame::HLine);
  EXPECT_EQ(shown("lblVersion"), QColor(255, 255, 255));
}

TEST_F(AboutFixture, IsAFixedDialogWithAnIconThatBlocksNoOtherWindow) {
  AboutWindow& window = Shown();
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
  // Equal smallest and largest sizes are what makes the window fixed.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_FALSE(window.windowIcon().isNull());
  const QRect screen = window.screen()->availableGeometry();
  // Halving an odd width or height rounds, so the two centres may lie one pixel apart. The frame
  // is included, as it belongs to what the user sees centred.
  EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 1);
}

TEST_F(AboutFixture, ShowsTheHandChosenDatabaseAndTheSupportAddressSetting) {
  Settings(
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n"
      "\"LSW-SupportURL\"=\"http://help.example.net/faq\"\n");
  // Set before the first Find, which builds the window; no window exists up to here.
  state.session.databasePath = "/palm/jane/backup/bookmarks.pdb";
  EXPECT_EQ(Find<QLineEdit>("txtDBPath")->text(), "/palm/jane/backup/bookmarks.pdb");
  EXPECT_EQ(Find<QLabel>("Label2")->text(), "http://help.example.net/faq");
}

// Closes the window one way and tells whether it is gone, as closing discards it.
enum class CloseBy { CloseButton, Enter, Return, Escape, ReturnInTextBox };

TEST_F(AboutFixture, CloseEnterAndEscapeEachCloseAndDiscardTheWindow) {
  for (const CloseBy way :
       {CloseBy::CloseButton, CloseBy::Enter, CloseBy::Return, CloseBy::Escape, CloseBy::ReturnInTextBox}) {
    SCOPED_TRACE(static_cast<int>(way));
    // Each round gets a new window, because the last one has been deleted. This reference is dead
    // once the deferred deletes have run, so the checks after them ask the pointer instead.
    AboutWindow& window = Shown();
    switch (way) {
      case CloseBy::CloseButton:
        QTest::mouseClick(Find<QPushButton>("cmdOK"), Qt::LeftButton);
        break;
      case CloseBy::Enter:
        QTest::keyClick(&window, Qt::Key_Enter);
        break;
      case CloseBy::Return:
        QTest::keyClick(&window, Qt::Key_Return);
        break;
      case CloseBy::Escape:
        QTest::keyClick(&window, Qt::Key_Escape);
        break;
      case CloseBy::ReturnInTextBox:
        // The key goes to the text box first and must still close the window from there.
        QTest::keyClick(Find<QLineEdit>("txtDBPath"), Qt::Key_Return);
        break;
    }
    // Closing only queues the deletion, so the pointer would not be null yet without this.
    RunDeferredDeletes();
    EXPECT_TRUE(about.isNull());
    // Enter must close the window without also setting off the support link or another button that
    // would report something.
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_TRUE(fakes.messages.shown.empty());
    // Does nothing after a proper close. If one way failed to close the window, this removes it so
    // that the next way starts afresh.
    delete about.data();
  }
}

TEST_F(AboutFixture, ClickingTheSupportAddressOpensItWithTheShell) {
  Shown();
  QTest::mouseClick(Find<QLabel>("Label2"), Qt::LeftButton);
  EXPECT_TRUE(fakes.shell.opened.empty());  // no address set
  // The first window has to go before Settings replaces its store, and the next Shown() then
  // builds one that reads the new address.
  delete about.data();

  Settings(
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n"
      "\"LSW-SupportURL\"=\"https://help.example.com/faq\"\n");
  Shown();
  auto* link = Find<QLabel>("Label2");
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  // Another button must not open the address; the list is still empty before the left click, so
  // the single entry afterwards comes from that click.
  QTest::mouseClick(link, Qt::RightButton);
  EXPECT_TRUE(fakes.shell.opened.empty());
  QTest::mouseClick(link, Qt::LeftButton);
  ASSERT_EQ(fakes.shell.opened.size(), 1U);
  EXPECT_EQ(fakes.shell.opened[0].target, "https://help.example.com/faq");
  EXPECT_EQ(fakes.shell.opened[0].showCommand, ShowCommand::Hide);
  EXPECT_FALSE(about.isNull());  // the window stays open
}

TEST_F(AboutFixture, SystemInfoRunsTheToolTheRegistryNamesOrSaysItIsUnavailable) {
  // An empty file is enough, as the fake shell records the start instead of running the program.
  const std::string tool = dir.WriteFile("msinfo32", "");
  std::string quoted;  // a .reg string doubles every backslash of a Windows path
  // C:\Temp is written as C:\\Temp in the file and read back with single backslashes. A path
  // without backslashes passes through unchanged.
  for (const char c : tool) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
  Settings("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n\"PATH\"=\"" + quoted + "\"\n");
  Shown();
  QTest::mouseClick(Find<QPushButton>("cmdSysInfo"), Qt::LeftButton);
  ASSERT_EQ(fakes.shell.started.size(), 1U);
  EXPECT_EQ(fakes.shell.started[0].program, tool);
  EXPECT_TRUE(fakes.messages.shown.empty());

  // The same window and setting are used again, so the message can come only from the failed
  // start.
  fakes.shell.runSucceeds = false;  // the program cannot be started
  QTest::mouseClick(Find<QPushButton>("cmdSysInfo"), Qt::LeftButton);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(fakes.messages.shown[0].title, "Linkstow");
  EXPECT_FALSE(about.isNull());
}

TEST_F(AboutFixture, BrowseShowsThePickedPathInLowerCaseAndCancelChangesNothing) {
  state.session.databasePath = "/old/bookmarks.pdb";
  Shown();
  auto* path = Find<QLineEdit>("txtDBPath");
  auto* browse = Find<QPushButton>("cmdSelectDB");

  path->selectAll();
  // Typing replaces the selected text in the box but must leave the session's path alone, as the
  // check after Cancel shows.
  QTest::keyClicks(path, "/typed/by/hand");  // shown, never used
  fakes.fileDialog.choice = std::nullopt;    // Cancel
  QTest::mouseClick(browse, Qt::LeftButton);
  ASSERT_EQ(fakes.fileDialog.requests.size(), 1U);
  EXPECT_EQ(fakes.fileDialog.requests[0].title, "Specify Bookmark Database Path");
  EXPECT_EQ(state.session.databasePath, "/old/bookmarks.pdb");
  // Cancel does not put the session's path back into the box either: the typed text stays.
  EXPECT_EQ(path->text().toStdString(), "/typed/by/hand");

  fakes.fileDialog.choice = "/Palm/Jane Doe/Backup/Blazer_Bookmarks.PDB";
  QTest::mouseClick(browse, Qt::LeftButton);
  // The session and the box must both get the lower-case form, so that what is shown is what will
  // be used.
  EXPECT_EQ(state.session.databasePath, "/palm/jane doe/backup/blazer_bookmarks.pdb");
  EXPECT_EQ(path->text().toStdString(), "/palm/jane doe/backup/blazer_bookmarks.pdb");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(AboutFixture, BrowseOpensInTheBackupFolderInEffect) {
  const std::string pilot = dir.MakeFolder("pilot");
  // The folder really exists, and the dialog must be asked to start there even though no database
  // has been chosen.
  state.backup = {BackupKind::Folder, pilot, ""};
  Shown();
  fakes.fileDialog.choice = std::nullopt;
  QTest::mouseClick(Find<QPushButton>("cmdSelectDB"), Qt::LeftButton);
  ASSERT_EQ(fakes.fileDialog.requests.size(), 1U);
  EXPECT_EQ(fakes.fileDialog.requests[0].initialFolder, pilot);
}

// --- With the main window ------------------------------------------------------------------------

class AboutFromMainWindow : public AboutFixture {
 protected:
  // The trees and the favorites path are filled in before the main window is built from them. A
  // fatal failure here keeps the test body from running.
  void SetUp() override {
    state.session.favoritesPath = "/home/user/Favorites";
    state.session.computer.Add(state.session.favoritesPath, "Favorites", NodeKind::Folder);
    state.session.handheld.Add("Root", "Database", NodeKind::Folder);
    mainWindow = std::make_unique<MainWindow>(state, *registry, fakes.seams);
    mainWindow->ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get(), kWaitMilliseconds));
  }
  void TearDown() override {
    // The about windows are children of the main window and are deleted with it. The base class's
    // TearDown is not called, which is fine as long as tests of this class leave Window(), Shown()
    // and Find() alone, since those would create a separate window.
    mainWindow.reset();
    RunDeferredDeletes();
  }

  // Triggers the menu's action directly, so no menu has to be opened on the screen.
  void ChooseAbout() { mainWindow->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger(); }
  [[nodiscard]] QList<AboutWindow*> AboutWindows() const { return mainWindow->findChildren<AboutWindow*>(); }

  std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(AboutFromMainWindow, AboutOpensOneWindowAndASecondAboutBringsItForward) {
  ChooseAbout();
  ASSERT_EQ(AboutWindows().size(), 1);
  QPointer<AboutWindow> first = AboutWindows().front();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(first.data(), kWaitMilliseconds));
  EXPECT_TRUE(first->isVisible());

  // Puts the main window in front first; otherwise the about window would still be active and the
  // second call would prove nothing.
  mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get(), kWaitMilliseconds));
  ChooseAbout();
  EXPECT_EQ(AboutWindows().size(), 1);
  // The same object as before, so the first window was reused and not replaced by a new one.
  EXPECT_EQ(AboutWindows().front(), first.data());
  EXPECT_TRUE(QTest::qWaitForWindowActive(first.data(), kWaitMilliseconds));
}

TEST_F(AboutFromMainWindow, TheMainWindowStaysUsableWhileAboutIsOpen) {
  ChooseAbout();
  ASSERT_EQ(AboutWindows().size(), 1);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(AboutWindows().front(), kWaitMilliseconds));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(mainWindow->isEnabled());
  // A handler of the main window runs and reports to the main window's message box.
  QTest::mouseClick(mainWindow->findChild<QPushButton*>(QStringLiteral("Command11")), Qt::LeftButton);
  EXPECT_FALSE(fakes.messages.shown.empty());
  EXPECT_TRUE(AboutWindows().front()->isVisible());
}

TEST_F(AboutFromMainWindow, AFreshWindowAfterClosingShowsTheDatabasePathOfThatMoment) {
  ChooseAbout();
  ASSERT_EQ(AboutWindows().size(), 1);
  fakes.fileDialog.choice = "/Backup/Bookmarks.PDB";
  QTest::mouseClick(AboutWindows().front()->findChild<QPushButton*>(QStringLiteral("cmdSelectDB")),
                    Qt::LeftButton);
  QTest::keyClick(AboutWindows().front(), Qt::Key_Escape);
  // Until the deletion has run, the closed window would still be found among the main window's
  // children.
  RunDeferredDeletes();
  EXPECT_TRUE(AboutWindows().isEmpty());

  ChooseAbout();
  ASSERT_EQ(AboutWindows().size(), 1);
  // The first window is gone, so the path can reach the new one only through the session, in the
  // lower-case form that Browse stored.
  EXPECT_EQ(AboutWindows().front()->findChild<QLineEdit*>(QStringLiteral("txtDBPath"))->text(),
            QStringLiteral("/backup/bookmarks.pdb"));
  EXPECT_EQ(state.session.databasePath, "/backup/bookmarks.pdb");
}

TEST_F(AboutFromMainWindow, ExitClosesBothWindows) {
  ChooseAbout();
  ASSERT_EQ(AboutWindows().size(), 1);
  QPointer<AboutWindow> open = AboutWindows().front();
  mainWindow->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
  // The fixture still owns the main window, so exiting is seen by its being hidden, while the
  // about window must be deleted altogether.
  EXPECT_FALSE(mainWindow->isVisible());
  RunDeferredDeletes();
  EXPECT_TRUE(open.isNull());
}

}  // namespace
}  // namespace linkstow::gui
