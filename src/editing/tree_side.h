// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/session.h"
#include "trees/tree.h"

namespace linkstow {

// Which of the main window's two trees a handler serves, or a drag came from.
enum class TreeSide {
  Computer,  // TreeView1, the Favorites folder
  Handheld,  // TreeView2, the bookmark database
};

inline Tree& TreeOf(Session& session, TreeSide side) {
  return side == TreeSide::Computer ? session.computer : session.handheld;
}

}  // namespace linkstow
