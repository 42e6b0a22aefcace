// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/bookmark_collection.h"

namespace linkstow::exchange {

struct FoundBookmark {
  std::string title;
  std::string address;
  std::vector<std::string> folders;  // from the collection's root down to the link's own folder
  friend bool operator==(const FoundBookmark&, const FoundBookmark&) = default;
};

// The links whose title or address holds `typed`, letter case, accents and width not counting,
// in the collection's order. Nothing typed finds every link.
std::vector<FoundBookmark> FindBookmarks(const BookmarkCollection& collection, std::string_view typed);

}  // namespace linkstow::exchange
