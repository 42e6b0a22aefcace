// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A collection written as an outline, one entry a line, indented by its depth: folders as
// "[title]", links as "title <address>" (and " @seconds" when the date is known), so a test
// states a whole tree read from a browser's store in a few readable lines.

#include <string>
#include <vector>

#include "exchange/bookmark_collection.h"

namespace linkstow::test_support {

inline std::string CollectionOutline(const exchange::BookmarkCollection& collection, bool withDates = false) {
  using exchange::BookmarkEntry;
  const auto& entries = collection.Entries();
  std::vector<std::size_t> depth(entries.size(), 0);
  std::string out;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const BookmarkEntry& entry = entries[i];
    depth[i] = depth[entry.parent] + 1;
    out += std::string(2 * (depth[i] - 1), ' ');
    if (entry.kind == BookmarkEntry::Kind::Folder) {
      out += "[" + entry.title + "]";
    } else {
      out += entry.title + " <" + entry.address + ">";
    }
    if (withDates && entry.added != 0) out += " @" + std::to_string(entry.added);
    out += "\n";
  }
  return out;
}

// The same as lines a test can compare and a failure shows plainly: "F title" for a folder and
// "L title | address | added | description" for a link, indented two spaces a level.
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
