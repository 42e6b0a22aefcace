// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/bookmark_search.h"

#include <cstddef>

#include "platform/search_fold.h"

namespace linkstow::exchange {
namespace {

// The titles of the folders from below the root down to `folder`.
std::vector<std::string> FolderPath(const BookmarkCollection& collection, std::size_t folder) {
  std::vector<std::string> path;
  // Climbs parent by parent, so every chain must end at kRoot or the loop would not stop; a link
  // lying directly in the root gets an empty path.
  for (std::size_t at = folder; at != BookmarkCollection::kRoot; at = collection.At(at).parent) {
    path.push_back(collection.At(at).title);
  }
  // Gathered innermost first, hence reversed: a link in Tech inside News collects Tech, News and
  // returns News, Tech.
  return {path.rbegin(), path.rend()};
}

}  // namespace

std::vector<FoundBookmark> FindBookmarks(const BookmarkCollection& collection, std::string_view typed) {
  const text::SearchNeedle needle(typed);
  std::vector<FoundBookmark> found;
  std::string folded;
  for (const BookmarkEntry& entry : collection.Entries()) {
    if (entry.kind != BookmarkEntry::Kind::Link) continue;
    // The buffer is reused from link to link and is appended to, so it must be emptied first.
    folded.clear();
    text::AppendFoldedLink(folded, entry.title, entry.address);
    if (needle.FoundIn(folded))
      found.push_back({entry.title, entry.address, FolderPath(collection, entry.parent)});
  }
  return found;
}

}  // namespace linkstow::exchange
