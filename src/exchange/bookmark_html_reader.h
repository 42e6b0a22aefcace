// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the bookmark file every browser exports and imports ("<!DOCTYPE
// NETSCAPE-Bookmark-file-1>"), as Firefox, Chrome, Edge, Safari, Opera, Internet Explorer and
// Netscape write it: links as <DT><A HREF=...>title</A>, folders as <DT><H3>name</H3> followed
// by their own <DL>, descriptions in <DD>, in any letter case, with or without quotes and
// closing tags, in UTF-8 or (old files) Windows-1252.

#include <string_view>
#include <vector>

#include "exchange/bookmark_collection.h"

namespace linkstow::exchange {

struct HtmlBookmarks {
  BookmarkCollection collection;         // the root titled as the file's H1 ("Bookmarks" and the like)
  std::vector<SkippedBookmark> skipped;  // links left out: no address, or one not to be carried
};

// The folders and links of a bookmark file, whatever bytes it holds; it never fails. The
// character set is a byte order mark's, else the META tag's, else UTF-8 when the whole file is
// valid UTF-8 and Windows-1252 when it is not. A link with no address or with one that
// WhyAddressIsLeftOut names is left out and listed; separators are passed over.
HtmlBookmarks ReadBookmarkHtml(std::string_view bytes);

}  // namespace linkstow::exchange
