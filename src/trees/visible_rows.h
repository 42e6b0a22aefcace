// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows a view of a tree shows while a filter narrows it: the roots always, below them only
// the nodes the filter keeps, each shown folder with its shown children in the tree's order and
// each shown node's place among them. An item model answers rowCount, index and parent from it
// in constant time, and a new filter replaces it in one pass over the kept nodes.
//
// It follows the tree's changes as the tree's observer hears them: a node added to a shown
// folder shows at its end (what the user has just dropped or pasted stays in sight until the
// filter is typed again), one added below a hidden node stays hidden, and a removal closes its
// gap.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "trees/flat_hash_table.h"
#include "trees/removed_indexes.h"
#include "trees/tree.h"

namespace linkstow {

// A node found by its address alone, without reading it.
struct NodeAddress {
  const Node* node = nullptr;
  friend bool operator==(NodeAddress, NodeAddress) = default;
};

}  // namespace linkstow

template <>
struct std::hash<linkstow::NodeAddress> {
  std::size_t operator()(linkstow::NodeAddress address) const noexcept {
    // Nodes lie a few hundred bytes apart: the low bits alone would crowd a few slots.
    const auto bits = reinterpret_cast<std::uintptr_t>(address.node) * 0x9E3779B97F4A7C15U;
    return static_cast<std::size_t>(bits ^ (bits >> 32));
  }
};

namespace linkstow {

class VisibleRows {
 public:
  explicit VisibleRows(const Tree& tree) : tree_(tree) {}

  // Whether every node shows, each at its own row (no filter).
  [[nodiscard]] bool All() const { return all_; }
  void ShowAll();
  // Shows the roots and the nodes that `keep` marks by their Index, kLink or kFolder as they
  // are (a marked node's folder is marked too, or a root); `parents` holds each node's folder
  // by Index (0: a root); `opened` receives the marked folders, which hold what the filter
  // found. The marks say what each node is and where it goes, so that no node is read.
  static constexpr std::uint8_t kLink = 1;
  static constexpr std::uint8_t kFolder = 2;
  void ShowMarked(const std::vector<std::uint8_t>& keep, const std::vector<int>& parents,
                  std::vector<const Node*>& opened);

  // The node's place among its shown siblings; -1 when it does not show.
  [[nodiscard]] int RowOf(const Node& node) const;
  // The shown children of `folder` (null: the roots); none for a node that does not show.
  [[nodiscard]] const std::vector<Node*>& ChildrenOf(const Node* folder) const;

  // Before the tree adds a child to `parent` at its own `row`: the row it will show at, or -1.
  [[nodiscard]] int RowForNewChild(const Node* parent, int row) const;
  void Added(const Node& node);
  // Around a removal: before it, with the Indexes it takes; after it, once the tree has
  // renumbered its nodes.
  void AboutToRemove(const Node& node, const RemovedIndexes& removed);
  void Removed();
  void Cleared();

 private:
  // A shown folder and its shown children in lists_. Found by the folder's address: a view asks
  // every row whether it has children, and reading each node to learn its Index would cost a
  // trip to memory per row.
  struct ShownFolder {
    const Node* node = nullptr;
    std::int32_t list = -1;
  };
  struct ShownFolderKey {
    NodeAddress operator()(const ShownFolder& folder) const { return {folder.node}; }
  };
  [[nodiscard]] const std::vector<Node*>* ListOf(const Node* folder) const;
  void AddList(const Node& folder);

  const Tree& tree_;
  bool all_ = true;
  std::vector<std::int32_t> rows_;  // by Index: the row among the shown siblings, -1 when hidden
  FlatHashTable<ShownFolder, ShownFolderKey> folders_;
  std::vector<std::vector<Node*>> lists_;
  std::size_t usedLists_ = 0;              // lists_ past this keep their storage for the next filter
  mutable ShownFolder lastAsked_;          // the folder ListOf found last, or found not shown (list -1)
  std::vector<std::int32_t> listByIndex_;  // while ShowMarked runs: each shown folder's list
  // What a removal in progress takes.
  const RemovedIndexes* removing_ = nullptr;
  Node* removedFrom_ = nullptr;  // its shown folder
  int removedRow_ = -1;          // its shown row there
  std::vector<const Node*> removedFolders_;
};

}  // namespace linkstow
