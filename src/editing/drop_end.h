// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/session.h"
#include "trees/tree.h"

namespace linkstow {

// However a drop ends, the drag is over: no pressed node is kept. (The view marks the drop
// target, and forgets it as the drag ends.)
class DropEnd {
 public:
  explicit DropEnd(Session& session) : session_(session) {}
  DropEnd(const DropEnd&) = delete;
  DropEnd& operator=(const DropEnd&) = delete;
  ~DropEnd() { session_.Press(nullptr); }

 private:
  Session& session_;
};

}  // namespace linkstow
