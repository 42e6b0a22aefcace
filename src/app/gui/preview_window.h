// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window that shows what a command would do before it does it ("Preview Synchronize...",
// the preview of an import): the summary and the tables of PreviewLists, as they are. Shown with
// "Close" alone, or with "&Import" and "Cancel" when the user is to choose whether to go on.

#include <QDialog>

#include "app/main_window_state.h"
#include "app/preview_lists.h"
#include "platform/ui_seams.h"

namespace linkstow::gui {

class PreviewWindow : public QDialog {
  Q_OBJECT

 public:
  enum class Buttons { Close, GoOnOrCancel };

  // The tables are "lstPreview0", "lstPreview1", ... in the order of `lists.tables`.
  PreviewWindow(const PreviewLists& lists, Buttons buttons, const QString& goOnCaption = {},
                QWidget* parent = nullptr);
};

// "File" > "Preview Synchronize...": what "Synchronize" would copy and skip, in a window of its
// own; nothing is written. Holds off while the handheld tree holds no database.
void RunPreviewSynchronize(QWidget* window, const MainWindowState& state);

}  // namespace linkstow::gui
