// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a tree shows while a filter is typed: only the links whose title or address holds the
// text (letter case, accents and width not counting), with the folders on their way to them, so
// each one's path still shows. The filter keeps every link's folded texts in one block, in the
// tree's order, so a keystroke is one pass over that block; a keystroke that only adds to the
// text looks again at the links found last time and no others. Whoever observes the tree tells
// the filter of each change (Added, AboutToRemove and Removed, Changed, Cleared), and its folded
// texts and rows stay in step without being compared again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trees/removed_indexes.h"
#include "trees/tree.h"
#include "trees/visible_rows.h"

namespace linkstow {

class LinkFilter {
 public:
  explicit LinkFilter(const Tree& tree) : tree_(tree), rows_(tree) {}

  // Finds the links `typed` names, without changing the rows yet; false when nothing (or only
  // blanks) is typed, which finds no link.
  bool Match(std::string_view typed);
  [[nodiscard]] std::size_t Matches() const { return matches_.size(); }
  // Whether the rows ShowMatches would make show `node`.
  [[nodiscard]] bool Keeps(const Node& node) const;

  // Whether the last Match found just what the rows show already, so ShowMatches has nothing
  // to do: as a word is typed on, a key often finds the same links as the one before.
  [[nodiscard]] bool MatchesShown() const { return matchesShown_; }
  // The rows become those of the last Match: the roots, the links found and their folders.
  void ShowMatches();
  // Every node shows again.
  void ShowAll();
  [[nodiscard]] const VisibleRows& Rows() const { return rows_; }
  // The folders that hold a match in the rows shown: a view opens them.
  [[nodiscard]] const std::vector<const Node*>& Opened() const { return opened_; }

  // Folds the links not folded yet, so that the first keystroke costs no more than the others.
  void Prepare();

  // The tree's changes, told around the tree's own.
  [[nodiscard]] int RowForNewChild(const Node* parent, int row) const {
    return rows_.RowForNewChild(parent, row);
  }
  void Added(const Node& node);
  void AboutToRemove(const Node& node);
  void Removed();
  void Changed(const Node& node);
  void Cleared();

 private:
  [[nodiscard]] std::string_view FoldedText(std::size_t index) const {
    return std::string_view(folded_).substr(begin_[index], begin_[index + 1] - begin_[index]);
  }
  void FindEverywhere(const std::string& needle);
  void FindAmongLastFound(const std::string& needle);

  const Tree& tree_;
  VisibleRows rows_;
  // Each link's title and address folded (AppendFoldedLink), one after another by Index; a
  // folder's text is empty. Link i's text runs from begin_[i] to begin_[i + 1]; the links up to
  // begin_.size() - 2 are folded.
  std::string folded_;
  std::vector<std::uint32_t> begin_{0, 0};
  std::vector<int> stale_;  // folded links changed since, by Index
  // The Index of each folded node's folder (0: a root), so that the way up from a match is
  // found without reading the nodes on it.
  std::vector<int> parents_{0};
  RemovedIndexes removing_;

  std::string lastNeedle_;
  bool narrowable_ = false;         // matches_ hold every link lastNeedle_ finds in the tree as it is
  std::vector<int> matches_;        // by Index, ascending
  std::vector<std::uint8_t> keep_;  // by Index: a match, or a folder on the way to one (VisibleRows)
  std::vector<const Node*> opened_;
  // What the rows were made from, while the tree has not changed since.
  std::vector<int> shownMatches_;
  bool shownCurrent_ = false;
  bool matchesShown_ = false;
};

}  // namespace linkstow
