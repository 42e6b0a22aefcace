// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "File" > "Restore Bookmarks...": the kept versions of the database in effect, newest first,
// with their time, links and what putting each back would change; "&Restore" puts the chosen one
// back. The list is read again after each restore, so the version it replaced (now the newest)
// can be put back in turn, which undoes it.

#include <QDialog>
#include <string>
#include <vector>

#include "app/main_window_state.h"
#include "handheld/database_history.h"
#include "platform/ui_seams.h"

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace linkstow::gui {

class RestoreWindow : public QDialog {
  Q_OBJECT

 public:
  // `versions` as ListHandheldVersions gives them; `state` and `seams` must outlive the window.
  RestoreWindow(MainWindowState& state, Seams& seams, std::vector<DatabaseVersion> versions,
                QWidget* parent = nullptr);

 private:
  // Lists versions_ with version `chosenId` chosen, or the newest when it is not there.
  void ShowVersions(const std::string& chosenId);
  void ShowChanges();
  void RestoreChosen();

  MainWindowState& state_;
  Seams& seams_;
  std::vector<DatabaseVersion> versions_;
  QTreeWidget* list_ = nullptr;
  QPlainTextEdit* changes_ = nullptr;
  QPushButton* restoreButton_ = nullptr;
};

// The whole of "Restore Bookmarks...": the window, or the message that no version is kept.
void RunRestore(QWidget* window, MainWindowState& state, Seams& seams);

}  // namespace linkstow::gui
