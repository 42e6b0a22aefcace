// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "editing/session.h"
#include "editing/tree_side.h"
#include "platform/ui_seams.h"

namespace linkstow {

inline constexpr const char* kFolderFullMessage =
    "Try another folder. The maximum links for this folder has been reached.";

// A link released on `target` of the handheld tree (TreeView2; null: empty space), in memory only:
// the node `dragged` names in the tree on `source`, which the drag carries. The receiving folder
// is the target, or the folder of a link as target. From the computer tree the link
// is copied (key: target key, "\", title, minutes and seconds "nnss"); from the handheld tree it
// is moved (key: target key, "\", title) and becomes the folder's last link. A taken key gets
// "#2", "#3", … added. A full folder (ten links) and the root refuse with kFolderFullMessage. A
// handheld link released on itself changes nothing and shows nothing, in a full folder too. Each
// drop returns the new node, which becomes the selected one, or null when it made none.
Node* HandheldTreeDragDrop(Session& session, Seams& seams, Node* target, TreeSide source,
                           const NodeRef& dragged);

// The same drop with its target and link named: `target` (a node of the handheld tree, or null)
// takes `link` (a node of the tree on `source`, or null). A paste is this drop without the drag.
Node* DropOnHandheldTree(Session& session, Seams& seams, Node* target, Node* link, TreeSide source);

// An address dropped from outside the program onto `target`: a new link titled `title`, by the
// rules of a link dragged from the computer tree.
Node* DropAddressOnHandheldTree(Session& session, Seams& seams, Node* target, const std::string& title,
                                const Link& link);

}  // namespace linkstow
