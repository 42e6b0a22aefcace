// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tree handlers need of a tree's window: where the nodes are on the screen and the
// start of a drag. The Qt view implements it; tests fake it. Coordinates are in twips
// (1/1440 inch), measured from the top-left corner of the area the tree draws its rows in
// (inside the control's frame), since that is where the pointer is when the view reports an
// event. Scrolling and marking the drop target during a drag are the view's own.

#include "trees/tree.h"

namespace linkstow {

class TreeViewPort {
 public:
  virtual ~TreeViewPort() = default;

  // The node drawn at that point, or null over empty space.
  virtual Node* HitTest(float x, float y) = 0;
  // Starts dragging `node` with a picture of its icon and text under the pointer. The view may
  // run the whole drag, drop handlers included, before it returns; the node may be gone then.
  virtual void BeginDrag(Node& node) = 0;
};

}  // namespace linkstow
