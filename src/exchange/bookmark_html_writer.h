// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing the bookmark file browsers import: the Netscape DOCTYPE, a META line declaring UTF-8,
// TITLE and H1 "Bookmarks", then the folders as H3 headings with nested DL lists and the links
// as A elements with HREF and, when known, ADD_DATE; a link's description follows it in a DD.

#include <string>

#include "exchange/bookmark_collection.h"

namespace linkstow::exchange {

// The whole file, in UTF-8. The root's own title is not written (the file's title is always
// "Bookmarks"); its folders and links are. Every text comes back exactly from ReadBookmarkHtml,
// except that bytes that are not UTF-8 are taken as Windows-1252 and a zero character becomes
// U+FFFD. An entry naming a folder that does not come before it, or a link, as its folder is
// written in the root, so no collection can make the walk go round in circles.
std::string WriteBookmarkHtml(const BookmarkCollection& collection);

}  // namespace linkstow::exchange
