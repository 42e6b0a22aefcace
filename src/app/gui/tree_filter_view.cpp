// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/tree_filter_view.h"

#include <QItemSelectionModel>
#include <QTreeView>
#include <unordered_set>

#include "app/gui/tree_item_model.h"

namespace linkstow::gui {

void TreeFilterView::Prepare() { model_.Filter().Prepare(); }

void TreeFilterView::Filter(const QString& typed) {
  LinkFilter& filter = model_.Filter();
  const QByteArray utf8 = typed.toUtf8();
  if (!filter.Match(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))) {
    Close();
    return;
  }
  const Tree& tree = model_.tree();
  if (!open_) {
    open_ = true;
    expandedBefore_.clear();
    openedByFilter_.clear();
    hiddenSelection_.reset();
    // The open folders the user can see; reading every node for this would cost as much as a
    // keystroke. A folder left open inside a closed one is not among them.
    std::vector<const Node*> open(tree.Roots().begin(), tree.Roots().end());
    while (!open.empty()) {
      const Node* folder = open.back();
      open.pop_back();
      if (!folder->IsFolder() || !view_.isExpanded(model_.IndexOf(folder))) continue;
      expandedBefore_.push_back(folder->Ref());
      open.insert(open.end(), folder->ChildNodes().begin(), folder->ChildNodes().end());
    }
  }
  // The selection lets go of a node before it disappears, so that whoever follows the view's
  // selection hears of it; the filter chooses it again when it closes.
  const Node* selected = model_.NodeAt(view_.currentIndex());
  if (selected != nullptr && !filter.Keeps(*selected)) {
    hiddenSelection_ = selected->Ref();
    view_.selectionModel()->clear();
  }
  model_.ShowFilterMatches();
  for (const Node* folder : filter.Opened()) {
    const QModelIndex index = model_.IndexOf(folder);
    if (view_.isExpanded(index)) continue;
    openedByFilter_.push_back(folder->Ref());
    view_.expand(index);
  }
}

void TreeFilterView::Close() {
  if (!open_) return;
  open_ = false;
  model_.ShowAllRows();
  const Tree& tree = model_.tree();
  if (!view_.currentIndex().isValid() && hiddenSelection_) {
    if (const Node* node = tree.Find(*hiddenSelection_); node != nullptr) {
      view_.selectionModel()->setCurrentIndex(
          model_.IndexOf(node), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
  }
  hiddenSelection_.reset();
  // The folders the filter opened close again, unless the user chose a link in one: then its
  // path stays open, so the selection shows where it is. Those the filter hid open again.
  const QModelIndex current = view_.currentIndex();
  std::unordered_set<const Node*> keepOpen;
  for (QModelIndex at = current.parent(); at.isValid(); at = at.parent()) keepOpen.insert(model_.NodeAt(at));
  std::vector<const Node*> reopen;
  for (const NodeRef& ref : expandedBefore_) {
    if (const Node* node = tree.Find(ref); node != nullptr) {
      keepOpen.insert(node);
      reopen.push_back(node);
    }
  }
  for (auto it = openedByFilter_.rbegin(); it != openedByFilter_.rend(); ++it) {
    const Node* node = tree.Find(*it);
    if (node == nullptr || keepOpen.count(node) != 0) continue;
    // A folder the filter hid meanwhile is no longer open in the view, though whoever follows
    // the view may still hold it open: opened first, its closing is heard.
    const QModelIndex index = model_.IndexOf(node);
    view_.expand(index);
    view_.collapse(index);
  }
  for (const Node* node : reopen) view_.expand(model_.IndexOf(node));
  expandedBefore_.clear();
  openedByFilter_.clear();
  if (current.isValid()) view_.scrollTo(current);
}

}  // namespace linkstow::gui
