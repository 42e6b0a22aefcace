// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A filter's outcome shown in a tree view: rows hidden, folders opened so every match shows with
// its path, and, when the filter closes, the tree as it was (its folders opened and closed as
// before, the selection where the user left it). The rows stay the model's own, so a drag, a
// paste, a deletion or a rename works on what the view shows exactly as without a filter.

#include <QPersistentModelIndex>
#include <QString>
#include <vector>

#include "trees/link_filter.h"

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

 private:
  void Show(const FilterOutcome& outcome);
  void UnhideAll();

  QTreeView& view_;
  TreeItemModel& model_;
  LinkFilter filter_;
  bool open_ = false;
  // The rows this view hid (a persistent index forgets a node that goes).
  std::vector<QPersistentModelIndex> hiddenRows_;
  std::vector<QPersistentModelIndex> openedByFilter_;  // folders that were closed before
};

}  // namespace linkstow::gui
