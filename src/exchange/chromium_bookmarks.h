// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Bookmarks file that Chromium, Chrome, Edge and their kin keep in each profile folder
// (~/.config/chromium/Default/Bookmarks and the like): JSON whose "roots" (the bookmark bar,
// other bookmarks, mobile bookmarks) hold nested "children".

#include <string>
#include <string_view>

#include "exchange/browser_store.h"

namespace linkstow::exchange {

// Each root becomes a folder of the collection, titled as the file names it; the collection's
// root is titled `sourceName`. Entries the file holds but the collection takes no part of
// (unsafe addresses, entries of an unknown kind) are listed as skipped. Raises an Error naming
// `fileName` when the bytes are no Bookmarks file at all.
BrowserStoreRead ParseChromiumBookmarks(std::string_view json, std::string_view fileName,
                                        std::string sourceName = "Chromium");

// Reads the file; an Error names it when it cannot be read.
BrowserStoreRead ReadChromiumBookmarks(const std::string& bookmarksFile, std::string sourceName = "Chromium");

}  // namespace linkstow::exchange
