// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Find &Duplicates": the shortcuts of the Favorites folder that lead to the same address, and
// those that lead nowhere, in one list with their files. From here the user opens a shortcut's
// folder or deletes a shortcut; nothing goes without that choice.

#include <QDialog>
#include <functional>
#include <string>

#include "favorites/duplicate_shortcuts.h"
#include "platform/ui_seams.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace linkstow::gui {

class DuplicatesWindow : public QDialog {
  Q_OBJECT

 public:
  // Asks as the Delete key does and deletes the shortcut file `path` with its link in the
  // computer tree; true when it is gone.
  using DeleteShortcut = std::function<bool(const std::string& path)>;

  DuplicatesWindow(const DuplicateReport& report, Shell& shell, DeleteShortcut deleteShortcut,
                   QWidget* parent = nullptr);

 private:
  [[nodiscard]] QTreeWidgetItem* ChosenShortcut() const;
  void FollowChoice();
  void OpenFolder();
  void DeleteChosen();

  Shell& shell_;
  DeleteShortcut deleteShortcut_;
  QTreeWidget* list_ = nullptr;
  QPushButton* openFolder_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace linkstow::gui
