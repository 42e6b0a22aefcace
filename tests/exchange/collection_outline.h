#pragma once

// A collection as lines a test can compare and a failure shows plainly: one per entry, in
// order, indented two spaces a level, "F title" for a folder and "L title | address | added |
// description" for a link.

#include <string>
#include <vector>

#include "exchange/bookmark_collection.h"

namespace linkstow::test_support {

inline std::vector<std::string> Outline(const exchange::BookmarkCollection& collection) {
  const std::vector<exchange::BookmarkEntry>& entries = collection.Entries();
  std::vector<std::size_t> depth(entries.size(), 0);
  std::vector<std::string> lines;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const exchange::BookmarkEntry& entry = entries[i];
    depth[i] = entry.parent < i ? depth[entry.parent] + 1 : 1;
    std::string line(2 * (depth[i] - 1), ' ');
    if (entry.kind == exchange::BookmarkEntry::Kind::Folder) {
      line += "F " + entry.title;
    } else {
      line += "L " + entry.title + " | " + entry.address + " | " + std::to_string(entry.added) + " | " +
              entry.description;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace linkstow::test_support
