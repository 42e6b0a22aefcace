// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/pass_progress.h"
#include "trees/tree.h"

namespace linkstow {

// Adds everything below the folder under the node whose key is `folderPath`: its files as
// links, in name order without regard to case, then its subfolders, each walked at once.
// Hidden and system files are left out. Raises an Error naming the path on any failure.
// `progress` hears, after each folder is listed, how many links the walk has found so far (of a
// total it does not know), and is asked before each next folder whether to stop: a walk stopped
// so leaves the tree as it was and answers false; a whole one answers true.
bool RegisterFolderFiles(Tree& computer, std::string_view folderPath,
                         PassProgress& progress = NoPassProgress());

}  // namespace linkstow
