// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filter's view as it was before the rows moved into the item model, kept so that the
// benchmark measures the two side by side in one run: every row without a match hidden in the
// view by setRowHidden, as high up as it can, over a model that shows the whole tree.

#include <QPersistentModelIndex>
#include <QString>
#include <QTreeView>
#include <unordered_set>
#include <vector>

#include "app/gui/tree_item_model.h"
#include "trees/row_hiding_filter.h"

namespace linkstow::bench {

class RowHidingView {
 public:
  RowHidingView(QTreeView& view, gui::TreeItemModel& model) : view_(view), model_(model) {}

  void Filter(const QString& typed) {
    const QByteArray utf8 = typed.toUtf8();
    const RowsToHide outcome = filter_.Apply(
        model_.tree(), std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (outcome.hidden.empty() && outcome.opened.empty() && typed.trimmed().isEmpty()) {
      Close();
      return;
    }
    open_ = true;
    view_.setUpdatesEnabled(false);
    const std::unordered_set<const Node*> wanted(outcome.hidden.begin(), outcome.hidden.end());
    std::vector<QPersistentModelIndex> kept;
    std::unordered_set<const Node*> keptNodes;
    for (const QPersistentModelIndex& row : hiddenRows_) {
      if (!row.isValid()) continue;
      const Node* node = model_.NodeAt(row);
      if (node != nullptr && wanted.count(node) != 0) {
        kept.push_back(row);
        keptNodes.insert(node);
      } else {
        view_.setRowHidden(row.row(), row.parent(), false);
      }
    }
    for (const Node* node : outcome.hidden) {
      if (keptNodes.count(node) != 0) continue;
      const QModelIndex row = model_.IndexOf(node);
      if (!row.isValid()) continue;
      view_.setRowHidden(row.row(), row.parent(), true);
      kept.emplace_back(row);
    }
    hiddenRows_ = std::move(kept);
    for (const Node* folder : outcome.opened) {
      const QModelIndex index = model_.IndexOf(folder);
      if (!index.isValid() || view_.isExpanded(index)) continue;
      openedByFilter_.emplace_back(index);
      view_.expand(index);
    }
    view_.setUpdatesEnabled(true);
  }

  void Close() {
    if (!open_) return;
    open_ = false;
    view_.setUpdatesEnabled(false);
    for (const QPersistentModelIndex& row : hiddenRows_) {
      if (row.isValid()) view_.setRowHidden(row.row(), row.parent(), false);
    }
    hiddenRows_.clear();
    const QModelIndex current = view_.currentIndex();
    for (auto it = openedByFilter_.rbegin(); it != openedByFilter_.rend(); ++it) {
      if (!it->isValid()) continue;
      bool holdsCurrent = false;
      for (QModelIndex at = current; at.isValid(); at = at.parent()) holdsCurrent = holdsCurrent || at == *it;
      if (!holdsCurrent) view_.collapse(*it);
    }
    openedByFilter_.clear();
    // It let go of its folded texts here too, and folded every link again on the next key; kept
    // here, so that the keystrokes compare at their fastest.
    view_.setUpdatesEnabled(true);
    if (current.isValid()) view_.scrollTo(current);
  }

 private:
  QTreeView& view_;
  gui::TreeItemModel& model_;
  RowHidingFilter filter_;
  bool open_ = false;
  std::vector<QPersistentModelIndex> hiddenRows_;
  std::vector<QPersistentModelIndex> openedByFilter_;
};

}  // namespace linkstow::bench
