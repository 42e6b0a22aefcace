// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/visible_rows.h"

namespace linkstow {
namespace {

const std::vector<Node*> kNoChildren;

}  // namespace

void VisibleRows::ShowAll() {
  all_ = true;
  slots_.clear();
  for (std::size_t i = 0; i < usedLists_; ++i) lists_[i].clear();
  usedLists_ = 0;
}

std::int32_t VisibleRows::NewList() {
  if (usedLists_ == lists_.size()) lists_.emplace_back();
  lists_[usedLists_].clear();
  return static_cast<std::int32_t>(usedLists_++);
}

void VisibleRows::ShowMarked(const std::vector<std::uint8_t>& keep, std::vector<const Node*>& opened) {
  ShowAll();
  all_ = false;
  slots_.assign(static_cast<std::size_t>(tree_.Count()) + 1, Slot{});
  opened.clear();
  const auto marked = [&](const Node& node) {
    const auto at = static_cast<std::size_t>(node.Index());
    return at < keep.size() && keep[at] != 0;
  };
  std::vector<const Node*> folders;
  for (const Node* root : tree_.Roots()) {
    Slot& slot = slots_[static_cast<std::size_t>(root->Index())];
    slot.row = root->Row();
    if (root->IsFolder()) {
      slot.list = NewList();
      folders.push_back(root);
    }
  }
  while (!folders.empty()) {
    const Node* folder = folders.back();
    folders.pop_back();
    if (marked(*folder)) opened.push_back(folder);
    const std::int32_t list = slots_[static_cast<std::size_t>(folder->Index())].list;
    for (Node* child : folder->ChildNodes()) {
      if (!marked(*child)) continue;
      Slot& slot = slots_[static_cast<std::size_t>(child->Index())];
      std::vector<Node*>& shown = lists_[static_cast<std::size_t>(list)];
      slot.row = static_cast<std::int32_t>(shown.size());
      shown.push_back(child);
      if (child->IsFolder()) {
        slot.list = NewList();
        folders.push_back(child);
      }
    }
  }
}

const VisibleRows::Slot* VisibleRows::SlotOf(const Node& node) const {
  const auto at = static_cast<std::size_t>(node.Index());
  return at < slots_.size() ? &slots_[at] : nullptr;
}

int VisibleRows::RowOf(const Node& node) const {
  if (all_ || node.Parent() == nullptr) return node.Row();
  const Slot* slot = SlotOf(node);
  return slot != nullptr ? slot->row : -1;
}

const std::vector<Node*>& VisibleRows::ChildrenOf(const Node* folder) const {
  if (folder == nullptr) return tree_.Roots();
  if (all_) return folder->ChildNodes();
  const Slot* slot = SlotOf(*folder);
  if (slot == nullptr || slot->row < 0 || slot->list < 0) return kNoChildren;
  return lists_[static_cast<std::size_t>(slot->list)];
}

int VisibleRows::RowForNewChild(const Node* parent, int row) const {
  if (all_ || parent == nullptr) return row;
  const Slot* slot = SlotOf(*parent);
  if (slot == nullptr || slot->row < 0) return -1;
  return slot->list < 0 ? 0 : static_cast<int>(lists_[static_cast<std::size_t>(slot->list)].size());
}

void VisibleRows::Added(const Node& node) {
  if (all_) return;
  const auto at = static_cast<std::size_t>(node.Index());
  if (slots_.size() <= at) slots_.resize(at + 1);
  Slot& slot = slots_[at];
  slot = Slot{};
  Node* parent = node.Parent();
  if (parent == nullptr) {
    slot.row = node.Row();
  } else {
    Slot& folder = slots_[static_cast<std::size_t>(parent->Index())];
    if (folder.row < 0) return;
    if (folder.list < 0) folder.list = NewList();
    std::vector<Node*>& shown = lists_[static_cast<std::size_t>(folder.list)];
    slot.row = static_cast<std::int32_t>(shown.size());
    shown.push_back(const_cast<Node*>(&node));
  }
  if (node.IsFolder()) slot.list = NewList();
}

void VisibleRows::AboutToRemove(const Node& node, const RemovedIndexes& removed) {
  removing_ = &removed;
  removedFrom_ = nullptr;
  removedRow_ = -1;
  if (all_ || node.Parent() == nullptr) return;
  const Slot* slot = SlotOf(node);
  if (slot == nullptr || slot->row < 0) return;
  removedFrom_ = node.Parent();
  removedRow_ = slot->row;
}

void VisibleRows::Removed() {
  const RemovedIndexes* removed = removing_;
  removing_ = nullptr;
  if (all_ || removed == nullptr) return;
  removed->EraseFrom(slots_);
  if (removedFrom_ == nullptr) return;
  // The folder survives the removal; its later shown children move up one row.
  const Slot& folder = slots_[static_cast<std::size_t>(removedFrom_->Index())];
  std::vector<Node*>& shown = lists_[static_cast<std::size_t>(folder.list)];
  shown.erase(shown.begin() + removedRow_);
  for (std::size_t row = static_cast<std::size_t>(removedRow_); row < shown.size(); ++row)
    slots_[static_cast<std::size_t>(shown[row]->Index())].row = static_cast<std::int32_t>(row);
  removedFrom_ = nullptr;
}

void VisibleRows::Cleared() {
  removing_ = nullptr;
  removedFrom_ = nullptr;
  ShowAll();
}

}  // namespace linkstow
