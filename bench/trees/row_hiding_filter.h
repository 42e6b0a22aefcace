// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filter as it was before the rows moved into the item model, kept so that the benchmarks
// measure the two side by side in one run: each link's texts folded into a string of its own and
// compared with the link's texts on every keystroke, and the outcome given as the highest nodes
// to hide and the folders to open, for a view to hide row by row.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/search_fold.h"
#include "trees/tree.h"

namespace linkstow::bench {

struct RowsToHide {
  std::vector<const Node*> hidden;  // the highest nodes without a match below them; never a root
  std::vector<const Node*> opened;  // the folders that hold a match, roots included
  std::size_t matches = 0;
};

class RowHidingFilter {
 public:
  RowsToHide Apply(const Tree& tree, std::string_view typed) {
    RowsToHide outcome;
    const text::SearchNeedle needle(typed);
    if (needle.Empty()) return outcome;
    std::vector<std::uint8_t> holdsMatch(static_cast<std::size_t>(tree.Count()) + 1, 0);
    struct Open {
      const Node* node;
      std::size_t next;
    };
    std::vector<Open> open;
    for (const Node* root : tree.Roots()) {
      open.push_back({root, 0});
      while (!open.empty()) {
        Open& at = open.back();
        const std::vector<Node*>& children = at.node->ChildNodes();
        if (at.next < children.size()) {
          const Node* child = children[at.next++];
          if (child->IsFolder()) {
            open.push_back({child, 0});
          } else if (needle.FoundIn(FoldedText(*child))) {
            holdsMatch[static_cast<std::size_t>(child->Index())] = 1;
            holdsMatch[static_cast<std::size_t>(at.node->Index())] = 1;
            ++outcome.matches;
          }
          continue;
        }
        const Node* done = at.node;
        open.pop_back();
        if (holdsMatch[static_cast<std::size_t>(done->Index())] != 0 && !open.empty())
          holdsMatch[static_cast<std::size_t>(open.back().node->Index())] = 1;
      }
    }
    std::vector<const Node*> folders(tree.Roots().begin(), tree.Roots().end());
    while (!folders.empty()) {
      const Node* folder = folders.back();
      folders.pop_back();
      const bool holds = holdsMatch[static_cast<std::size_t>(folder->Index())] != 0;
      if (folder->Parent() != nullptr && !holds) continue;
      if (holds) outcome.opened.push_back(folder);
      for (const Node* child : folder->ChildNodes()) {
        if (holdsMatch[static_cast<std::size_t>(child->Index())] == 0) {
          outcome.hidden.push_back(child);
        } else if (child->IsFolder()) {
          folders.push_back(child);
        }
      }
    }
    return outcome;
  }

  void Forget() { folded_ = {}; }

 private:
  struct Folded {
    std::string title;
    std::string address;
    std::string text;
  };
  const std::string& FoldedText(const Node& link) {
    const auto at = static_cast<std::size_t>(link.Index());
    if (at >= folded_.size()) folded_.resize(at + 1);
    Folded& entry = folded_[at];
    if (entry.text.empty() || entry.title != link.Text() || entry.address != link.Address()) {
      entry.title = link.Text();
      entry.address = link.Address();
      entry.text.clear();
      text::AppendFoldedLink(entry.text, entry.title, entry.address);
    }
    return entry.text;
  }
  std::vector<Folded> folded_;
};

}  // namespace linkstow::bench
