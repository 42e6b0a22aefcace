// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A filter's outcome shown in a tree view: the model shows only the rows the filter keeps, the
// view opens the folders that hold a match so each one shows with its path, and, when the filter
// closes, the tree comes back as it was (its folders opened and closed as before, the selection
// where the user left it). The rows stay the model's own, so a drag, a paste, a deletion or a
// rename works on what the view shows exactly as without a filter; a node the filter hides is
// never the selected one, so nothing acts on what the user cannot see.

#include <QString>
#include <optional>
#include <vector>

#include "trees/tree.h"

class QTreeView;

namespace linkstow::gui {

class TreeItemModel;

class TreeFilterView {
 public:
  TreeFilterView(QTreeView& view, TreeItemModel& model) : view_(view), model_(model) {}

  // Filters the tree by `typed`; nothing typed shows it whole again.
  void Filter(const QString& typed);
  // Shows the tree whole again, as it was before the filter.
  void Close();
  [[nodiscard]] bool IsOpen() const { return open_; }
  // Folds the tree's links ahead of the first keystroke.
  void Prepare();

 private:
  QTreeView& view_;
  TreeItemModel& model_;
  bool open_ = false;
  // Kept by reference rather than by pointer: any of them may go while the filter is open.
  std::vector<NodeRef> expandedBefore_;     // the folders open when the filter opened
  std::vector<NodeRef> openedByFilter_;     // the folders the filter opened
  std::optional<NodeRef> hiddenSelection_;  // the selected node, when the filter hid it
};

}  // namespace linkstow::gui
