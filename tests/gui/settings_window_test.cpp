// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings window over a program started as main() starts it: the first run with nothing
// set, choosing a backup found on the machine, storing it and both trees reloading; the fields
// filled from the settings store, the choosers, Cancel, a refused form.

#include "app/gui/settings_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "app/commands.h"
#include "app/gui/background_pass.h"
#include "app/gui/bookmark_tree_view.h"
#include "app/gui/program.h"
#include "app/settings_choices.h"
#include "handheld/database_fixtures.h"
#include "handheld/pdb_format.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry_file_store.h"
#include "support/fake_seams.h"
#include "support/file_steps.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "support/users_dat.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

// Collects what QAbstractItemModelTester reports while the trees reload (its reports begin with
// "FAIL!"; the offscreen platform's own notes are not the models' concern).
class TesterWarnings {
 public:
  TesterWarnings() {
    messages().clear();
    previous_ = qInstallMessageHandler(&Record);
  }
  ~TesterWarnings() { qInstallMessageHandler(previous_); }
  [[nodiscard]] static QStringList& messages() {
    static QStringList recorded;
    return recorded;
  }

 private:
  static void Record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QStringLiteral("FAIL!")))
      messages() << message;
  }
  QtMessageHandler previous_;
};

// Message boxes that also note whether the main window was there yet.
class NotingMessageBoxes : public MessageBoxes {
 public:
  Answer Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
              std::string_view title) override {
    shownWithWindow.push_back(program != nullptr && program->window != nullptr);
    return fakes.Show(text, buttons, icon, title);
  }
  void ShowFailure(const StepFailure& failure) override { fakes.ShowFailure(failure); }
  test_support::FakeMessageBoxes fakes;
  std::vector<bool> shownWithWindow;
  const Program* program = nullptr;
};

std::string Bookmarks() {
  pdb::PageNames names;
  names.names[0] = "News";
  return pdb::BuildDatabase(pdb::PdbHeader{}, names,
                            {pdb::BookmarkRecord{0, "Daily", "", "http://daily.example/"},
                             pdb::BookmarkRecord{0, "Weekly", "", "http://weekly.example/"}});
}

std::string Escaped(const std::string& path) {
  std::string escaped;
  for (const char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(int& paints) : paints_(paints) {}
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
  }

 private:
  int& paints_;
};

class SettingsWindowTest : public ::testing::Test {
 protected:
  SettingsWindowTest() {
    // Detection looks in this home alone.
    env.Set("HOME", dir.MakeFolder("home"));
    env.Set("USERPROFILE", dir.Join("home"));
    env.Set("JPILOT_HOME", std::nullopt);
    env.Set("WINEPREFIX", std::nullopt);
    env.Set("XDG_CACHE_HOME", dir.Join("cache"));
    favorites = dir.MakeFolder("Favorites");
    settingsFile = dir.WriteFile(
        "settings.reg",
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
        "\"Favorites\"=\"" +
            Escaped(favorites) + "\"\n");
    messages.program = &program;
  }
  ~SettingsWindowTest() override {
    program.window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Start() {
    ASSERT_TRUE(StartProgram(settingsFile, program, seams));
    program.window->ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.window.get(), kWaitMilliseconds));
  }

  // Chooses "&File" > "&Settings..." and runs `act` on the modal window once it is open; a window
  // that `act` leaves open is cancelled, so a failed step never hangs the test.
  void InSettings(const std::function<void(SettingsWindow&)>& act, bool waitForReload = true) {
    bool reached = false;
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<SettingsWindow*>(QApplication::activeModalWidget());
      if (window == nullptr) return;
      reached = true;
      act(*window);
      if (window->isVisible()) window->reject();
    });
    program.window->findChild<QAction*>(QStringLiteral("mnuSettings"))->trigger();
    EXPECT_TRUE(reached) << "the Settings window did not open as a modal window";
    // OK's reload reads the Favorites folder on a worker; the rest follows once it has.
    if (waitForReload) {
      EXPECT_TRUE(QTest::qWaitFor([this] { return program.window->Pass() == nullptr; }, kWaitMilliseconds));
    }
  }

  template <typename Widget>
  static Widget* Find(const QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QWidget& Main() const { return *program.window; }

  std::string SettingsText() const { return files::ReadFile(settingsFile); }

  test_support::TempDir dir;
  test_support::ScopedEnvironment env;
  std::string favorites;
  std::string settingsFile;
  NotingMessageBoxes messages;
  test_support::FakeShell shell;
  test_support::FakeClock clock;
  test_support::FakeFileDialog fileDialog;
  Seams seams{messages, shell, clock, fileDialog};
  Program program;
};

TEST_F(SettingsWindowTest, TheFirstRunSaysOnceWhereToChooseThenSettingsLoadsTheTrees) {
  Start();
  // The message came before the main window, once, pointing to the menu item.
  ASSERT_EQ(messages.fakes.shown.size(), 1U);
  EXPECT_EQ(messages.fakes.shown[0].text, kNoBackupChosenMessage);
  EXPECT_NE(messages.fakes.shown[0].text.find("Settings..."), std::string::npos);
  EXPECT_EQ(messages.fakes.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(messages.shownWithWindow, std::vector<bool>{false});
  // Empty handheld tree, the Favorites in the computer tree, nothing to press.
  BookmarkTreeView* computer = program.window->ComputerView();
  BookmarkTreeView* handheld = program.window->HandheldView();
  ASSERT_EQ(computer->model()->rowCount(), 1);
  EXPECT_EQ(handheld->model()->rowCount(), 0);
  EXPECT_FALSE(Find<QComboBox>(Main(), "Combo1")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(Main(), "Command9")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(Main(), "Command10")->isEnabled());

  // J-Pilot's folder appears; the Settings window offers it, with its database.
  dir.WriteFile("home/.jpilot/backup/Bookmarks.pdb", Bookmarks());
  const std::string jpilot = dir.Join("home/.jpilot");
  TesterWarnings warnings;
  QAbstractItemModelTester computerTester(computer->model(),
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
  QAbstractItemModelTester handheldTester(handheld->model(),
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
  InSettings([&](SettingsWindow& window) {
    auto* found = Find<QListWidget>(window, "lstFound");
    ASSERT_EQ(found->count(), 1);
    EXPECT_EQ(found->item(0)->text().toStdString(),
              "J-Pilot in " + JoinPath("~", ".jpilot") + ", with a bookmark database");
    EXPECT_EQ(found->item(0)->toolTip().toStdString(), jpilot);
    EXPECT_EQ(Find<QComboBox>(window, "cboLayout")->currentText(), "Find automatically");
    found->setCurrentRow(0);
    EXPECT_EQ(Find<QComboBox>(window, "cboLayout")->currentText(), "J-Pilot");
    EXPECT_EQ(Find<QLineEdit>(window, "txtBackupFolder")->text().toStdString(), jpilot);
    EXPECT_FALSE(Find<QLineEdit>(window, "txtPort")->isEnabled());  // pilot-xfer's alone
    EXPECT_TRUE(Find<QLabel>(window, "lblFound")->text().startsWith("Bookmark database found: "));
    QTest::mouseClick(Find<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });

  // Stored in the settings file, and both trees reloaded in the window.
  RegistryFileStore stored(settingsFile);
  EXPECT_EQ(ReadSettingsForm(stored), (SettingsForm{"", BackupKind::JPilot, jpilot, "", ""}))
      << SettingsText();
  EXPECT_EQ(messages.fakes.shown.size(), 1U);  // nothing more was said
  ASSERT_EQ(handheld->model()->rowCount(), 1);
  const QModelIndex root = handheld->model()->index(0, 0);
  EXPECT_GE(handheld->model()->rowCount(root), 1);
  ASSERT_EQ(computer->model()->rowCount(), 1);
  EXPECT_EQ(computer->model()->index(0, 0).data().toString(), "Favorites");
  EXPECT_TRUE(computer->isExpanded(computer->model()->index(0, 0)));
  EXPECT_TRUE(Find<QPushButton>(Main(), "Command9")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(Main(), "Command10")->isEnabled());
  auto* users = Find<QComboBox>(Main(), "Combo1");
  EXPECT_EQ(users->currentText().toStdString(), "J-Pilot: " + jpilot);
  EXPECT_FALSE(users->isEnabled());
  EXPECT_TRUE(TesterWarnings::messages().isEmpty()) << TesterWarnings::messages().join('\n').toStdString();

  // The next start reads the same from the settings file.
  Program next;
  test_support::FakeSeams quiet;
  ASSERT_TRUE(StartProgram(settingsFile, next, quiet.seams));
  EXPECT_EQ(next.state.backup.kind, BackupKind::JPilot);
  EXPECT_TRUE(quiet.messages.shown.empty());
}

// OK's reload reads the Favorites folder on a worker thread: while a folder holds it up, the
// window paints, shows how many links it has read, and its commands are disabled; once it is
// read, the tree shows all of it and the commands are back.
TEST_F(SettingsWindowTest, OKReadsTheFavoritesOnAWorkerWhileTheWindowPaints) {
  dir.WriteFile("Favorites/a.url", "[InternetShortcut]\r\nURL=http://a.example/\r\n");
  dir.WriteFile("Favorites/Slow/b.url", "[InternetShortcut]\r\nURL=http://b.example/\r\n");
  BackgroundPass::showAfter = std::chrono::milliseconds(0);
  Start();
  const std::string slow = JoinPath(favorites, "Slow");
  std::atomic<bool> held{false};
  std::atomic<bool> released{false};
  const test_support::FileSteps steps([&](test_support::Step step, std::string_view path) {
    if (step == test_support::Step::kList && path == slow) {
      held = true;
      while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
  });
  struct Release {
    std::atomic<bool>& released;
    ~Release() { released = true; }
  } release{released};
  InSettings(
      [&](SettingsWindow& window) { QTest::mouseClick(Find<QPushButton>(window, "cmdOK"), Qt::LeftButton); },
      /*waitForReload=*/false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return held.load(); }, kWaitMilliseconds));
  BackgroundPass* pass = program.window->Pass();
  ASSERT_NE(pass, nullptr);
  EXPECT_FALSE(Find<QPushButton>(Main(), "Command11")->isEnabled());
  EXPECT_FALSE(program.window->findChild<QAction*>(QStringLiteral("mnuSettings"))->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return pass->Dialog()->isVisible() &&
               pass->Dialog()->labelText() == QStringLiteral("Links read from the Favorites folder: 1");
      },
      kWaitMilliseconds));
  EXPECT_EQ(pass->Dialog()->findChild<QPushButton*>(), nullptr);  // half a tree is none to show
  int paints = 0;
  QWidget* tree = program.window->ComputerView()->viewport();
  PaintCounter counter(paints);
  tree->installEventFilter(&counter);
  tree->update();
  EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, kWaitMilliseconds));
  tree->removeEventFilter(&counter);

  released = true;
  ASSERT_TRUE(QTest::qWaitFor([this] { return program.window->Pass() == nullptr; }, kWaitMilliseconds));
  const Tree& computer = program.state.session.computer;
  EXPECT_EQ(computer.At(JoinPath(slow, "b.url")).Address(), "http://b.example/");
  EXPECT_EQ(computer.At(JoinPath(favorites, "a.url")).Address(), "http://a.example/");
  EXPECT_TRUE(Find<QPushButton>(Main(), "Command11")->isEnabled());
  EXPECT_TRUE(program.window->findChild<QAction*>(QStringLiteral("mnuSettings"))->isEnabled());
}

TEST_F(SettingsWindowTest, CancelChangesNothing) {
  dir.WriteFile("pilot/Bookmarks.pdb", Bookmarks());
  Start();
  const std::string before = SettingsText();
  const int computerRows = program.window->ComputerView()->model()->rowCount();
  messages.fakes.shown.clear();

  InSettings([&](SettingsWindow& window) {
    Find<QComboBox>(window, "cboLayout")->setCurrentText("Backup folder (pilot-xfer)");
    Find<QLineEdit>(window, "txtBackupFolder")->setText(QString::fromStdString(dir.Join("pilot")));
    Find<QLineEdit>(window, "txtFavorites")->setText(QString::fromStdString(dir.Join("home")));
    QTest::mouseClick(Find<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });

  EXPECT_EQ(SettingsText(), before);
  EXPECT_TRUE(messages.fakes.shown.empty());
  EXPECT_EQ(program.state.backup.kind, BackupKind::None);
  EXPECT_EQ(program.window->HandheldView()->model()->rowCount(), 0);
  EXPECT_EQ(program.window->ComputerView()->model()->rowCount(), computerRows);
  EXPECT_EQ(program.state.session.favoritesPath, favorites);
}

TEST_F(SettingsWindowTest, TheVersionsKeptAreShownAndOKPutsTheChoiceInEffect) {
  Start();
  ASSERT_EQ(program.state.history.versions, kDefaultHistoryVersions);
  InSettings([&](SettingsWindow& window) {
    auto* versions = Find<QSpinBox>(window, "spnHistory");
    EXPECT_EQ(versions->value(), kDefaultHistoryVersions);
    EXPECT_EQ(versions->minimum(), 0);
    versions->setValue(0);
    EXPECT_EQ(versions->text(), "none (no safety net)");
    QTest::mouseClick(Find<QPushButton>(window, "cmdOK"), Qt::LeftButton);
  });
  EXPECT_EQ(ReadHistoryVersions(*program.registry), 0);
  EXPECT_EQ(program.state.history.versions, 0);
}

TEST_F(SettingsWindowTest, TheCharacterSetShowsTheFirstTitlesAsTheyWouldRead) {
  const std::string pilot = dir.MakeFolder("pilot");
  dir.WriteFile("pilot/Blazer_Bookmarks.pdb",
                test_support::SampleDatabase({test_support::Bookmark(0, "\x93\xFA\x96\x7B", "http://jp/")}));
  Start();
  InSettings([&](SettingsWindow& window) {
    Find<QComboBox>(window, "cboLayout")->setCurrentIndex(3);  // a backup folder
    Find<QLineEdit>(window, "txtBackupFolder")->setText(QString::fromStdString(pilot));
    auto* sets = Find<QComboBox>(window, "cboCodePage");
    auto* preview = Find<QLabel>(window, "lblCodePage");
    EXPECT_EQ(sets->currentText(), "Western European and American (Windows-1252)");
    EXPECT_EQ(preview->text(), QString::fromUtf8("The first titles read so: \"\u201C\u00FA\u2013{\""));
    sets->setCurrentIndex(sets->findText("Japanese (Shift-JIS)"));
    EXPECT_EQ(preview->text(), QString::fromUtf8("The first titles read so: \"\u65E5\u672C\""));
    QTest::mouseClick(Find<QPushButton>(window, "cmdOK"), Qt::LeftButton);
  });
  EXPECT_EQ(ReadHandheldCodePage(*program.registry), text::CodePage::ShiftJis);
  EXPECT_EQ(program.state.session.handheldCodePage, text::CodePage::ShiftJis);
}

TEST_F(SettingsWindowTest, ARefusedFormIsShownAndTheWindowStaysOpen) {
  Start();
  const std::string before = SettingsText();
  messages.fakes.shown.clear();
  InSettings([&](SettingsWindow& window) {
    Find<QComboBox>(window, "cboLayout")->setCurrentText("Backup folder (pilot-xfer)");
    QTest::mouseClick(Find<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
  });
  ASSERT_EQ(messages.fakes.shown.size(), 1U);
  EXPECT_EQ(messages.fakes.shown[0].text, "Name the backup folder that holds the pilot-xfer backups.");
  EXPECT_EQ(messages.fakes.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(SettingsText(), before);
}

TEST_F(SettingsWindowTest, FieldsShowTheStoredChoicesAndTheChoosersFillThem) {
  const std::string pilot = dir.MakeFolder("pilot");
  const std::string chosenFavorites = dir.MakeFolder("Chosen");
  Start();
  StoreSettingsForm(*program.registry, {chosenFavorites, BackupKind::Folder, pilot, "", "net:any"});

  SettingsWindow window(program.state, *program.registry, seams, DetectionPlacesFromEnvironment());
  window.show();
  EXPECT_EQ(window.windowTitle(), "Settings");
  EXPECT_EQ(window.Form(), (SettingsForm{chosenFavorites, BackupKind::Folder, pilot, "", "net:any"}));
  EXPECT_EQ(Find<QLineEdit>(window, "txtPort")->text(), "net:any");
  EXPECT_TRUE(Find<QLineEdit>(window, "txtPort")->isEnabled());
  EXPECT_EQ(Find<QLabel>(window, "lblFound")->text().toStdString(),
            "No bookmark database was found in " + pilot);
  // The current settings are offered first.
  auto* found = Find<QListWidget>(window, "lstFound");
  ASSERT_EQ(found->count(), 1);
  EXPECT_TRUE(found->item(0)->text().endsWith(", in use now"));
  // The Favorites placeholder is the folder in effect when the field is empty.
  EXPECT_EQ(Find<QLineEdit>(window, "txtFavorites")->placeholderText().toStdString(), favorites);

  // The folder chooser opens in the folder typed, and what it gives goes into the field; the
  // database then found there is said at once.
  dir.WriteFile("other/Bookmarks.pdb", Bookmarks());
  fileDialog.folderChoice = dir.Join("other");
  QTest::mouseClick(Find<QPushButton>(window, "cmdBackupFolder"), Qt::LeftButton);
  ASSERT_EQ(fileDialog.folderRequests.size(), 1U);
  EXPECT_EQ(fileDialog.folderRequests[0].initialFolder, pilot);
  EXPECT_EQ(fileDialog.folderRequests[0].title, kChooseBackupFolderTitle);
  EXPECT_EQ(window.Form().backupFolder, dir.Join("other"));
  EXPECT_EQ(Find<QLabel>(window, "lblFound")->text().toStdString(),
            "Bookmark database found: " + dir.Join("other/Bookmarks.pdb"));

  // Cancelled, the chooser leaves the field.
  fileDialog.folderChoice = std::nullopt;
  QTest::mouseClick(Find<QPushButton>(window, "cmdFavorites"), Qt::LeftButton);
  ASSERT_EQ(fileDialog.folderRequests.size(), 2U);
  EXPECT_EQ(fileDialog.folderRequests[1].initialFolder, chosenFavorites);
  EXPECT_EQ(fileDialog.folderRequests[1].title, kChooseFavoritesTitle);
  EXPECT_EQ(window.Form().favorites, chosenFavorites);

  // One database file, chosen from the backup folder.
  const std::string file = dir.WriteFile("other/Blazer_Bookmarks.pdb", Bookmarks());
  fileDialog.choice = file;
  QTest::mouseClick(Find<QPushButton>(window, "cmdDatabase"), Qt::LeftButton);
  ASSERT_EQ(fileDialog.requests.size(), 1U);
  EXPECT_EQ(fileDialog.requests[0].initialFolder, dir.Join("other"));
  EXPECT_EQ(fileDialog.requests[0].filterPattern, "*Bookmarks.pdb");
  EXPECT_EQ(window.Form().databaseFile, file);
  EXPECT_EQ(Find<QLabel>(window, "lblFound")->text().toStdString(),
            "The database file chosen is used: " + file);

  // No layout: no folder to name, no port.
  Find<QComboBox>(window, "cboLayout")->setCurrentText("Find automatically");
  EXPECT_FALSE(Find<QLineEdit>(window, "txtBackupFolder")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(window, "cmdBackupFolder")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>(window, "txtPort")->isEnabled());
  // J-Pilot with no folder typed: the default one is shown greyed.
  Find<QComboBox>(window, "cboLayout")->setCurrentText("J-Pilot");
  Find<QLineEdit>(window, "txtBackupFolder")->clear();
  EXPECT_EQ(Find<QLineEdit>(window, "txtBackupFolder")->placeholderText().toStdString(),
            dir.Join("home/.jpilot"));
  window.reject();
}

// "Backups found" shows each entry on one line of its own, the list as tall as its entries up to
// six; a HotSync folder copied into the home is among them.
#ifndef _WIN32  // its entries are copies in the home, looked for on Linux only
TEST_F(SettingsWindowTest, TheBackupsFoundListIsAsTallAsItsEntriesEachOnOneLine) {
  Start();
  for (const int count : {1, 3, 9}) {
    SCOPED_TRACE(count);
    for (int i = 0; i < count; ++i) {
      dir.WriteFile("home/Copy " + std::to_string(count) + " " + std::to_string(i) + "/users.dat", "");
    }
    SettingsWindow window(program.state, *program.registry, seams, DetectionPlacesFromEnvironment());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWaitMilliseconds));
    auto* found = Find<QListWidget>(window, "lstFound");
    ASSERT_GE(found->count(), count);
    const int rows = std::min(found->count(), 6);
    const int row = found->sizeHintForRow(0);
    EXPECT_EQ(found->viewport()->height(), rows * row);
    EXPECT_EQ(found->verticalScrollBar()->isVisible(), found->count() > 6);
    for (int i = 0; i < found->count(); ++i) {
      EXPECT_EQ(found->visualItemRect(found->item(i)).height(), row) << i;  // one line each
      EXPECT_TRUE(found->item(i)->text().startsWith(
          QString::fromStdString("HotSync folder in " + JoinPath("~", "Copy "))))
          << i;
      EXPECT_TRUE(found->item(i)->text().endsWith(", without a bookmark database")) << i;
    }
    for (int i = 0; i < count; ++i)
      files::RemoveFile(
          dir.Join("home/Copy " + std::to_string(count) + " " + std::to_string(i) + "/users.dat"));
  }
}

// Browsing to a HotSync user's Backup folder takes the HotSync folder above it, and OK remembers
// that user, whose bookmarks the handheld tree then shows.
#endif

TEST_F(SettingsWindowTest, BrowsingToAUsersBackupFolderLeadsToThatUser) {
  const std::string palm = dir.MakeFolder("Palm");
  dir.WriteFile("Palm/users.dat",
                test_support::UsersDat().ClassHeader("CUser").Record("Ann").Marker().Record("Jane").Bytes());
  dir.WriteFile("Palm/Jane/Backup/Bookmarks.PDB", Bookmarks());
  Start();
  InSettings([&](SettingsWindow& window) {
    Find<QComboBox>(window, "cboLayout")->setCurrentText("HotSync folder");
    fileDialog.folderChoice = dir.Join("Palm/Jane/Backup");
    QTest::mouseClick(Find<QPushButton>(window, "cmdBackupFolder"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>(window, "txtBackupFolder")->text().toStdString(), palm);
    EXPECT_EQ(Find<QLabel>(window, "lblFound")->text().toStdString(),
              "Bookmark database found: " + dir.Join("Palm/Jane/Backup/Bookmarks.PDB"));
    QTest::mouseClick(Find<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_EQ(Find<QComboBox>(Main(), "Combo1")->currentText(), "Jane");
  EXPECT_EQ(program.window->HandheldView()->model()->rowCount(), 1);
  EXPECT_NE(SettingsText().find("\"LSW-HotsyncID\"=\"Jane\""), std::string::npos) << SettingsText();
}

}  // namespace
}  // namespace linkstow::gui
