// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tree handlers need of a tree's window: the start of a drag. The Qt view implements
// it; tests fake it. Where the pointer is, which node is under it, which is pressed and which
// is selected, and scrolling and marking the drop target during a drag, are the view's own.

#include "trees/tree.h"

namespace linkstow {

class TreeViewPort {
 public:
  virtual ~TreeViewPort() = default;

  // Starts dragging `node` with a picture of its icon and text under the pointer. The view may
  // run the whole drag, drop handlers included, before it returns; the node may be gone then.
  virtual void BeginDrag(Node& node) = 0;
};

}  // namespace linkstow
