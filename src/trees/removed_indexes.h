// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Indexes a removal takes from a tree (the node and all below it), so that whatever keeps
// something per node by its Index can close the gap as the tree does: every later node moves
// down by the number of removed nodes before it, in the same order.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "trees/tree.h"

namespace linkstow {

class RemovedIndexes {
 public:
  RemovedIndexes() = default;
  // Taken before the tree removes `node`, while it and its descendants are still there.
  explicit RemovedIndexes(const Node& node) {
    std::vector<const Node*> pending{&node};
    while (!pending.empty()) {
      const Node* current = pending.back();
      pending.pop_back();
      sorted_.push_back(current->Index());
      pending.insert(pending.end(), current->ChildNodes().begin(), current->ChildNodes().end());
    }
    std::sort(sorted_.begin(), sorted_.end());
  }

  [[nodiscard]] bool Empty() const { return sorted_.empty(); }
  [[nodiscard]] int First() const { return sorted_.front(); }
  [[nodiscard]] bool Contains(int index) const {
    return std::binary_search(sorted_.begin(), sorted_.end(), index);
  }

  // Drops the removed entries of a vector kept by Index (entry 0 unused); entries past its end
  // were never kept and need nothing.
  template <typename T>
  void EraseFrom(std::vector<T>& byIndex) const {
    if (sorted_.empty() || static_cast<std::size_t>(sorted_.front()) >= byIndex.size()) return;
    std::size_t to = static_cast<std::size_t>(sorted_.front());
    auto removed = sorted_.begin();
    for (std::size_t from = to; from < byIndex.size(); ++from) {
      if (removed != sorted_.end() && static_cast<std::size_t>(*removed) == from) {
        ++removed;
        continue;
      }
      byIndex[to++] = std::move(byIndex[from]);
    }
    byIndex.resize(to);
  }

  // Where a node that stays moves: its Index after the removal.
  [[nodiscard]] int Renumbered(int index) const {
    return index -
           static_cast<int>(std::lower_bound(sorted_.begin(), sorted_.end(), index) - sorted_.begin());
  }

 private:
  std::vector<int> sorted_;
};

}  // namespace linkstow
