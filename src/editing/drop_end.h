// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/session.h"
#include "trees/tree.h"

namespace linkstow {

// However a drop ends, the drag is over: the receiving tree marks no drop target any more, and
// no pressed node is kept.
class DropEnd {
 public:
  DropEnd(Session& session, Tree& receiver) : session_(session), receiver_(receiver) {}
  DropEnd(const DropEnd&) = delete;
  DropEnd& operator=(const DropEnd&) = delete;
  ~DropEnd() {
    receiver_.SetDropHighlight(nullptr);
    session_.Press(nullptr);
  }

 private:
  Session& session_;
  Tree& receiver_;
};

}  // namespace linkstow
