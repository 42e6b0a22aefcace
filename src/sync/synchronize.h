#pragma once

#include "platform/ui_seams.h"
#include "trees/workspace.h"

namespace linkstow {

// "Synchronize": warns about handheld links that share a title, then copies every handheld link
// that its paired "Links 01" … "Links 10" folder lacks into it as a shortcut file and a node.
void Synchronize(Workspace& workspace, Seams& seams);

}  // namespace linkstow
