// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/tree_filter_view.h"

#include <QTreeView>
#include <algorithm>
#include <unordered_set>

#include "app/gui/tree_item_model.h"

namespace linkstow::gui {

void TreeFilterView::Filter(const QString& typed) {
  const QByteArray utf8 = typed.toUtf8();
  const FilterOutcome outcome = filter_.Apply(model_.tree(), std::string_view(utf8.constData(), utf8.size()));
  if (outcome.hidden.empty() && outcome.opened.empty() && typed.trimmed().isEmpty()) {
    Close();
    return;
  }
  open_ = true;
  Show(outcome);
}

void TreeFilterView::Show(const FilterOutcome& outcome) {
  // One layout for the whole change, not one per row.
  view_.setUpdatesEnabled(false);
  const std::unordered_set<const Node*> wanted(outcome.hidden.begin(), outcome.hidden.end());
  // Rows hidden before and wanted no more come back; rows of nodes that went are forgotten.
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

void TreeFilterView::UnhideAll() {
  for (const QPersistentModelIndex& row : hiddenRows_) {
    if (row.isValid()) view_.setRowHidden(row.row(), row.parent(), false);
  }
  hiddenRows_.clear();
}

void TreeFilterView::Close() {
  if (!open_) return;
  open_ = false;
  view_.setUpdatesEnabled(false);
  UnhideAll();
  // The folders the filter opened close again, deepest first, unless the user chose a link in
  // one: then its path stays open, so the selection shows where it is.
  const QModelIndex current = view_.currentIndex();
  for (auto it = openedByFilter_.rbegin(); it != openedByFilter_.rend(); ++it) {
    if (!it->isValid()) continue;
    bool holdsCurrent = false;
    for (QModelIndex at = current; at.isValid(); at = at.parent()) holdsCurrent = holdsCurrent || at == *it;
    if (!holdsCurrent) view_.collapse(*it);
  }
  openedByFilter_.clear();
  filter_.Forget();
  view_.setUpdatesEnabled(true);
  if (current.isValid()) view_.scrollTo(current);
}

}  // namespace linkstow::gui
