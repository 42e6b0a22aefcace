// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/subtree_copy.h"

#include <string>
#include <utility>
#include <vector>

namespace linkstow {

void CopySubtree(const Node& from, Tree& into, std::string_view parentKey) {
  // Its own stack rather than recursion: a Favorites folder may be nested deeper than the
  // machine's stack would allow.
  std::vector<std::pair<const Node*, std::string_view>> pending{{&from, parentKey}};
  while (!pending.empty()) {
    const auto [node, parent] = pending.back();
    pending.pop_back();
    Node& copy = into.AddChild(parent, node->Key(), node->Text(), node->Kind());
    if (!node->IsFolder()) copy.SetFields(node->Fields());
    if (node->Expanded()) copy.SetExpanded(true);
    const std::vector<Node*>& children = node->ChildNodes();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      pending.emplace_back(*child, node->Key());
  }
}

}  // namespace linkstow
