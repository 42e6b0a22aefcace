// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the user does in either tree with mouse and keyboard: open a link, delete it, show it,
// start dragging it, drop a link on a node, and rename a handheld folder. One set serves both
// trees; the view of each tree owns one and turns its mouse and key events into these requests,
// each naming the node it acts on (the view knows which button, key and row it was, which node
// is pressed and where a drag is; the handlers know what the request does to the bookmarks).

#include <string>

#include "editing/session.h"
#include "editing/tree_side.h"
#include "editing/tree_view_port.h"
#include "handheld/handheld_tree.h"
#include "platform/ui_seams.h"

namespace linkstow {

class BrowseHandlers {
 public:
  BrowseHandlers(Session& session, Seams& seams, TreeSide side, TreeViewPort& view)
      : session_(session), seams_(seams), side_(side), view_(view) {}

  // Opens a link's address (a double-click on the selected node); a folder opens nothing.
  void Open(const Node& node);
  // Removes the link `node` after asking (the Delete key on the selected node); folders stay.
  // Returns the node that takes its place in the selection (a handheld link's neighbour), or
  // null when none does: nothing was removed, or a computer link went and leaves none selected.
  Node* Delete(Node& node);
  // Whether Delete would offer to remove `node`: links only, in either tree.
  [[nodiscard]] static bool Deletes(const Node& node);
  // Shows a node's title and address (the right button shows the selected node).
  void Show(const Node& node);
  // A drag from `node` (the first move with the left button alone after a press on it, which
  // the view has selected): a link is dragged, a folder is not.
  void StartDrag(Node& node);
  // Before an in-place rename of `node` takes effect (handheld tree only): cuts a folder's new
  // name to 16 characters. The view applies `newString` unless `cancel` has been set.
  void AfterLabelEdit(const Node& node, bool& cancel, std::string& newString);
  // The link `dragged` names in the tree on `source`, released on `target` (a node of this tree,
  // or null over empty space): copied or moved there by the drop rules of this tree. Returns the
  // new node, which becomes the selected one, or null when the drop made none.
  Node* Drop(Node* target, TreeSide source, const NodeRef& dragged);
  // An address another program dropped on `target`: a new link, titled `title`, in the folder
  // there, by the rules of a link from the other tree. Returns the new node, as Drop does.
  Node* AddressDrop(Node* target, const std::string& title, const std::string& address);

 private:
  [[nodiscard]] Tree& OwnTree() const { return TreeOf(session_, side_); }
  void DeleteComputerLink(Node& node);

  Session& session_;
  Seams& seams_;
  TreeSide side_;
  TreeViewPort& view_;
};

}  // namespace linkstow
