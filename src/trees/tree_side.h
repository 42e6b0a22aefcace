#pragma once

#include "trees/tree.h"
#include "trees/workspace.h"

namespace linkstow {

// Which of the main window's two trees a handler serves, or a drag came from.
enum class TreeSide {
  Computer,  // TreeView1, the Favorites folder
  Handheld,  // TreeView2, the bookmark database
};

inline Tree& TreeOf(Workspace& workspace, TreeSide side) {
  return side == TreeSide::Computer ? workspace.computer : workspace.handheld;
}

}  // namespace linkstow
