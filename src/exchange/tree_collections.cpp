// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/tree_collections.h"

#include <string>
#include <vector>

#include "handheld/handheld_tree.h"
#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow::exchange {

BookmarkCollection CollectionFromComputerTree(const Node& top) {
  BookmarkCollection collection(top.Text());
  struct Open {
    const Node* node;
    std::size_t folder;  // its index in the collection
    std::size_t next;    // its next child to take
  };
  // Walked in the tree's order with a stack of our own: no depth of folders can exhaust the
  // machine's stack.
  std::vector<Open> open{{&top, BookmarkCollection::kRoot, 0}};
  while (!open.empty()) {
    Open& folder = open.back();
    const std::vector<Node*>& children = folder.node->ChildNodes();
    if (folder.next == children.size()) {
      open.pop_back();
      continue;
    }
    const Node* child = children[folder.next++];
    if (child->IsFolder()) {
      const std::size_t index = collection.AddFolder(folder.folder, child->Text());
      open.push_back({child, index, 0});
    } else {
      collection.AddLink(folder.folder, child->Text(), child->Address());
    }
  }
  return collection;
}

BookmarkCollection CollectionFromHandheldTree(const Tree& handheld) {
  if (!HoldsHandheldFolders(handheld))
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Exporting", "The handheld tree holds no bookmark database to export."), {}});
  BookmarkCollection collection(handheld.Roots().front()->Text());
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    const Node& folder = HandheldFolder(handheld, n);
    const std::size_t index = collection.AddFolder(BookmarkCollection::kRoot, folder.Text());
    for (const Node* link : folder.ChildNodes()) {
      const Link& fields = link->Fields();
      collection.AddLink(index, link->Text(), fields.address, 0, fields.extraText.value_or(std::string()));
    }
  }
  return collection;
}

}  // namespace linkstow::exchange
