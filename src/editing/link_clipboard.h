// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Moving links between the trees without a drag. Copy holds a link of either tree (the one
// selected in the tree with the focus), Cut holds a handheld link to be moved; Paste on a node
// of a tree then does what a drop of the held link on that node does, through the same drop
// handlers, with their refusals and messages. The view says which node each command acts on. The clipboard
// keeps the held link by its NodeRef, so a link that went (a Delete, a move, a reload) is held no more, and a
// paste never reaches a link that is no longer there.
//
// What a paste does, by where the link was held and where it is pasted:
// - a link of either tree pasted in the computer tree is copied there, as a drop copies it; a
//   link selected as the target stands for its folder, since a drop on a link takes nothing;
// - a computer link pasted in the handheld tree is copied there;
// - a cut handheld link pasted in the handheld tree is moved there, as a drag inside the tree
//   moves it, and is held no more;
// - a copied handheld link pasted in the handheld tree does nothing: a drop there would move
//   it, which is not what a copy asks for.

#include <optional>

#include "editing/session.h"
#include "editing/tree_side.h"
#include "platform/ui_seams.h"
#include "trees/tree.h"

namespace linkstow {

class LinkClipboard {
 public:
  LinkClipboard(Session& session, Seams& seams) : session_(session), seams_(seams) {}

  // Holds `link`, a link of either tree; a folder, a node of no tree of the session, or null,
  // leaves what was held as it was.
  void Copy(const Node* link);
  // Holds `link`, a handheld link, for a move. The computer tree cuts nothing: no drop ever
  // takes a link out of it.
  void Cut(const Node* link);
  // Pastes the held link on `target`, a node of either tree. Returns the new node, which becomes
  // the selected one, or null when none was made: nothing is held, `target` is null, or the
  // drop refused.
  Node* Paste(Node* target);

  // Whether each command would do anything now on that node: the menu offers them only then.
  [[nodiscard]] bool CanCopy(const Node* link) const;
  [[nodiscard]] bool CanCut(const Node* link) const;
  [[nodiscard]] bool CanPaste(const Node* target) const;

  // The link held, or null; and whether it was cut rather than copied.
  [[nodiscard]] Node* Held() const;
  [[nodiscard]] bool HeldForMove() const { return cut_ && Held() != nullptr; }

 private:
  // The tree of the session that holds `node`; none for null or a node of another tree.
  [[nodiscard]] std::optional<TreeSide> SideOf(const Node* node) const;
  void Hold(const Node& link, TreeSide side, bool cut);
  [[nodiscard]] TreeSide HeldSide() const;

  Session& session_;
  Seams& seams_;
  std::optional<TreeSide> heldSide_;  // none before the first Copy or Cut
  NodeRef held_;
  bool cut_ = false;
};

}  // namespace linkstow
