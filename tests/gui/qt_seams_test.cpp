// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/qt_seams.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/temp_dir.h"
#include "test_waits.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>
#endif

namespace linkstow::gui {
namespace {

struct BoxCase {
  MessageButtons buttons;
  MessageIcon icon;
  const char* title;
  QMessageBox::StandardButtons expectedButtons;
  QMessageBox::StandardButton expectedDefault;
  QMessageBox::Icon expectedIcon;
  const char* expectedTitle;
};

TEST(QtMessageBoxes, BuildsTheBoxEachStyleAsks) {
  const BoxCase cases[] = {
      {MessageButtons::Ok, MessageIcon::None, "Linkstow", QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::NoIcon, "Linkstow"},
      {MessageButtons::Ok, MessageIcon::Information, "Linkstow", QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::Information, "Linkstow"},
      {MessageButtons::Ok, MessageIcon::Exclamation, "Own title", QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::Warning, "Own title"},
      {MessageButtons::YesNo, MessageIcon::None, "", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
       QMessageBox::NoIcon, "Linkstow"},
      // A question that replaces or reloads a file defaults to leaving it.
      {MessageButtons::YesNoCancel, MessageIcon::Exclamation, "",
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Warning,
       "Linkstow"},
      // Before edits would be dropped, Return writes them.
      {MessageButtons::WriteDiscardCancel, MessageIcon::Exclamation, "",
       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
       QMessageBox::Warning, "Linkstow"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.expectedTitle);
    const auto box = MakeMessageBox("text", c.buttons, c.icon, c.title, nullptr);
    EXPECT_EQ(box->standardButtons(), c.expectedButtons);
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.expectedDefault);
    EXPECT_EQ(box->icon(), c.expectedIcon);
    EXPECT_EQ(box->windowTitle(), c.expectedTitle);
  }
}

TEST(QtMessageBoxes, ShowsTextPlainWithItsLineBreaks) {
  const auto box = MakeMessageBox("Are you sure?\r\n\r\n<b>Title</b>\r\nhttp://x/?a=1&b=2",
                                  MessageButtons::YesNo, MessageIcon::None, kProgramTitle, nullptr);
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), "Are you sure?\n\n<b>Title</b>\nhttp://x/?a=1&b=2");
  // A path or a command in it can be selected and copied.
  EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// Answers the next modal box with a key, as a person would.
Answer ShowAndPress(MessageButtons buttons, Qt::Key key) {
  QTimer::singleShot(0, [key] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, key);
  });
  QtMessageBoxes messages;
  return messages.Show("Question", buttons, MessageIcon::None, kProgramTitle);
}

// The window's box for a failure that stopped an update: the component, the number, the
// description and the step, one a line.
TEST(QtMessageBoxes, AFailureIsFourLinesComponentNumberDescriptionStep) {
  const Failure disk{FailureKind::FileSystem,
                     "/b/x.pdb",
                     {28, "No space left on device"},
                     {"Cannot write \"%1\": %2", {"/b/x.pdb", "No space left on device"}}};
  const Failure node{
      FailureKind::Tree, "", {35601, ""}, {"Element not found: no node has the key \"%1\"", {"k"}}};
  const Failure own{FailureKind::Program, "", {}, {"bad_alloc", {}}};
  EXPECT_EQ(FourLineFailure({disk, 40}),
            "FileSystem\r\n28\r\nCannot write \"/b/x.pdb\": No space left on device\r\n40");
  EXPECT_EQ(FourLineFailure({node, 30}),
            "TreeView\r\n35601\r\nElement not found: no node has the key \"k\"\r\n30");
  EXPECT_EQ(FourLineFailure({own, 0}), "Linkstow\r\n0\r\nbad_alloc\r\n0");
}

// A failed write is a warning, not a plain notice: its box shows the warning icon and the
// four lines, with OK alone.
TEST(QtMessageBoxes, AFailureShowsTheWarningIconWithItsFourLines) {
  const Failure disk{FailureKind::FileSystem,
                     "/b/x.pdb",
                     {28, "No space left on device"},
                     {"Cannot write \"%1\": %2", {"/b/x.pdb", "No space left on device"}}};
  const auto box = MakeFailureBox({disk, 40}, nullptr);
  EXPECT_EQ(box->icon(), QMessageBox::Warning);
  EXPECT_EQ(box->text(), "FileSystem\n28\nCannot write \"/b/x.pdb\": No space left on device\n40");
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->windowTitle(), "Linkstow");
}

TEST(QtMessageBoxes, AnswersAsThePlatformNumbersThem) {
  EXPECT_EQ(ShowAndPress(MessageButtons::YesNo, Qt::Key_Return), Answer::Yes);  // Yes is the default
  EXPECT_EQ(ShowAndPress(MessageButtons::YesNo, Qt::Key_Escape), Answer::No);
  EXPECT_EQ(ShowAndPress(MessageButtons::YesNo, Qt::Key_N), Answer::No);
  EXPECT_EQ(ShowAndPress(MessageButtons::Ok, Qt::Key_Return), Answer::Ok);
  EXPECT_EQ(ShowAndPress(MessageButtons::Ok, Qt::Key_Escape), Answer::Ok);
  EXPECT_EQ(ShowAndPress(MessageButtons::YesNoCancel, Qt::Key_Y), Answer::Yes);
  EXPECT_EQ(ShowAndPress(MessageButtons::YesNoCancel, Qt::Key_N), Answer::No);
  EXPECT_EQ(ShowAndPress(MessageButtons::YesNoCancel, Qt::Key_Return), Answer::Cancel);
  EXPECT_EQ(ShowAndPress(MessageButtons::YesNoCancel, Qt::Key_Escape), Answer::Cancel);
}

TEST(QtMessageBoxes, NamesTheButtonsWriteDiscardAndCancel) {
  const auto box = MakeMessageBox("Write?", MessageButtons::WriteDiscardCancel, MessageIcon::Exclamation,
                                  kProgramTitle, nullptr);
  EXPECT_EQ(box->button(QMessageBox::Save)->text(), "Write");
  EXPECT_EQ(ShowAndPress(MessageButtons::WriteDiscardCancel, Qt::Key_Return), Answer::Yes);
  EXPECT_EQ(ShowAndPress(MessageButtons::WriteDiscardCancel, Qt::Key_Escape), Answer::Cancel);
}

#ifdef Q_OS_WIN
// The system's dialog (a message box, a file dialog) that this thread shows, once it is there.
HWND ShownSystemDialog() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (std::wstring(className) != L"#32770") return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The caption of a system dialog; then `button` (IDOK, IDCANCEL, ...) is clicked on it, posted so
// that the dialog's own message loop runs it.
std::wstring CaptionThenClick(HWND dialog, int button) {
  wchar_t caption[64] = {};
  GetWindowTextW(dialog, caption, 64);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  return caption;
}

struct SystemBoxSeen {
  std::wstring title;
  Answer answer = Answer::Ok;
};

// Shows a system box through WindowsMessageBoxes and clicks `button` (IDOK, IDYES, IDNO) on it
// from the box's own message loop.
SystemBoxSeen ShowSystemBoxAndClick(MessageButtons buttons, std::string_view title, int button) {
  SystemBoxSeen seen;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    HWND box = ShownSystemDialog();
    if (box == nullptr) return;
    poll.stop();
    seen.title = CaptionThenClick(box, button);
  });
  poll.start();
  WindowsMessageBoxes messages;
  seen.answer = messages.Show("Line one\r\nLine two", buttons, MessageIcon::Exclamation, title);
  return seen;
}

TEST(WindowsMessageBoxes, AreTheSystemBoxesWithTheirTitleAndAnswerAsTheyAreNumbered) {
  const SystemBoxSeen yes = ShowSystemBoxAndClick(MessageButtons::YesNo, "Delete Link", IDYES);
  EXPECT_EQ(yes.answer, Answer::Yes);
  EXPECT_EQ(yes.title, L"Delete Link");
  const SystemBoxSeen no = ShowSystemBoxAndClick(MessageButtons::YesNo, "", IDNO);
  EXPECT_EQ(no.answer, Answer::No);
  EXPECT_EQ(no.title, L"Linkstow");  // no title: the program's
  EXPECT_EQ(ShowSystemBoxAndClick(MessageButtons::Ok, "Caf\xc3\xa9", IDOK).title, L"Caf\u00e9");
}

// What the system's file dialog showed before it was cancelled: its caption and the entry chosen
// in each of its drop-down lists (the file types among them).
struct SystemDialogSeen {
  std::wstring title;
  std::vector<std::wstring> lists;
};

std::vector<std::wstring> ChosenListEntries(HWND dialog) {
  std::vector<std::wstring> entries;
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM result) -> BOOL {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (std::wstring(className) != L"ComboBox") return TRUE;
        const LRESULT chosen = SendMessageW(child, CB_GETCURSEL, 0, 0);
        if (chosen == CB_ERR) return TRUE;
        std::wstring entry(static_cast<size_t>(SendMessageW(child, CB_GETLBTEXTLEN, chosen, 0)), L'\0');
        SendMessageW(child, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(entry.data()));
        reinterpret_cast<std::vector<std::wstring>*>(result)->push_back(entry);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&entries));
  return entries;
}

// Runs `choose` (which shows a file dialog) and cancels the system's dialog once it shows. The
// dialog fills its lists after it shows: it is cancelled once they are there, or after 2 s.
template <typename Choose>
SystemDialogSeen CancelTheSystemDialog(Choose choose) {
  SystemDialogSeen seen;
  int ticks = 0;
  int ticksShown = 0;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    HWND dialog = ShownSystemDialog();
    if (dialog == nullptr || !IsWindowVisible(dialog)) {
      if (++ticks < 250) return;
      poll.stop();  // none in 5 s: Qt's own dialog, if that is what shows, is closed unseen
      if (QWidget* own = QApplication::activeModalWidget()) QTest::keyClick(own, Qt::Key_Escape);
      return;
    }
    seen.lists = ChosenListEntries(dialog);
    if (seen.lists.empty() && ++ticksShown < 100) return;
    poll.stop();
    seen.title = CaptionThenClick(dialog, IDCANCEL);
  });
  poll.start();
  EXPECT_EQ(choose(), std::nullopt);
  return seen;
}

// On Qt's windows platform Browse and the folder chooser are the system's dialogs (on the
// offscreen platform Qt draws its own, which the tests above fill in).
TEST(QtFileDialog, OnWindowsTheSystemsDialogsShowWithTheirTitleAndFilter) {
  if (QGuiApplication::platformName() != "windows")
    GTEST_SKIP() << "the system's dialogs show on the windows platform";
  test_support::TempDir folder;
  QtFileDialog fileDialog;
  const SystemDialogSeen open = CancelTheSystemDialog([&] {
    return fileDialog.ChooseOpenFile(
        {folder.Path(), "Choose the database", "Bookmark Database", "*Bookmarks.pdb"});
  });
  EXPECT_EQ(open.title, L"Choose the database");
  // The file types list shows the filter's name (Wine leaves the pattern out of it).
  const bool offersDatabases =
      std::any_of(open.lists.begin(), open.lists.end(),
                  [](const std::wstring& entry) { return entry.starts_with(L"Bookmark Database"); });
  EXPECT_TRUE(offersDatabases)
      << "the file types offered are not the database's: "
      << QString::fromStdWString(open.lists.empty() ? L"none" : open.lists.front()).toStdString();

  const SystemDialogSeen folderChosen = CancelTheSystemDialog([&] {
    return fileDialog.ChooseFolder({folder.Path(), "Choose the Backup Folder"});
  });
  // Wine's folder picker keeps its own caption whatever a program asks for; Windows shows the one
  // asked for. Either way it is the system's dialog, and cancelling it gives nothing.
  EXPECT_TRUE(folderChosen.title == L"Choose the Backup Folder" || folderChosen.title == L"Select Folder")
      << "the folder chooser's caption: " << QString::fromStdWString(folderChosen.title).toStdString();
}
#endif

struct Start {
  QString program;
  QStringList arguments;
};

TEST(QtShell, HandsTheTargetToTheOpenerAsOneArgument) {
  std::vector<Start> starts;
  QtShell shell([&](const QString& program, const QStringList& arguments) {
    starts.push_back({program, arguments});
    return true;
  });
  shell.Open("", ShowCommand::Hide);  // a folder's address: nothing opens
  EXPECT_TRUE(starts.empty());
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
  const char* targets[] = {"http://example.com/a b", "x\"; rm -rf ~; echo \"", "$(touch /tmp/p)`id`",
                           "/home/u/Backup/Bookmarks.PDB"};
  for (const char* target : targets) {
    starts.clear();
    shell.Open(target, ShowCommand::Normal);
    ASSERT_EQ(starts.size(), 1u) << target;
    EXPECT_EQ(starts[0].program, "xdg-open");
    EXPECT_EQ(starts[0].arguments, QStringList{QString::fromUtf8(target)});
  }
#endif
}

TEST(QtShell, RunsAProgramWithItsArgumentsApart) {
  std::vector<Start> starts;
  QtShell shell([&](const QString& program, const QStringList& arguments) {
    starts.push_back({program, arguments});
    return program == "present";
  });
  EXPECT_TRUE(shell.Run("present", {"one two", "three"}));
  EXPECT_FALSE(shell.Run("absent", {}));
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].arguments, (QStringList{"one two", "three"}));
}

TEST(QtShell, ReportsAProgramThatCannotStart) {
  QtShell shell;
  EXPECT_FALSE(shell.Run("/nonexistent/linkstow-no-such-program", {}));
}

TEST(QtClock, GivesMinutesAndSeconds) {
  const MinuteSecond now = QtClock().Now();
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 59);
}

// The names the dialog lists in `folder` so far. The dialog reads folders in the background and
// may show them a few at a time, so callers wait until the list is what they expect.
QStringList ListedFiles(QFileDialog& dialog, const QString& folder) {
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (model == nullptr) return {};
  const QModelIndex parent = model->index(folder);
  while (model->canFetchMore(parent)) model->fetchMore(parent);
  QStringList names;
  for (int row = 0; row < model->rowCount(parent); ++row)
    names << model->index(row, 0, parent).data().toString();
  names.sort();
  return names;
}

TEST(QtFileDialog, OffersBookmarkDatabasesWhateverTheirLetterCase) {
  test_support::TempDir folder;
  for (const char* name : {"Bookmarks.PDB", "blazer_bookmarks.pdb", "Bookmarks.pdb.bak", "notes.txt"}) {
    folder.WriteFile(name, "x");
  }
  const OpenFileRequest request{folder.Path(), "Choose the database", "Bookmark Database", "*Bookmarks.pdb"};
  const auto dialog = MakeOpenFileDialog(request, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Choose the database");
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Bookmark Database (*Bookmarks.pdb)"});
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
  dialog->show();
  ASSERT_NE(dialog->findChild<QFileSystemModel*>(), nullptr);
  const QStringList expected{"Bookmarks.PDB", "blazer_bookmarks.pdb"};
  QStringList listed;
  static_cast<void>(QTest::qWaitFor(
      [&] {
        listed = ListedFiles(*dialog, QString::fromStdString(folder.Path()));
        return listed == expected;
      },
      kWaitMilliseconds));
  EXPECT_EQ(listed, expected);
}

TEST(QtFileDialog, CancelledGivesNothing) {
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  QtFileDialog fileDialog;
  EXPECT_EQ(fileDialog.ChooseOpenFile({"/", "Title", "Bookmark Database", "*Bookmarks.pdb"}), std::nullopt);
}

TEST(QtFileDialog, TheSaveDialogOffersTheNameAndAsksBeforeWritingOverAFile) {
  test_support::TempDir folder;
  const SaveFileRequest request{folder.Path(), "Favorites.html", "Export Bookmarks", "Bookmark File",
                                "*.html *.htm"};
  const auto dialog = MakeSaveFileDialog(request, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Export Bookmarks");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Bookmark File (*.html *.htm)"});
  EXPECT_EQ(dialog->defaultSuffix(), "html");  // "bookmarks" typed alone becomes "bookmarks.html"
  EXPECT_EQ(dialog->directory().absolutePath(), QDir(QString::fromStdString(folder.Path())).absolutePath());
}

TEST(QtFileDialog, TheSaveDialogGivesTheChosenPathOrNothing) {
  test_support::TempDir folder;
  const std::string chosen = folder.Join("out.html");
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(QString::fromStdString(chosen));
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own checks, through QDialog's public slot
  });
  QtFileDialog fileDialog;
  const SaveFileRequest request{folder.Path(), "Favorites.html", "Export", "Bookmark File", "*.html"};
  EXPECT_EQ(fileDialog.ChooseSaveFile(request), chosen);

  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(fileDialog.ChooseSaveFile(request), std::nullopt);
}

TEST(QtFileDialog, TheFolderChooserOffersFoldersFromWhereItIsAskedToStart) {
  test_support::TempDir folder;
  const std::string start = folder.MakeFolder("pilot");
  const auto dialog = MakeChooseFolderDialog({start, "Choose the Backup Folder"}, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Choose the Backup Folder");
  EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
  EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
  EXPECT_EQ(QDir::toNativeSeparators(dialog->directory().absolutePath()).toStdString(), start);
}

TEST(QtFileDialog, TheFolderChooserCancelledGivesNothing) {
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  QtFileDialog fileDialog;
  EXPECT_EQ(fileDialog.ChooseFolder({"", "Title"}), std::nullopt);
}

}  // namespace
}  // namespace linkstow::gui
