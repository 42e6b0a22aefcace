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

#include <cstdint>
#include <vector>

#include "trees/removed_indexes.h"
#include "trees/tree.h"

namespace linkstow {

class VisibleRows {
 public:
  explicit VisibleRows(const Tree& tree) : tree_(tree) {}

  // Whether every node shows, each at its own row (no filter).
  [[nodiscard]] bool All() const { return all_; }
  void ShowAll();
  // Shows the roots and the nodes that `keep` marks by their Index (a marked node's folder is
  // marked too, or a root); `opened` receives the marked folders, which hold what the filter
  // found.
  void ShowMarked(const std::vector<std::uint8_t>& keep, std::vector<const Node*>& opened);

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
  struct Slot {
    std::int32_t row = -1;   // among the shown siblings; -1: hidden
    std::int32_t list = -1;  // a shown folder's children in lists_
  };
  [[nodiscard]] const Slot* SlotOf(const Node& node) const;
  std::int32_t NewList();

  const Tree& tree_;
  bool all_ = true;
  std::vector<Slot> slots_;  // by Index; unused while all_
  std::vector<std::vector<Node*>> lists_;
  std::size_t usedLists_ = 0;  // lists_ past this keep their storage for the next filter
  // What a removal in progress takes.
  const RemovedIndexes* removing_ = nullptr;
  Node* removedFrom_ = nullptr;  // its shown folder
  int removedRow_ = -1;          // its shown row there
};

}  // namespace linkstow
