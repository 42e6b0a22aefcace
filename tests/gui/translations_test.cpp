// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/translations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/gui/about_window.h"
#include "app/gui/duplicates_window.h"
#include "app/gui/export_dialog.h"
#include "app/gui/import_dialog.h"
#include "app/gui/main_window.h"
#include "app/gui/preview_window.h"
#include "app/gui/restore_window.h"
#include "app/gui/settings_window.h"
#include "app/preview_lists.h"
#include "null_registry.h"
#include "platform/translation.h"
#include "support/fake_seams.h"
#include "test_waits.h"
#include "window_texts.h"

namespace linkstow::gui {
namespace {

// The inner block bounds the life of the installed translations, so the checks after it run once
// their destructor has taken them out again. Window texts go through Qt's tr and core texts
// through i18n::Tr, so both routes are checked in German and again in English.
TEST(Translations, GermanReachesTheWindowsTheCoreAndQtsOwnButtons) {
  {
    InstalledTranslations installed;
    // The list is in order of preference. With "de_DE" first, the language reported is still "de",
    // the name the translations go by.
    InstallTranslations(installed, {"de_DE", "de"});
    EXPECT_EQ(installed.language, "de");
    EXPECT_EQ(SettingsWindow::tr("Browse..."), QStringLiteral("Durchsuchen..."));
    EXPECT_EQ(i18n::Tr("Settings", "Settings"), "Einstellungen");
    EXPECT_EQ(i18n::Tr("Files", "Cannot open \"%1\": %2"),
              "\u201E%1\u201C kann nicht ge\u00F6ffnet werden: %2");
    // A text without a translation stays English, its singular for one.
    EXPECT_EQ(i18n::Tr("Nowhere", "%n links", "%n link", 1), "1 link");
    // Made after the install, so its standard buttons get their captions from Qt's own German
    // translation. The check uses contains because a caption may carry a mnemonic ampersand.
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Cancel)->text().contains(QStringLiteral("Abbrechen")))
        << buttons.button(QDialogButtonBox::Cancel)->text().toStdString();
  }
  // Gone, it leaves English behind.
  EXPECT_EQ(SettingsWindow::tr("Browse..."), QStringLiteral("Browse..."));
  EXPECT_EQ(i18n::Tr("Settings", "Settings"), "Settings");
}

TEST(Translations, EnglishOrALanguageWithoutTranslationsInstallsNone) {
  // In the first list German comes after English and must not be taken: an English reader gets the
  // source texts, not the next language that has a translation. The second list names only a
  // language without one. Both end with an empty language and no translators.
  for (const std::vector<std::string>& languages :
       {std::vector<std::string>{"en_US", "en", "de"}, std::vector<std::string>{"pt_BR", "pt"}}) {
    InstalledTranslations installed;
    InstallTranslations(installed, languages);
    EXPECT_EQ(installed.language, "");
    EXPECT_TRUE(installed.translators.empty());
    EXPECT_EQ(i18n::Tr("Settings", "Settings"), "Settings");
  }
}

// What the windows are shown with: a user, the Favorites folder with a folder in it, a database.
struct WindowData {
  // The order matters: the Favorites folder is added before its child, and the user before index 0
  // is selected.
  WindowData() {
    state.session.favoritesPath = "/home/user/Favorites";
    state.session.computer.Add(state.session.favoritesPath, "Favorites", NodeKind::Folder).SetExpanded(true);
    state.session.computer.AddChild(state.session.favoritesPath, "/home/user/Favorites/Links 01", "Links 01",
                                    NodeKind::Folder);
    state.session.handheld.Add("Root", "Database", NodeKind::Folder);
    state.users.Add("Alice");
    state.users.Select(0);
  }

  MainWindowState state;
  test_support::NullRegistry registry;
  test_support::FakeSeams fakes;
};

// One copy and one skipped entry, so the preview has a row of either kind to lay out.
SyncPlan PlanWithACopyAndASkip() {
  SyncPlan plan;
  PlannedCopy copy;
  copy.folder = 1;
  copy.title = "News";
  copy.url = "http://news.example/";
  copy.file = "/home/user/Favorites/Links 01/News.url";
  plan.copies.push_back(copy);
  plan.skipped.push_back({2, "", SkipReason::WriteFailed, "the disk is full", 0});
  return plan;
}

// The first version was read, with a count of 4 and its changes; the second has neither, only an
// error text. The window thus shows both forms of a row.
std::vector<DatabaseVersion> TwoVersions() {
  VersionChanges changes;
  changes.added = {{1, "News", "http://news.example/"}};
  changes.renamedFolders = {{2, "Mail", "Post"}};
  DatabaseVersion readable{"20261221T135418.123Z", "/kept/1.pdb", HistoryClock::now(), 4, changes, {}};
  DatabaseVersion broken{"20261220T101010.000Z", "/kept/2.pdb", HistoryClock::now(),
                         std::nullopt,           std::nullopt,  "the file is too short"};
  return {readable, broken};
}

// Built by hand, not by a search: one group of two bookmarks whose addresses differ only in the
// final slash, and one bookmark without an address.
DuplicateReport TwoSharedAddresses() {
  DuplicateReport report;
  report.duplicates.push_back({"http://news.example",
                               {{"/home/user/Favorites/News.url", "News", "http://news.example/"},
                                {"/home/user/Favorites/Old/News.url", "News", "http://news.example"}}});
  report.withoutAddress.push_back({"/home/user/Favorites/Empty.url", "Empty", ""});
  return report;
}

// A window is built anew for each language, by calling make once that language is installed, so
// texts looked up during construction are already translated.
struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>(WindowData&)> make;
  // Controls that show the user's data, the program's name or its version.
  QStringList data;
};

// This table is initialised before main, when no QApplication exists. That works because the
// entries hold only names and functions; widgets and tr calls must stay inside the lambdas.
const WindowCase kWindows[] = {
    {"main window with the find bar",
     [](WindowData& d) {
       auto window = std::make_unique<MainWindow>(d.state, d.registry, d.fakes.seams);
       window->ShowCentred();
       window->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
       return std::unique_ptr<QWidget>(std::move(window));
     },
     {QStringLiteral("Form1"), QStringLiteral("Picture1")}},
    {"About",
     [](WindowData& d) {
       auto window = std::make_unique<AboutWindow>(d.state, d.registry, d.fakes.seams);
       // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed
       // twice.
       window->setAttribute(Qt::WA_DeleteOnClose, false);
       window->ShowCentred();
       return std::unique_ptr<QWidget>(std::move(window));
     },
     {QStringLiteral("lblVersion"), QStringLiteral("Label2"), QStringLiteral("Image1")}},
    {"Settings",
     [](WindowData& d) {
       // Empty places are passed instead of those from the environment, so what the window shows
       // does not depend on the machine running the test.
       return std::unique_ptr<QWidget>(
           std::make_unique<SettingsWindow>(d.state, d.registry, d.fakes.seams, DetectionPlaces{}));
     },
     // The Favorites folder in effect and the default port, shown greyed; OK is Japanese too.
     {QStringLiteral("txtFavorites"), QStringLiteral("txtPort"), QStringLiteral("cmdOK")}},
    {"Import Bookmarks",
     [](WindowData& d) {
       const exchange::BrowserProfile profile{exchange::BrowserKind::Firefox, "default",
                                              "/home/user/.mozilla", true};
       return std::unique_ptr<QWidget>(std::make_unique<ImportDialog>(
           std::vector{profile}, std::vector<std::string>{"Mail (7 of 10)"}, d.fakes.fileDialog));
     },
     {}},
    {"Import Bookmarks without a profile or a handheld folder",
     [](WindowData& d) {
       return std::unique_ptr<QWidget>(std::make_unique<ImportDialog>(
           std::vector<exchange::BrowserProfile>{}, std::vector<std::string>{}, d.fakes.fileDialog));
     },
     {}},
    {"Export Bookmarks",
     [](WindowData&) { return std::unique_ptr<QWidget>(std::make_unique<ExportDialog>(true)); },
     {}},
    {"Preview Synchronize",
     [](WindowData&) {
       return std::unique_ptr<QWidget>(std::make_unique<PreviewWindow>(
           SynchronizePreview(PlanWithACopyAndASkip(), "Bookmark 01: News", {}),
           PreviewWindow::Buttons::Close));
     },
     {}},
    {"the import's preview",
     [](WindowData&) {
       // The outcome is filled in directly and nothing is imported. The count of 1 agrees with the
       // single placed entry, and the skipped one adds a row with a reason.
       ImportOutcome planned;
       planned.intoHandheld = true;
       planned.folderName = "Mail";
       planned.imported = 1;
       planned.placed = {{"News", "http://news.example/", "Mail"}};
       planned.skipped = {{"Run", "javascript:x", "it is a bookmarklet"}};
       return std::unique_ptr<QWidget>(std::make_unique<PreviewWindow>(
           ImportPreview(planned), PreviewWindow::Buttons::GoOnOrCancel, ImportDialog::tr("&Import")));
     },
     {}},
    {"Restore Bookmarks",
     [](WindowData& d) {
       return std::unique_ptr<QWidget>(
           std::make_unique<RestoreWindow>(d.state, d.fakes.seams, TwoVersions()));
     },
     {}},
    {"Find Duplicates",
     [](WindowData& d) {
       // The callback touches no file and just returns false, since only the layout is under test.
       return std::unique_ptr<QWidget>(std::make_unique<DuplicatesWindow>(
           TwoSharedAddresses(), d.fakes.shell, [](const std::string&) { return false; }));
     },
     {}},
};

// Every window shows each of its texts whole in every language: the windows grow with their
// texts, and no label, button, menu or column cuts one. In Japanese none of them stayed English.
TEST(Translations, EveryWindowFitsItsTextsInEveryLanguage) {
  // "en" installs no translator, so that round measures the source texts themselves.
  for (const char* language : {"en", "de", "fr", "ja"}) {
    // Declared outside the inner loop, it outlives every window of its language and is gone before
    // the next language is installed.
    InstalledTranslations installed;
    InstallTranslations(installed, {language});
    for (const WindowCase& window : kWindows) {
      SCOPED_TRACE(std::string(language) + ": " + window.name);
      // Declared before the window, so it is destroyed after it: the window is built from this
      // state, registry and fakes.
      WindowData data;
      const std::unique_ptr<QWidget> shown = window.make(data);
      shown->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get(), kWaitMilliseconds));
      // Handles layout and resize events still pending after the window appears, so that final
      // sizes are measured.
      QApplication::processEvents();
      test_support::ExpectTextsFit(*shown);
      // Only Japanese is checked for leftovers: a correct German or French caption can be spelled
      // like the English one.
      if (std::string_view(language) == "ja") test_support::ExpectNoEnglishCaption(*shown, window.data);
    }
  }
}

}  // namespace
}  // namespace linkstow::gui
