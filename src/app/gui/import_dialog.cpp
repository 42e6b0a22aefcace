// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/import_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <ctime>
#include <memory>

#include "app/gui/preview_window.h"
#include "app/preview_lists.h"

namespace linkstow::gui {
namespace {

// The length is passed explicitly, so the conversion does not depend on a terminating null.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The report of an import that has ended: the links left out can be as many as the source
// holds (a profile into a handheld folder of ten), so they are listed in a window that fits the
// screen, not in a message.
void Report(QWidget* window, const ImportOutcome& outcome, Seams& seams) {
  if (!outcome.cancelled && !outcome.skipped.empty()) {
    PreviewWindow result(ImportResultLists(outcome), PreviewWindow::Buttons::Close, {}, window);
    result.setObjectName(QStringLiteral("frmImportResult"));
    result.exec();
    return;
  }
  const bool allWentIn = outcome.cancelled || outcome.notes.empty();
  seams.messages.Show(ImportReportText(outcome), MessageButtons::Ok,
                      allWentIn ? MessageIcon::Information : MessageIcon::Exclamation,
                      ImportDialog::tr("Import Bookmarks").toStdString());
}

// What an import into Favorites hands from the window's thread to its worker and back.
struct FavoritesJob {
  ImportSource source;
  ImportedBookmarks read;
  std::time_t when = 0;
  WrittenImport written;
};

}  // namespace

ImportDialog::ImportDialog(std::vector<exchange::BrowserProfile> profiles,
                           const std::vector<std::string>& handheldFolders, FileDialog& fileDialog,
                           QWidget* parent)
    : QDialog(parent), profiles_(std::move(profiles)), fileDialog_(fileDialog) {
  setObjectName(QStringLiteral("frmImport"));
  setWindowTitle(tr("Import Bookmarks"));

  auto* from = Named(new QGroupBox(tr("Import from"), this), "fraFrom");
  fromFile_ = Named(new QRadioButton(tr("A bookmark &file (HTML):"), from), "optFile");
  fileBox_ = Named(new QLineEdit(from), "txtFile");
  browseButton_ = Named(new QPushButton(tr("&Browse..."), from), "cmdBrowse");
  browseButton_->setAutoDefault(false);
  fromBrowser_ = Named(new QRadioButton(tr("A bro&wser's bookmarks:"), from), "optBrowser");
  profileBox_ = Named(new QComboBox(from), "cboProfile");
  // Two profiles of one name (a browser's own and its snap's or Flatpak's) are told apart by the
  // folder each lies in, shown as the item's tip.
  for (const auto& profile : profiles_) {
    profileBox_->addItem(FromUtf8(BrowserProfileLabel(profile)));
    profileBox_->setItemData(profileBox_->count() - 1, FromUtf8(profile.path), Qt::ToolTipRole);
  }
  if (profiles_.empty()) {
    profileBox_->addItem(tr("(no browser profile found)"));
    fromBrowser_->setEnabled(false);
  }
  auto* fromLayout = new QGridLayout(from);
  fromLayout->addWidget(fromFile_, 0, 0);
  fromLayout->addWidget(fileBox_, 0, 1);
  fromLayout->addWidget(browseButton_, 0, 2);
  fromLayout->addWidget(fromBrowser_, 1, 0);
  fromLayout->addWidget(profileBox_, 1, 1, 1, 2);
  auto* fromGroup = new QButtonGroup(this);
  fromGroup->addButton(fromFile_);
  fromGroup->addButton(fromBrowser_);
  fromFile_->setChecked(true);

  auto* into = Named(new QGroupBox(tr("Import into"), this), "fraInto");
  intoFavorites_ =
      Named(new QRadioButton(tr("A &new folder under Favorites, named after the source and the date"), into),
            "optFavorites");
  intoHandheld_ = Named(new QRadioButton(tr("The &handheld folder:"), into), "optHandheld");
  folderBox_ = Named(new QComboBox(into), "cboFolder");
  for (const auto& folder : handheldFolders) folderBox_->addItem(FromUtf8(folder));
  if (handheldFolders.empty()) {
    folderBox_->addItem(tr("(no handheld bookmarks loaded)"));
    intoHandheld_->setEnabled(false);
  }
  auto* renameLabel = Named(new QLabel(tr("&Rename it to:"), into), "lblFolderName");
  folderNameBox_ = Named(new QLineEdit(into), "txtFolderName");
  folderNameBox_->setPlaceholderText(tr("(it keeps its name)"));
  renameLabel->setBuddy(folderNameBox_);
  auto* intoLayout = new QGridLayout(into);
  intoLayout->addWidget(intoFavorites_, 0, 0, 1, 2);
  intoLayout->addWidget(intoHandheld_, 1, 0);
  intoLayout->addWidget(folderBox_, 1, 1);
  intoLayout->addWidget(renameLabel, 2, 0, Qt::AlignRight);
  intoLayout->addWidget(folderNameBox_, 2, 1);
  auto* intoGroup = new QButtonGroup(this);
  intoGroup->addButton(intoFavorites_);
  intoGroup->addButton(intoHandheld_);
  intoFavorites_->setChecked(true);

  buttons_ = Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttons");
  buttons_->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(from);
  layout->addWidget(into);
  layout->addWidget(buttons_);

  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(browseButton_, &QPushButton::clicked, this, &ImportDialog::BrowseForFile);
  for (QRadioButton* option : {fromFile_, fromBrowser_, intoFavorites_, intoHandheld_})
    connect(option, &QRadioButton::toggled, this, &ImportDialog::FollowChoices);
  connect(fileBox_, &QLineEdit::textChanged, this, &ImportDialog::FollowChoices);
  FollowChoices();
}

void ImportDialog::BrowseForFile() {
  const OpenFileRequest request{QDir::homePath().toStdString(), tr("Choose a Bookmark File").toStdString(),
                                tr("Bookmark File").toStdString(), "*.html *.htm"};
  const std::optional<std::string> chosen = fileDialog_.ChooseOpenFile(request);
  if (!chosen) return;
  fileBox_->setText(FromUtf8(*chosen));
  fromFile_->setChecked(true);
}

void ImportDialog::FollowChoices() {
  const bool file = fromFile_->isChecked();
  fileBox_->setEnabled(file);
  browseButton_->setEnabled(file);
  profileBox_->setEnabled(!file && !profiles_.empty());
  folderBox_->setEnabled(intoHandheld_->isChecked());
  folderNameBox_->setEnabled(intoHandheld_->isChecked());
  // A file source needs a path that is more than blanks; a browser source needs at least one
  // profile. Whether the file exists is not checked here.
  buttons_->button(QDialogButtonBox::Ok)
      ->setEnabled(file ? !fileBox_->text().trimmed().isEmpty() : !profiles_.empty());
}

// Meant for an accepted dialog, since "Import" is enabled only when the chosen source is filled
// in.
ImportDialog::Choice ImportDialog::Chosen() const {
  Choice choice;
  if (fromFile_->isChecked()) {
    choice.source = HtmlFileSource(fileBox_->text().trimmed().toStdString());
  } else {
    choice.source = BrowserProfileSource(profiles_.at(static_cast<std::size_t>(profileBox_->currentIndex())));
  }
  if (intoHandheld_->isChecked()) {
    // Rows count from 0 and folders from 1, so the first row gives folder 1.
    choice.handheldFolder = folderBox_->currentIndex() + 1;
    const QString name = folderNameBox_->text().trimmed();
    // A blank name leaves the field empty, which keeps the folder's present name.
    if (!name.isEmpty()) choice.handheldFolderName = name.toStdString();
  }
  return choice;
}

namespace {

// Once the source is read: the preview, then the import itself (into Favorites on the worker).
void PreviewAndImport(QWidget* window, MainWindowState& state, Seams& seams, const StartPass& startPass,
                      const ImportDialog::Choice& choice, ImportedBookmarks read) {
  // The preview and the import name the new folder after the same moment.
  const std::time_t when = std::time(nullptr);
  const ImportOutcome planned =
      choice.handheldFolder
          ? PlanImportIntoHandheldTree(state.session, *choice.handheldFolder, read, choice.handheldFolderName)
          : PlanImportIntoComputerTree(state.session, choice.source, read, when);
  PreviewWindow preview(ImportPreview(planned), PreviewWindow::Buttons::GoOnOrCancel,
                        ImportDialog::tr("&Import"), window);
  if (preview.exec() != QDialog::Accepted) return;

  if (choice.handheldFolder) {
    // Only the tree changes, and at most ten links go in: over in a moment.
    Report(window,
           ImportIntoHandheldTree(state.session, *choice.handheldFolder, read, choice.handheldFolderName),
           seams);
    return;
  }
  auto job = std::make_shared<FavoritesJob>(FavoritesJob{choice.source, std::move(read), when, {}});
  const Session& session = state.session;
  const std::size_t links = job->read.collection.LinkCount();
  startPass(
      PassTexts{ImportDialog::tr("Import Bookmarks"),
                ImportDialog::tr("Importing %n links...", nullptr, static_cast<int>(links))},
      [job, &session](PassProgress& progress) {
        job->written = WriteImportIntoFavorites(session, job->source, job->read, job->when, progress);
      },
      [job, window, &state, &seams] {
        Report(window, ShowWrittenImport(state.session, job->read, std::move(job->written)), seams);
      });
}

}  // namespace

void RunImport(QWidget* window, MainWindowState& state, Seams& seams, const StartPass& startPass) {
  ImportDialog dialog(exchange::FindBrowserProfiles(exchange::ThisMachinesBrowserPlaces()),
                      HandheldFolderChoices(state.session), seams.fileDialog, window);
  if (dialog.exec() != QDialog::Accepted) return;
  const ImportDialog::Choice choice = dialog.Chosen();
  // Reading a large bookmark file, or copying a browser's store with its whole history, takes a
  // while: on the worker, so that the window goes on painting. It reads no tree.
  // A read cannot stop half way; "Cancel" (or closing the window) drops what it read.
  struct ReadJob {
    ImportedBookmarks read;
    bool cancelled = false;
  };
  auto job = std::make_shared<ReadJob>();
  startPass(
      PassTexts{ImportDialog::tr("Import Bookmarks"), ImportDialog::tr("Reading the bookmarks to import...")},
      [job, source = choice.source](PassProgress& progress) {
        job->read = ReadImportSource(source);
        job->cancelled = progress.CancelRequested();
      },
      [window, &state, &seams, startPass, choice, job] {
        if (job->cancelled) return;
        PreviewAndImport(window, state, seams, startPass, choice, std::move(job->read));
      });
}

}  // namespace linkstow::gui
