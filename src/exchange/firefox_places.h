// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Firefox's bookmarks: the moz_bookmarks and moz_places tables of places.sqlite in a profile
// folder. Read with SQLite, which the Windows build does not have: there this header's reader
// is not built (FirefoxBookmarksReadable() tells).

#include <string>

#include "exchange/browser_store.h"

namespace linkstow::exchange {

// Whether this build reads Firefox's bookmarks.
constexpr bool FirefoxBookmarksReadable() {
#ifdef LINKSTOW_FIREFOX_BOOKMARKS
  return true;
#else
  return false;
#endif
}

#ifdef LINKSTOW_FIREFOX_BOOKMARKS
// The bookmarks of the profile folder's places.sqlite (or of that file, named itself). A running Firefox
// holds the file, and keeps its latest changes in places.sqlite-wal beside it: both are copied into a private
// temporary folder and read there, so Firefox is neither waited for nor disturbed and the
// latest bookmarks are seen. The toolbar, the menu, other and mobile bookmarks become folders
// of the collection (whose root is titled `sourceName`); the tags are no bookmarks of their
// own and are left out. Separators, queries, unsafe addresses and bookmarks whose folder is
// missing are listed as skipped. Raises an Error naming the file when it is missing, cannot be
// read or holds no Firefox bookmarks.
BrowserStoreRead ReadFirefoxBookmarks(const std::string& profileFolder, std::string sourceName = "Firefox");
#endif

}  // namespace linkstow::exchange
