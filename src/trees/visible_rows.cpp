// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/visible_rows.h"

#include <algorithm>

namespace linkstow {
namespace {

const std::vector<Node*> kNoChildren;

}  // namespace

void VisibleRows::ShowAll() {
  all_ = true;
  lastAsked_ = {};
  rows_.clear();
  folders_.Clear();
  for (std::size_t i = 0; i < usedLists_; ++i) lists_[i].clear();
  usedLists_ = 0;
}

void VisibleRows::AddList(const Node& folder) {
  lastAsked_ = {};
  if (usedLists_ == lists_.size()) lists_.emplace_back();
  lists_[usedLists_].clear();
  folders_.Insert({&folder, static_cast<std::int32_t>(usedLists_++)});
}

const std::vector<Node*>* VisibleRows::ListOf(const Node* folder) const {
  // A view lays out a folder's rows one after another, asking for the folder at each.
  if (folder != lastAsked_.node || folder == nullptr) {
    const ShownFolder* shown = folders_.Find({folder});
    lastAsked_ = shown != nullptr ? *shown : ShownFolder{folder, -1};
  }
  return lastAsked_.list >= 0 ? &lists_[static_cast<std::size_t>(lastAsked_.list)] : nullptr;
}

void VisibleRows::ShowMarked(const std::vector<std::uint8_t>& keep, const std::vector<int>& parents,
                             std::vector<const Node*>& opened) {
  ShowAll();
  all_ = false;
  const auto count = static_cast<std::size_t>(tree_.Count());
  rows_.assign(count + 1, -1);
  listByIndex_.assign(count + 1, -1);
  opened.clear();
  const auto placeList = [&](const Node& folder, std::size_t index) {
    AddList(folder);
    listByIndex_[index] = static_cast<std::int32_t>(usedLists_ - 1);
  };
  for (const Node* root : tree_.Roots()) {
    const auto at = static_cast<std::size_t>(root->Index());
    rows_[at] = root->Row();
    if (!root->IsFolder()) continue;
    placeList(*root, at);
    if (at < keep.size() && keep[at] != 0) opened.push_back(root);
  }
  // In Index order, which is each folder's order of its children (a child is only ever added
  // last) and the order of the marks in memory: the nodes themselves are never read.
  const std::size_t marked = std::min({keep.size(), parents.size(), count + 1});
  for (std::size_t at = 1; at < marked; ++at) {
    const std::uint8_t kept = keep[at];
    const auto parent = static_cast<std::size_t>(parents[at]);
    if (kept == 0 || parent == 0) continue;  // hidden, or a root, placed above
    const std::int32_t list = listByIndex_[parent];
    if (list < 0) continue;  // below a hidden folder, which a mark never is
    Node* node = &tree_.At(static_cast<int>(at));
    std::vector<Node*>& shown = lists_[static_cast<std::size_t>(list)];
    rows_[at] = static_cast<std::int32_t>(shown.size());
    shown.push_back(node);
    if (kept == kFolder) {
      placeList(*node, at);
      opened.push_back(node);
    }
  }
}

int VisibleRows::RowOf(const Node& node) const {
  if (all_ || node.Parent() == nullptr) return node.Row();
  const auto at = static_cast<std::size_t>(node.Index());
  return at < rows_.size() ? rows_[at] : -1;
}

const std::vector<Node*>& VisibleRows::ChildrenOf(const Node* folder) const {
  if (folder == nullptr) return tree_.Roots();
  if (all_) return folder->ChildNodes();
  const std::vector<Node*>* shown = ListOf(folder);
  return shown != nullptr ? *shown : kNoChildren;
}

int VisibleRows::RowForNewChild(const Node* parent, int row) const {
  if (all_ || parent == nullptr) return row;
  const std::vector<Node*>* shown = ListOf(parent);
  return shown != nullptr ? static_cast<int>(shown->size()) : -1;
}

void VisibleRows::Added(const Node& node) {
  if (all_) return;
  const auto at = static_cast<std::size_t>(node.Index());
  if (rows_.size() <= at) rows_.resize(at + 1, -1);
  rows_[at] = -1;
  if (node.Parent() == nullptr) {
    rows_[at] = node.Row();
  } else {
    const ShownFolder* folder = folders_.Find({node.Parent()});
    if (folder == nullptr) return;  // below a hidden node
    std::vector<Node*>& shown = lists_[static_cast<std::size_t>(folder->list)];
    rows_[at] = static_cast<std::int32_t>(shown.size());
    shown.push_back(const_cast<Node*>(&node));
  }
  if (node.IsFolder()) AddList(node);
}

void VisibleRows::AboutToRemove(const Node& node, const RemovedIndexes& removed) {
  removing_ = &removed;
  removedFrom_ = nullptr;
  removedRow_ = -1;
  removedFolders_.clear();
  if (all_) return;
  // The shown folders that go, which nothing may find by their address once it is free again.
  std::vector<const Node*> pending{&node};
  while (!pending.empty()) {
    const Node* at = pending.back();
    pending.pop_back();
    if (!at->IsFolder() || folders_.Find({at}) == nullptr) continue;
    removedFolders_.push_back(at);
    pending.insert(pending.end(), at->ChildNodes().begin(), at->ChildNodes().end());
  }
  if (node.Parent() == nullptr || RowOf(node) < 0) return;
  removedFrom_ = node.Parent();
  removedRow_ = RowOf(node);
}

void VisibleRows::Removed() {
  const RemovedIndexes* removed = removing_;
  removing_ = nullptr;
  if (all_ || removed == nullptr) return;
  removed->EraseFrom(rows_);
  lastAsked_ = {};  // a removed folder's address may come back as another node's
  for (const Node* folder : removedFolders_) {
    const ShownFolder* shown = folders_.Find({folder});
    if (shown != nullptr) lists_[static_cast<std::size_t>(shown->list)].clear();
    folders_.Erase({folder});
  }
  removedFolders_.clear();
  if (removedFrom_ == nullptr) return;
  // The folder survives the removal; its later shown children move up one row.
  std::vector<Node*>& shown = lists_[static_cast<std::size_t>(folders_.Find({removedFrom_})->list)];
  shown.erase(shown.begin() + removedRow_);
  for (std::size_t row = static_cast<std::size_t>(removedRow_); row < shown.size(); ++row)
    rows_[static_cast<std::size_t>(shown[row]->Index())] = static_cast<std::int32_t>(row);
  removedFrom_ = nullptr;
}

void VisibleRows::Cleared() {
  removing_ = nullptr;
  removedFrom_ = nullptr;
  removedFolders_.clear();
  ShowAll();
}

}  // namespace linkstow
