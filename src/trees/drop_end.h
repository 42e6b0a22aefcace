#pragma once

#include "trees/tree.h"
#include "trees/workspace.h"

namespace linkstow {

// However a drop ends, the drag is over: the receiving tree marks no drop target any more, and
// no pressed node is kept.
class DropEnd {
 public:
  DropEnd(Workspace& workspace, Tree& receiver) : workspace_(workspace), receiver_(receiver) {}
  DropEnd(const DropEnd&) = delete;
  DropEnd& operator=(const DropEnd&) = delete;
  ~DropEnd() {
    receiver_.SetDropHighlight(nullptr);
    workspace_.dragNode = nullptr;
  }

 private:
  Workspace& workspace_;
  Tree& receiver_;
};

}  // namespace linkstow
