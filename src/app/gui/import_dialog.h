// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "File" > "Import Bookmarks...": the dialog that asks where the bookmarks come from (a bookmark
// HTML file or one of the browser profiles found on this machine) and where they go (a new
// folder under Favorites, or one handheld folder, which may take a new name), then the preview and
// the import itself, with a progress dialog that can cancel a long one, and the report: a message,
// or a window that lists the links left out.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "app/bookmark_transfer.h"
#include "app/gui/background_pass.h"
#include "app/main_window_state.h"
#include "exchange/browser_profiles.h"
#include "platform/ui_seams.h"

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace linkstow::gui {

class ImportDialog : public QDialog {
  Q_OBJECT

 public:
  struct Choice {
    ImportSource source;
    std::optional<int> handheldFolder;  // 1 ... 10; nullopt: a new folder under Favorites
    std::optional<std::string>
        handheldFolderName;  // the handheld folder's new name; nullopt: it keeps its own
  };

  // `handheldFolders` as HandheldFolderChoices gives them: when empty, the handheld tree cannot
  // take an import and is not offered. "Browse..." chooses the file through `fileDialog`.
  ImportDialog(std::vector<exchange::BrowserProfile> profiles,
               const std::vector<std::string>& handheldFolders, FileDialog& fileDialog,
               QWidget* parent = nullptr);

  [[nodiscard]] Choice Chosen() const;

 private:
  void BrowseForFile();
  void FollowChoices();

  std::vector<exchange::BrowserProfile> profiles_;
  FileDialog& fileDialog_;
  QRadioButton* fromFile_ = nullptr;
  QLineEdit* fileBox_ = nullptr;
  QPushButton* browseButton_ = nullptr;
  QRadioButton* fromBrowser_ = nullptr;
  QComboBox* profileBox_ = nullptr;
  QRadioButton* intoFavorites_ = nullptr;
  QRadioButton* intoHandheld_ = nullptr;
  QComboBox* folderBox_ = nullptr;
  QLineEdit* folderNameBox_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

// The whole of "Import Bookmarks...": the dialog, the reading of the source, the preview of what
// would be imported where and what left out (whose "Cancel" leaves everything as it was), the
// import, and the report (a PreviewWindow "frmImportResult" when links were left out, else a
// message). An import into Favorites writes its files as a pass started through `startPass`,
// whose "Cancel" keeps the links written so far; the report follows once it has ended. An Error
// on the way (a file that cannot be read, a folder that cannot be made) reaches the caller, or
// the pass's end, which shows it; nothing is left half made.
void RunImport(QWidget* window, MainWindowState& state, Seams& seams, const StartPass& startPass);

}  // namespace linkstow::gui
