// SPDX-License-Identifier: GPL-3.0-or-later
// "File" > "Import Bookmarks..." and "Export Bookmarks..." in the main window: the dialogs
// filled in as a user would, the file an export leaves, what an import shows in the trees and
// in its one message, and a long import cancelled from its progress dialog.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/commands.h"
#include "app/gui/bookmark_tree_view.h"
#include "app/gui/export_dialog.h"
#include "app/gui/import_dialog.h"
#include "app/gui/main_window.h"
#include "app/gui/preview_window.h"
#include "exchange/bookmark_html_reader.h"
#include "exchange/favorites_import.h"
#include "gui/modal_dialogs.h"
#include "gui/null_registry.h"
#include "gui/test_waits.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_tree.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fake_seams.h"
#include "support/file_steps.h"
#include "support/folder_snapshot.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"

namespace linkstow::gui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

using test_support::Child;
using test_support::Press;
using test_support::Step;
using test_support::TableRows;
using test_support::WhenOpen;

// The preview of the import that comes next: "Import" goes on; `result`, when given, acts on the
// window that then lists the links left out.
void GoOnInPreview(std::function<void(PreviewWindow&)> result = {}) {
  WhenOpen<PreviewWindow>([result](PreviewWindow& preview) {
    Press(preview, QDialogButtonBox::Ok);
    if (result) WhenOpen<PreviewWindow>(result);
  });
}

// What the window that lists the links an import left out showed.
struct ImportResult {
  bool shown = false;
  std::string summary;
  std::vector<std::vector<std::string>> leftOut;
};

std::function<void(PreviewWindow&)> ReadResult(ImportResult& into) {
  return [&into](PreviewWindow& result) {
    EXPECT_EQ(result.objectName().toStdString(), "frmImportResult");
    into.shown = true;
    into.summary = Child<QLabel>(result, "lblSummary").text().toStdString();
    into.leftOut = TableRows(Child<QTreeWidget>(result, "lstPreview0"));
    Press(result, QDialogButtonBox::Close);
  };
}

std::vector<std::string> Texts(const Node& folder) {
  std::vector<std::string> texts;
  for (const Node* child : folder.ChildNodes()) texts.push_back(child->Text());
  return texts;
}

std::string LinksFile(int count) {
  std::string html =
      "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n<DL><p>\n";
  for (int k = 0; k < count; ++k) {
    const std::string n = std::to_string(k);
    html += "<DT><A HREF=\"https://site.example/" + n + "\">Site " + n + "</A>\n";
  }
  return html + "</DL><p>\n";
}

constexpr const char* kBrowserExport = R"html(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks</H1>
<DL><p>
    <DT><H3>News</H3>
    <DL><p>
        <DT><A HREF="https://news.example/">News &amp; Weather</A>
        <DT><A HREF="javascript:alert(1)">Bookmarklet</A>
    </DL><p>
    <DT><A HREF="https://mail.example/">Mail</A>
</DL><p>
)html";

// Lets a file step that holds a pass go on when the test ends, whichever way it ends.
// Holds the pass at `step` on the file whose path ends with `ending` until Release() or the
// holder's end, so that a test can look at the window while the pass runs.
class HeldStep {
 public:
  HeldStep(Step step, std::string ending)
      : steps_([this, step, ending = std::move(ending)](Step at, std::string_view path) {
          if (at == step && path.ends_with(ending)) {
            held_ = true;
            while (!released_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
          return 0;
        }) {}
  ~HeldStep() { Release(); }
  HeldStep(const HeldStep&) = delete;
  HeldStep& operator=(const HeldStep&) = delete;

  [[nodiscard]] bool Reached() const { return held_; }
  void Release() { released_ = true; }

 private:
  std::atomic<bool> held_{false};
  std::atomic<bool> released_{false};
  test_support::FileSteps steps_;
};

class BookmarkTransferWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    BackgroundPass::showAfter = std::chrono::milliseconds(0);
    // The browser profiles offered are those of a home folder the test makes.
    home = temp.MakeFolder("home");
    environment.Set("HOME", home);
    environment.Set("XDG_CONFIG_HOME", JoinPath(home, ".config"));
    environment.Set("LOCALAPPDATA", JoinPath(home, "AppData"));  // where Windows browsers keep them
    test_support::BuildFavorites(state.session, temp);
  }

  // A database of the handheld (7 links in folder 2) loaded as start-up loads it.
  void LoadDatabase() {
    database = temp.WriteFile("Bookmarks.pdb",
                              test_support::SampleDatabase(test_support::BookmarksByFolder({1, 7})));
    state.session.databasePath = database;
    LoadHandheldBookmarks(state, fakes.seams);
    ASSERT_TRUE(HoldsHandheldFolders(state.session.handheld));
  }

  MainWindow& Window() {
    if (!window) window = std::make_unique<MainWindow>(state, registry, fakes.seams);
    return *window;
  }
  void Choose(const char* item) { Window().findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

  // Imports `file` through the dialog into Favorites, or into handheld folder `handheldFolder`
  // renamed to `newName` unless it is empty, going on from the preview when `preview` is shown.
  void ImportFile(const std::string& file, int handheldFolder = 0, const std::string& newName = "",
                  bool preview = true, std::function<void(PreviewWindow&)> result = {}, bool wait = true) {
    WhenOpen<ImportDialog>([file, handheldFolder, newName](ImportDialog& dialog) {
      Child<QRadioButton>(dialog, "optFile").setChecked(true);
      Child<QLineEdit>(dialog, "txtFile").setText(QString::fromStdString(file));
      EXPECT_FALSE(Child<QLineEdit>(dialog, "txtFolderName").isEnabled());  // a handheld folder's alone
      if (handheldFolder > 0) {
        Child<QRadioButton>(dialog, "optHandheld").setChecked(true);
        Child<QComboBox>(dialog, "cboFolder").setCurrentIndex(handheldFolder - 1);
        Child<QLineEdit>(dialog, "txtFolderName").setText(QString::fromStdString(newName));
      }
      Press(dialog, QDialogButtonBox::Ok);
    });
    if (preview) GoOnInPreview(std::move(result));
    Choose("mnuImport");
    if (wait) WaitForPass();
  }

  // Until the pass an import started, if any, has ended and its report has been shown.
  void WaitForPass() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return Window().Pass() == nullptr; }, kWaitMilliseconds));
  }

  // Presses "Cancel" in the import's progress once it shows `label`, then lets the held pass go
  // on to its end.
  void CancelInProgress(BackgroundPass& pass, const QString& label, HeldStep& held) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return pass.Dialog() != nullptr && pass.Dialog()->isVisible(); },
                                kWaitMilliseconds));
    EXPECT_EQ(pass.Dialog()->windowTitle(), QStringLiteral("Import Bookmarks"));
    EXPECT_EQ(pass.Dialog()->labelText(), label);
    auto* cancel = pass.Dialog()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    held.Release();
    WaitForPass();
  }

  std::string ImportedFolder(const std::string& source) const {
    return JoinPath(state.session.favoritesPath, exchange::ImportFolderName(source, std::time(nullptr)));
  }

  test_support::TempDir temp;
  test_support::ScopedEnvironment environment;
  std::string home;
  std::string database;
  MainWindowState state;
  test_support::NullRegistry registry;
  test_support::FakeSeams fakes;
  std::unique_ptr<MainWindow> window;
};

// The access keys of a dialog's buttons and labels, each with the texts that use it.
std::map<QChar, QStringList> AccessKeys(QDialog& dialog) {
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  std::map<QChar, QStringList> keys;
  for (const QString& text : texts) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at >= 0 && at + 1 < text.size()) keys[text[at + 1].toLower()] << text;
  }
  return keys;
}

// Alt and a letter reaches one control only: two of one letter would take turns instead.
TEST_F(BookmarkTransferWindow, EachAccessKeyOfTheDialogsIsUsedOnce) {
  const auto expectUnique = [](QDialog& dialog) {
    const std::map<QChar, QStringList> keys = AccessKeys(dialog);
    EXPECT_GE(keys.size(), 3U);
    for (const auto& [key, texts] : keys)
      EXPECT_EQ(texts.size(), 1) << texts.join(QStringLiteral(", ")).toStdString();
  };
  WhenOpen<ImportDialog>(expectUnique);
  Choose("mnuImport");
  WhenOpen<ExportDialog>(expectUnique);
  Choose("mnuExport");
}

TEST_F(BookmarkTransferWindow, ExportWritesTheComputerTreeToTheChosenFile) {
  test_support::AddComputerLink(state.session.computer, test_support::LinksFolder(state.session, 3), "Mail",
                                "https://mail.example/");
  const std::string file = temp.Join("exported.html");
  fakes.fileDialog.saveChoice = file;
  WhenOpen<ExportDialog>([](ExportDialog& dialog) {
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optComputer").isChecked());
    EXPECT_FALSE(Child<QRadioButton>(dialog, "optHandheld").isEnabled());  // no database loaded
    Press(dialog, QDialogButtonBox::Ok);
  });
  Choose("mnuExport");

  ASSERT_EQ(fakes.fileDialog.saveRequests.size(), 1U);
  EXPECT_EQ(fakes.fileDialog.saveRequests[0].fileName, "Favorites.html");
  const exchange::HtmlBookmarks read = exchange::ReadBookmarkHtml(files::ReadFile(file));
  ASSERT_EQ(read.collection.LinkCount(), 1U);
  const auto& entries = read.collection.Entries();
  const auto link = std::find_if(entries.begin(), entries.end(), [](const exchange::BookmarkEntry& entry) {
    return entry.kind == exchange::BookmarkEntry::Kind::Link;
  });
  ASSERT_NE(link, entries.end());
  const exchange::BookmarkEntry& mail = *link;
  EXPECT_EQ(mail.title, "Mail");
  EXPECT_EQ(mail.address, "https://mail.example/");
  EXPECT_EQ(read.collection.At(mail.parent).title, "Links 03");
  EXPECT_THAT(fakes.messages.Texts(), ElementsAre("1 link was written to \"" + file + "\"."));
}

TEST_F(BookmarkTransferWindow, ExportWritesTheHandheldTreeWhenItIsChosen) {
  LoadDatabase();
  const std::string file = temp.Join("handheld.html");
  fakes.fileDialog.saveChoice = file;
  WhenOpen<ExportDialog>([](ExportDialog& dialog) {
    Child<QRadioButton>(dialog, "optHandheld").setChecked(true);
    Press(dialog, QDialogButtonBox::Ok);
  });
  Choose("mnuExport");

  EXPECT_EQ(fakes.fileDialog.saveRequests.at(0).fileName, "Handheld Bookmarks.html");
  const exchange::HtmlBookmarks read = exchange::ReadBookmarkHtml(files::ReadFile(file));
  EXPECT_EQ(read.collection.LinkCount(), 8U);
  EXPECT_EQ(read.collection.At(1).title, "Folder 1");
  EXPECT_EQ(read.collection.At(2).title, "Link 0");
  EXPECT_EQ(read.collection.At(2).description, "extra 0");
}

// Cancelling the dialog or the save chooser writes nothing and says nothing; a file that cannot
// be written is said in a message, and the window carries on.
TEST_F(BookmarkTransferWindow, AnExportCancelledOrFailingLeavesNoFile) {
  WhenOpen<ExportDialog>([](ExportDialog& dialog) { Press(dialog, QDialogButtonBox::Cancel); });
  Choose("mnuExport");
  EXPECT_TRUE(fakes.fileDialog.saveRequests.empty());

  WhenOpen<ExportDialog>([](ExportDialog& dialog) { Press(dialog, QDialogButtonBox::Ok); });
  Choose("mnuExport");  // the save chooser answers nothing: cancelled
  EXPECT_TRUE(fakes.messages.shown.empty());

  fakes.fileDialog.saveChoice = temp.Join("missing folder/out.html");
  WhenOpen<ExportDialog>([](ExportDialog& dialog) { Press(dialog, QDialogButtonBox::Ok); });
  Choose("mnuExport");
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("out.html"));
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_FALSE(files::PathExists("", *fakes.fileDialog.saveChoice));
}

TEST_F(BookmarkTransferWindow, AnImportIntoFavoritesShowsTheNewFolderAndReportsWhatWasLeftOut) {
  const std::string file = temp.WriteFile("bookmarks.html", kBrowserExport);
  fakes.fileDialog.choice = file;
  WhenOpen<ImportDialog>([&](ImportDialog& dialog) {
    // Nothing to import from yet.
    EXPECT_FALSE(Child<QDialogButtonBox>(dialog, "buttons").button(QDialogButtonBox::Ok)->isEnabled());
    Child<QPushButton>(dialog, "cmdBrowse").click();  // the file dialog's choice
    EXPECT_EQ(Child<QLineEdit>(dialog, "txtFile").text().toStdString(), file);
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optFavorites").isChecked());
    EXPECT_FALSE(Child<QRadioButton>(dialog, "optHandheld").isEnabled());  // no database loaded
    Press(dialog, QDialogButtonBox::Ok);
  });
  ImportResult result;
  GoOnInPreview(ReadResult(result));
  Choose("mnuImport");
  WaitForPass();

  const std::string folder = ImportedFolder("bookmarks.html");
  ASSERT_TRUE(state.session.computer.Contains(folder));
  EXPECT_THAT(Texts(state.session.computer.At(folder)), UnorderedElementsAre("News", "Mail"));
  EXPECT_THAT(Texts(state.session.computer.At(JoinPath(folder, "News"))), ElementsAre("News & Weather"));
  EXPECT_TRUE(files::PathExists("", JoinPath(folder, "Mail.url")));
  // The view shows it: the new folder is the last child of Favorites.
  QAbstractItemModel* model = Window().ComputerView()->model();
  const QModelIndex favorites = model->index(0, 0);
  const QModelIndex shown = model->index(model->rowCount(favorites) - 1, 0, favorites);
  EXPECT_EQ(shown.data().toString().toStdString(), FileNameFromPath(folder));

  // The links left out are listed in a window of their own, not in a message.
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_THAT(result.summary,
              HasSubstr("2 links were imported into the new folder \"" + FileNameFromPath(folder)));
  EXPECT_EQ(result.leftOut,
            (std::vector<std::vector<std::string>>{
                {"Bookmarklet", "javascript:alert(1)",
                 "it is a \"javascript:\" address, which runs a script rather than opening a page"}}));
}

// Before anything is written the preview lists every link with the file it would become and
// every one left out with its reason; "Cancel" there leaves the disk and the trees as they were,
// and "Import" makes exactly the files the preview named.
TEST_F(BookmarkTransferWindow, AnImportIntoFavoritesIsPreviewedAndItsCancelWritesNothing) {
  const std::string file = temp.WriteFile("bookmarks.html", kBrowserExport);
  const std::string folder = ImportedFolder("bookmarks.html");
  const std::vector<std::vector<std::string>> toBeImported = {
      {"News & Weather", "https://news.example/", JoinPath(JoinPath(folder, "News"), "News & Weather.url")},
      {"Mail", "https://mail.example/", JoinPath(folder, "Mail.url")}};
  const auto checkPreview = [&](PreviewWindow& preview) {
    EXPECT_EQ(TableRows(Child<QTreeWidget>(preview, "lstPreview0")), toBeImported);
    const auto skipped = TableRows(Child<QTreeWidget>(preview, "lstPreview1"));
    ASSERT_EQ(skipped.size(), 1U);
    EXPECT_EQ(skipped[0][0], "Bookmarklet");
    EXPECT_EQ(skipped[0][1], "javascript:alert(1)");
    EXPECT_FALSE(skipped[0][2].empty());
    EXPECT_THAT(Child<QLabel>(preview, "lblSummary").text().toStdString(),
                HasSubstr("2 links would be imported into the new folder \"" + FileNameFromPath(folder)));
  };
  const auto favoritesBefore = test_support::FolderSnapshot(state.session.favoritesPath);
  const int nodesBefore = state.session.computer.Count();
  WhenOpen<PreviewWindow>([&](PreviewWindow& preview) {
    checkPreview(preview);
    Press(preview, QDialogButtonBox::Cancel);
  });
  ImportFile(file, 0, "", /*preview=*/false);
  EXPECT_EQ(test_support::FolderSnapshot(state.session.favoritesPath), favoritesBefore);
  EXPECT_EQ(state.session.computer.Count(), nodesBefore);
  EXPECT_TRUE(fakes.messages.shown.empty());

  ImportResult result;
  WhenOpen<PreviewWindow>([&](PreviewWindow& preview) {
    checkPreview(preview);
    Press(preview, QDialogButtonBox::Ok);
    WhenOpen<PreviewWindow>(ReadResult(result));
  });
  ImportFile(file, 0, "", /*preview=*/false);
  for (const auto& row : toBeImported) EXPECT_TRUE(files::PathExists("", row[2])) << row[2];
  EXPECT_THAT(result.summary, HasSubstr("2 links were imported"));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// Into a handheld folder: the links that fit are listed under the folder's new name, the rest
// with the reason; "Cancel" leaves the folder, its name and the database as they were.
TEST_F(BookmarkTransferWindow, AnImportIntoAHandheldFolderIsPreviewedAndItsCancelChangesNothing) {
  LoadDatabase();
  const std::string databaseBefore = files::ReadFile(database);
  const std::vector<std::string> folderBefore = Texts(HandheldFolder(state.session.handheld, 2));
  fakes.messages.shown.clear();
  WhenOpen<PreviewWindow>([](PreviewWindow& preview) {
    EXPECT_EQ(TableRows(Child<QTreeWidget>(preview, "lstPreview0")),
              (std::vector<std::vector<std::string>>{{"Site 0", "https://site.example/0", "Work"},
                                                     {"Site 1", "https://site.example/1", "Work"},
                                                     {"Site 2", "https://site.example/2", "Work"}}));
    const auto skipped = TableRows(Child<QTreeWidget>(preview, "lstPreview1"));
    ASSERT_EQ(skipped.size(), 2U);
    EXPECT_EQ(skipped[1][0], "Site 4");
    EXPECT_THAT(skipped[1][2], HasSubstr("\"Work\" is full"));
    Press(preview, QDialogButtonBox::Cancel);
  });
  ImportFile(temp.WriteFile("five.html", LinksFile(5)), 2, "Work", /*preview=*/false);

  EXPECT_EQ(Texts(HandheldFolder(state.session.handheld, 2)), folderBefore);
  EXPECT_EQ(HandheldFolder(state.session.handheld, 2).Text(), "Folder 2");
  EXPECT_EQ(files::ReadFile(database), databaseBefore);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(BookmarkTransferWindow, ABrowserProfileFoundOnTheMachineCanBeImported) {
#ifdef _WIN32
  const std::string profile = "home/AppData/Chromium/User Data/Default/Bookmarks";
#else
  const std::string profile = "home/.config/chromium/Default/Bookmarks";
#endif
  temp.WriteFile(profile, R"({"roots":{"bookmark_bar":{"type":"folder","name":"Bookmarks bar","children":[)"
                          R"({"type":"url","name":"Docs","url":"https://docs.example/"}]}}})");
  WhenOpen<ImportDialog>([](ImportDialog& dialog) {
    auto& profiles = Child<QComboBox>(dialog, "cboProfile");
    ASSERT_EQ(profiles.count(), 1);
    EXPECT_THAT(profiles.itemText(0).toStdString(), HasSubstr("Chromium: "));
    EXPECT_THAT(profiles.itemData(0, Qt::ToolTipRole).toString().toStdString(), HasSubstr("Default"));
    Child<QRadioButton>(dialog, "optBrowser").setChecked(true);
    Press(dialog, QDialogButtonBox::Ok);
  });
  GoOnInPreview();
  Choose("mnuImport");
  WaitForPass();

  const std::string folder = ImportedFolder("Chromium");
  EXPECT_TRUE(files::PathExists("", JoinPath(JoinPath(folder, "Bookmarks bar"), "Docs.url")));
  EXPECT_TRUE(state.session.computer.Contains(folder));
  EXPECT_THAT(fakes.messages.Texts(), ElementsAre(HasSubstr("1 link was imported")));
}

// The links go into the handheld tree alone; the database keeps every byte until "Update
// Bookmarks" writes them.
TEST_F(BookmarkTransferWindow, AnImportIntoAHandheldFolderChangesTheTreeAndNotTheDatabase) {
  LoadDatabase();
  const std::string before = files::ReadFile(database);
  fakes.messages.shown.clear();
  ImportResult result;
  ImportFile(temp.WriteFile("five.html", LinksFile(5)), 2, "", /*preview=*/true, ReadResult(result));

  EXPECT_THAT(Texts(HandheldFolder(state.session.handheld, 2)),
              ElementsAre("Link 1", "Link 2", "Link 3", "Link 4", "Link 5", "Link 6", "Link 7", "Site 0",
                          "Site 1", "Site 2"));
  EXPECT_EQ(files::ReadFile(database), before);
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(result.summary, "3 links were imported into handheld folder \"Folder 2\".");
  ASSERT_EQ(result.leftOut.size(), 2U);
  EXPECT_EQ(result.leftOut[0][0], "Site 3");
  EXPECT_EQ(result.leftOut[1][1], "https://site.example/4");
}

// The renamed folder and the links that did not fit are said in one window; "Update Bookmarks"
// is there to press and writes the import as it writes any edit.
TEST_F(BookmarkTransferWindow, AnImportIntoAHandheldFolderReachesTheDatabaseThroughUpdateBookmarks) {
  LoadDatabase();
  fakes.messages.shown.clear();
  ImportResult result;
  ImportFile(temp.WriteFile("five.html", LinksFile(5)), 2, "Bookmarks from work", /*preview=*/true,
             ReadResult(result));

  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_THAT(result.summary, HasSubstr("3 links were imported into handheld folder \"Bookmarks from w\"."));
  EXPECT_THAT(result.summary, HasSubstr("was cut to \"Bookmarks from w\""));
  ASSERT_EQ(result.leftOut.size(), 2U);
  EXPECT_EQ(result.leftOut[1][0], "Site 4");
  EXPECT_THAT(result.leftOut[1][2], HasSubstr("the handheld folder \"Bookmarks from w\" is full"));

  // The handheld view shows the renamed folder with its ten links.
  QAbstractItemModel* model = Window().HandheldView()->model();
  const QModelIndex shown = model->index(1, 0, model->index(0, 0));
  EXPECT_EQ(shown.data().toString(), "Bookmarks from w");
  EXPECT_EQ(model->rowCount(shown), kMaxLinksPerFolder);

  auto& update = Child<QPushButton>(Window(), "Command9");
  ASSERT_TRUE(update.isEnabled());
  update.click();
  LoadHandheldBookmarks(state, fakes.seams);  // what the database now holds
  const Node& folder = HandheldFolder(state.session.handheld, 2);
  EXPECT_EQ(folder.Text(), "Bookmarks from w");
  EXPECT_THAT(Texts(folder), ElementsAre("Link 1", "Link 2", "Link 3", "Link 4", "Link 5", "Link 6", "Link 7",
                                         "Site 0", "Site 1", "Site 2"));
}

// A profile of hundreds of bookmarks, one with an address of 1,500 characters, into a handheld
// folder that takes three more: on the screen of a small laptop the preview and the window
// that lists the links left out fit the screen, and the long address leaves the columns after
// it in view (it is elided, and whole in its tip).
TEST_F(BookmarkTransferWindow, TheWindowsOfALargeImportFitTheScreenAndKeepEveryColumnInView) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The offscreen platform of the test run has the small laptop's screen; a real one has its own.
  if (screen.size() != QSize(1024, 768))
    GTEST_SKIP() << "needs the 1024x768 offscreen screen of the test run";
  LoadDatabase();
  const std::string longAddress = "https://long.example/?q=" + std::string(1500 - 24, 'x');
  std::string html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
  html += "<DT><A HREF=\"" + longAddress + "\">Long</A>\n";
  for (int k = 0; k < 300; ++k)
    html +=
        "<DT><A HREF=\"https://site.example/" + std::to_string(k) + "\">Site " + std::to_string(k) + "</A>\n";
  html += "</DL><p>\n";

  // Every column of `list` begins inside its view.
  const auto columnsInView = [](QTreeWidget& list) {
    for (int column = 0; column < list.columnCount(); ++column) {
      EXPECT_LT(list.header()->sectionViewportPosition(column), list.viewport()->width() - 20)
          << list.objectName().toStdString() << " column " << column;
    }
  };
  const auto fits = [&screen](const QDialog& dialog) {
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
  };
  bool previewed = false;
  ImportResult result;
  WhenOpen<PreviewWindow>([&](PreviewWindow& preview) {
    previewed = true;
    fits(preview);
    auto& placed = Child<QTreeWidget>(preview, "lstPreview0");
    columnsInView(placed);
    EXPECT_EQ(placed.topLevelItem(0)->toolTip(1).toStdString(), longAddress);
    columnsInView(Child<QTreeWidget>(preview, "lstPreview1"));
    Press(preview, QDialogButtonBox::Ok);
    WhenOpen<PreviewWindow>([&](PreviewWindow& shown) {
      fits(shown);
      auto& leftOut = Child<QTreeWidget>(shown, "lstPreview0");
      EXPECT_EQ(leftOut.topLevelItemCount(), 298);
      columnsInView(leftOut);
      ReadResult(result)(shown);
    });
  });
  ImportFile(temp.WriteFile("profile.html", html), 2, "", /*preview=*/false);
  EXPECT_TRUE(previewed);
  EXPECT_TRUE(result.shown);
  EXPECT_THAT(result.summary, HasSubstr("3 links were imported"));
}

// A file that cannot be read is said in a message; nothing is made, and the next import works.
TEST_F(BookmarkTransferWindow, AnImportErrorIsShownAndTheWindowCarriesOn) {
  const auto before = files::ListFolder(state.session.favoritesPath).size();
  ImportFile(temp.Join("gone.html"), 0, "", /*preview=*/false);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("gone.html"));
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(files::ListFolder(state.session.favoritesPath).size(), before);

  ImportFile(temp.WriteFile("bookmarks.html", LinksFile(2)));
  EXPECT_THAT(fakes.messages.shown.back().text, HasSubstr("2 links were imported"));
  EXPECT_EQ(fakes.messages.shown.back().icon, MessageIcon::Information);
}

// The file to import is read on the worker, so a large one leaves the window painting: the
// commands wait for it, the progress names what it does, and "Cancel" there drops what was read,
// so nothing is previewed or written.
TEST_F(BookmarkTransferWindow, TheFileToImportIsReadOnTheWorkerAndItsCancelImportsNothing) {
  const std::string file = temp.WriteFile("long.html", LinksFile(50));
  const auto favoritesBefore = test_support::FolderSnapshot(state.session.favoritesPath);
  const int nodesBefore = state.session.computer.Count();
  HeldStep held(Step::kOpen, "long.html");
  // A preview would wait for an answer; this one says whether one opened.
  bool previewed = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&previewed] {
    if (auto* preview = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget())) {
      previewed = true;
      preview->reject();
    }
  });
  watch.start(5);
  ImportFile(file, 0, "", /*preview=*/false, {}, /*wait=*/false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return held.Reached(); }, kWaitMilliseconds));
  BackgroundPass* pass = Window().Pass();
  ASSERT_NE(pass, nullptr);
  EXPECT_FALSE(Window().findChild<QAction*>(QStringLiteral("mnuImport"))->isEnabled());
  EXPECT_FALSE(Window().findChild<QWidget*>(QStringLiteral("TreeView1"))->isEnabled());
  CancelInProgress(*pass, QStringLiteral("Reading the bookmarks to import..."), held);
  QTest::qWait(50);  // time for a preview to show, were one to come

  EXPECT_FALSE(previewed);
  EXPECT_EQ(test_support::FolderSnapshot(state.session.favoritesPath), favoritesBefore);
  EXPECT_EQ(state.session.computer.Count(), nodesBefore);
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(Window().findChild<QAction*>(QStringLiteral("mnuImport"))->isEnabled());
}

// "Cancel" in the progress of an import into Favorites stops it between two links: the links
// written by then stay, each whole, the computer tree shows them and the message counts them.
// While it runs, the commands that could touch the trees are disabled; afterwards they are back.
TEST_F(BookmarkTransferWindow, ACancelledImportKeepsTheLinksWrittenSoFar) {
  LoadDatabase();
  const std::string file = temp.WriteFile("long.html", LinksFile(50));
  fakes.messages.shown.clear();
  // The third shortcut holds the import until the test has pressed "Cancel".
  HeldStep held(Step::kCreate, "Site 2.url");
  ImportFile(file, 0, "", /*preview=*/true, {}, /*wait=*/false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return held.Reached(); }, kWaitMilliseconds));
  BackgroundPass* pass = Window().Pass();
  ASSERT_NE(pass, nullptr);
  for (const char* name : {"Command9", "Command10", "Command11", "TreeView1", "TreeView2", "Combo1"})
    EXPECT_FALSE(Window().findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
  for (const char* name :
       {"mnuImport", "mnuExport", "mnuPreviewSync", "mnuRestore", "mnuSettings", "mnuFind"})
    EXPECT_FALSE(Window().findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_TRUE(Window().findChild<QAction*>(QStringLiteral("mnuExit"))->isEnabled());

  CancelInProgress(*pass, QStringLiteral("Importing 50 links..."), held);

  const std::string folder = ImportedFolder("long.html");
  EXPECT_EQ(files::ListFolder(folder).size(), 3U);
  ASSERT_TRUE(state.session.computer.Contains(folder));
  EXPECT_EQ(Texts(state.session.computer.At(folder)),
            (std::vector<std::string>{"Site 0", "Site 1", "Site 2"}));
  EXPECT_EQ(state.session.computer.At(JoinPath(folder, "Site 2.url")).Address(), "https://site.example/2");
  EXPECT_THAT(
      fakes.messages.Texts(),
      ElementsAre("The import was cancelled. The 3 links imported before then are in the new folder \"" +
                  FileNameFromPath(folder) + "\" under Favorites."));
  for (const char* name : {"Command9", "Command10", "Command11", "TreeView1", "TreeView2", "Combo1"})
    EXPECT_TRUE(Window().findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
  for (const char* name :
       {"mnuImport", "mnuExport", "mnuPreviewSync", "mnuRestore", "mnuSettings", "mnuFind"})
    EXPECT_TRUE(Window().findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
}

}  // namespace
}  // namespace linkstow::gui
