// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/link_filter.h"

#include <cstdint>

#include "platform/search_fold.h"

namespace linkstow {

const std::string& LinkFilter::FoldedText(const Node& link) {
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

FilterOutcome LinkFilter::Apply(const Tree& tree, std::string_view typed) {
  FilterOutcome outcome;
  const text::SearchNeedle needle(typed);
  if (needle.Empty()) return outcome;

  // Whether each node (by its 1-based Index) is or holds a match, found after its children with
  // a stack of our own: no depth of folders can exhaust the machine's.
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

  // Then from the top: below a node that holds a match, every child without one goes.
  std::vector<const Node*> folders(tree.Roots().begin(), tree.Roots().end());
  while (!folders.empty()) {
    const Node* folder = folders.back();
    folders.pop_back();
    if (folder->Parent() != nullptr && holdsMatch[static_cast<std::size_t>(folder->Index())] == 0) continue;
    if (holdsMatch[static_cast<std::size_t>(folder->Index())] != 0) outcome.opened.push_back(folder);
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

}  // namespace linkstow
