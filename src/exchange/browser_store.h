// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the readers of a browser's own bookmark store (Firefox's places.sqlite, the Bookmarks
// file of Chromium, Chrome and Edge) have in common: the collection they read, what they left
// out, and which addresses are never carried.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/bookmark_collection.h"

namespace linkstow::exchange {

struct BrowserStoreRead {
  BookmarkCollection bookmarks;
  std::vector<SkippedBookmark> skipped;  // in the order the store holds them
};

// Why an address is no link a user means to carry, or nullopt when it is one. javascript:
// and data: addresses run or hold code and content rather than lead to a page; place:
// addresses are Firefox's saved searches, which mean nothing outside it. The scheme is found
// as a browser finds it: leading spaces and control characters ignored, tabs and line breaks
// inside dropped, letter case ignored.
std::optional<std::string> ReasonToLeaveOut(std::string_view address);

// Seconds since 1970-01-01 00:00 UTC from the browsers' clocks; 0 (not known) for anything
// before 1970 or beyond any date a bookmark can have.
std::int64_t SecondsFromUnixMicroseconds(std::int64_t microseconds);     // Firefox
std::int64_t SecondsFromWindowsMicroseconds(std::int64_t microseconds);  // Chromium: since 1601

}  // namespace linkstow::exchange
