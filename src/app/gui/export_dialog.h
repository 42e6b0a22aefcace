// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "File" > "Export Bookmarks...": the dialog that asks which tree to write, the save dialog that
// asks where, and the message that says how many links were written.

#include <QDialog>

#include "app/bookmark_transfer.h"
#include "app/main_window_state.h"
#include "platform/ui_seams.h"

class QRadioButton;

namespace linkstow::gui {

class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  // The handheld tree is offered only when `handheldReady` (a database is loaded, no load runs).
  explicit ExportDialog(bool handheldReady, QWidget* parent = nullptr);

  [[nodiscard]] ExportedTree Chosen() const;

 private:
  QRadioButton* computer_ = nullptr;
  QRadioButton* handheld_ = nullptr;
};

// The whole of "Export Bookmarks...". An Error (nothing to write, a file that cannot be written)
// reaches the caller, which shows it; a file that was there is then as it was.
void RunExport(QWidget* window, const MainWindowState& state, Seams& seams);

}  // namespace linkstow::gui
