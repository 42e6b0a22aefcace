// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "trees/tree.h"

namespace linkstow {

// `formed` when no node of the tree holds it, else `formed` with "#2", "#3", … added: the first
// one that is free. A key equal to `ownKey` counts as free, for a node about to give its key up
// (a link moved into a new place).
std::string UniqueKey(const Tree& tree, std::string formed, std::string_view ownKey = {});

}  // namespace linkstow
