// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A collection put into one folder of the handheld tree. The database is not touched: the links
// become nodes of the tree, which "Update Bookmarks" writes as it writes every other change.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "exchange/bookmark_collection.h"
#include "platform/code_page.h"
#include "platform/pass_progress.h"
#include "trees/tree.h"

namespace linkstow::exchange {

struct HandheldImport {
  std::string folderName;  // the folder's name once the import is done
  std::size_t imported = 0;
  std::vector<PlacedBookmark> placed;    // the links added, each with the folder's name when done
  std::vector<SkippedBookmark> skipped;  // links that do not fit or that the database cannot hold
  std::vector<std::string> notes;        // what else the handheld could not keep, in sentences
  bool cancelled = false;
};

// The texts are checked in `codePage`, the handheld's character set.
// Adds the collection's links, in order and from all its folders (a handheld folder holds no
// folders), to handheld folder `folder` (1 … 10) until it holds kMaxLinksPerFolder. A link
// that the database cannot hold (as CollectHandheldTree would refuse it), that has no address or
// one not to be carried, and every link past the tenth, is left out and listed. Given
// `folderName`, the folder is renamed to it, cut to what the database keeps (KeptFolderName),
// with a note when it is cut or cannot be stored at all (the folder then keeps its name).
// Nothing changes in the tree until every link has been looked at: `progress` hears after each
// link, and when it asks to stop the tree is as it was. Raises an Error when the tree holds no database or
// there is no such folder.
HandheldImport ImportIntoHandheldFolder(Tree& handheld, int folder, const BookmarkCollection& collection,
                                        text::CodePage codePage,
                                        const std::optional<std::string>& folderName = std::nullopt,
                                        PassProgress& progress = NoPassProgress());

// What ImportIntoHandheldFolder would do, through the same checks, changing nothing.
HandheldImport PlanHandheldImport(const Tree& handheld, int folder, const BookmarkCollection& collection,
                                  text::CodePage codePage,
                                  const std::optional<std::string>& folderName = std::nullopt);

}  // namespace linkstow::exchange
