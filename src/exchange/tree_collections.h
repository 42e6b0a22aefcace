// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two trees of the main window as collections, for writing to a bookmark file.

#include "exchange/bookmark_collection.h"
#include "trees/tree.h"

namespace linkstow::exchange {

// The folder `top` of the computer tree and everything below it: its folders as folders, its
// links with their titles and addresses. The root is titled as `top` is.
BookmarkCollection CollectionFromComputerTree(const Node& top);

// The handheld tree: its ten folders in order, named as the tree names them (empty ones too, so
// a file written from this keeps every folder in its place), each with its links, a link's
// ExtraText as its description. Raises an Error when the tree holds no database.
BookmarkCollection CollectionFromHandheldTree(const Tree& handheld);

}  // namespace linkstow::exchange
