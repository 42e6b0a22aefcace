// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the user does in either tree with mouse and keyboard: open a link, delete it, show it,
// start dragging it, drop a link on a node, and rename a handheld folder. (The view scrolls and
// marks the drop target while a drag passes.) One set serves both trees; the view of each tree owns
// one, feeds it the tree's events and lets it reach the window through the seams.

#include <string>

#include "editing/session.h"
#include "editing/tree_side.h"
#include "editing/tree_view_port.h"
#include "handheld/handheld_tree.h"
#include "platform/ui_seams.h"

namespace linkstow {

// Mouse buttons as the events number them. A move event passes the set of buttons held.
inline constexpr int kButtonLeft = 1;
inline constexpr int kButtonRight = 2;
inline constexpr int kKeyDelete = 46;

class BrowseHandlers {
 public:
  BrowseHandlers(Session& session, Seams& seams, TreeSide side, TreeViewPort& view)
      : session_(session), seams_(seams), side_(side), view_(view) {}

  // Opens the selected link's address; a folder opens nothing.
  void DblClick();
  // The Delete key (Shift and Ctrl make no difference) removes the selected link after asking.
  void KeyDown(int keyCode);
  // The right button shows the selected node; every press remembers the node under it.
  void MouseDown(int button, float x, float y);
  // The first move with the left button alone after a press on a link starts dragging it.
  void MouseMove(int button);
  // Before an in-place rename takes effect (handheld tree only; the view edits the selected
  // node): cuts a folder's new name to 16 characters. The view applies `newString` unless
  // `cancel` has been set.
  void AfterLabelEdit(bool& cancel, std::string& newString);
  // The link `dragged` names in the tree on `source`, released on `target` (a node of this tree,
  // or null over empty space): copied or moved there by the drop rules of this tree.
  void Drop(Node* target, TreeSide source, const NodeRef& dragged);
  // An address another program dropped on `target`: a new link, titled `title`, in the folder
  // there, by the rules of a link from the other tree.
  void AddressDrop(Node* target, const std::string& title, const std::string& address);

 private:
  [[nodiscard]] Tree& OwnTree() const { return TreeOf(session_, side_); }
  void DeleteComputerLink(Node& node);

  Session& session_;
  Seams& seams_;
  TreeSide side_;
  TreeViewPort& view_;
};

}  // namespace linkstow
