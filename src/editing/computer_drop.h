// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "editing/session.h"
#include "editing/tree_side.h"
#include "platform/ui_seams.h"

namespace linkstow {

// A link released on `target` of the computer tree (TreeView1; null: empty space): the link dragged
// from `source` (the node `dragged` names in that tree, which the drag carries) becomes a shortcut
// file in that Favorites folder and a new node under it; the dragged link stays where it was. Links, the
// "Bookmarks" container and a missing target take nothing. A folder that already holds a link of that name,
// an address that would change the shortcut file's lines, or a file that cannot be written, is reported and
// changes nothing. Each drop returns the new node, which becomes the selected one, or null when it
// made none.
Node* ComputerTreeDragDrop(Session& session, Seams& seams, Node* target, TreeSide source,
                           const NodeRef& dragged);

// The same drop with its target and link named: `target` (a node of the computer tree, or null)
// takes `link` (a node of either tree, or null). A paste is this drop without the drag.
Node* DropOnComputerTree(Session& session, Seams& seams, Node* target, const Node* link);

// An address dropped from outside the program (a browser's link, a file manager's) onto `target`:
// a new link titled `title`, by the rules of a link dragged from the other tree.
Node* DropAddressOnComputerTree(Session& session, Seams& seams, Node* target, const std::string& title,
                                const Link& link);

}  // namespace linkstow
