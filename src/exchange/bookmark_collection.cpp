// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/bookmark_collection.h"

#include <algorithm>

namespace linkstow::exchange {

// Builds the tree as one growing vector in which a parent index is the only link between entries.
// The constructor puts the root at index 0, so kRoot is valid from the start. Each add returns an
// index to pass as parent later; nothing is removed or reordered, so it stays good.
BookmarkCollection::BookmarkCollection(std::string title) {
  BookmarkEntry root;
  root.kind = BookmarkEntry::Kind::Folder;
  // A walk up the parents must stop at kRoot, since the root's parent is itself.
  root.parent = kRoot;
  root.title = std::move(title);
  entries_.push_back(std::move(root));
}

std::size_t BookmarkCollection::AddFolder(std::size_t parent, std::string title, std::int64_t added) {
  BookmarkEntry folder;
  folder.kind = BookmarkEntry::Kind::Folder;
  folder.parent = parent;
  folder.title = std::move(title);
  folder.added = added;
  entries_.push_back(std::move(folder));
  // The first entry added gets 1, after the root.
  return entries_.size() - 1;
}

std::size_t BookmarkCollection::AddLink(std::size_t parent, std::string title, std::string address,
                                        std::int64_t added, std::string description) {
  BookmarkEntry link;
  link.kind = BookmarkEntry::Kind::Link;
  link.parent = parent;
  link.title = std::move(title);
  link.address = std::move(address);
  link.added = added;
  link.description = std::move(description);
  entries_.push_back(std::move(link));
  return entries_.size() - 1;
}

std::size_t BookmarkCollection::LinkCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const BookmarkEntry& e) {
    return e.kind == BookmarkEntry::Kind::Link;
  }));
}

}  // namespace linkstow::exchange
