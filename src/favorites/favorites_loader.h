// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "trees/tree.h"

namespace linkstow {

// Adds everything below the folder under the node whose key is `folderPath`: its files as
// links, in name order without regard to case, then its subfolders, each walked at once.
// Hidden and system files are left out. Raises an Error naming the path on any failure.
void RegisterFolderFiles(Tree& computer, std::string_view folderPath);

}  // namespace linkstow
