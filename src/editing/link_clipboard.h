// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Moving links between the trees without a drag. Copy holds the selected link of a tree, Cut
// holds a handheld link to be moved; Paste on the selected node of a tree then does what a drop
// of the held link on that node does, through the same drop handlers, with their refusals and
// messages. The held link is a node of its tree, which forgets it when the node goes (a Delete,
// a move, a reload), so a paste never reaches a link that is no longer there.
//
// What a paste does, by where the link was held and where it is pasted:
// - a link of either tree pasted in the computer tree is copied there, as a drop copies it; a
//   link selected as the target stands for its folder, since a drop on a link takes nothing;
// - a computer link pasted in the handheld tree is copied there;
// - a cut handheld link pasted in the handheld tree is moved there, as a drag inside the tree
//   moves it, and is held no more;
// - a copied handheld link pasted in the handheld tree does nothing: a drop there would move
//   it, which is not what a copy asks for.

#include "editing/session.h"
#include "editing/tree_side.h"
#include "platform/ui_seams.h"
#include "trees/tree.h"

namespace linkstow {

class LinkClipboard {
 public:
  LinkClipboard(Session& session, Seams& seams) : session_(session), seams_(seams) {}

  // Holds the selected link of the tree on `side`; a folder, or no selection, leaves what was
  // held as it was.
  void Copy(TreeSide side);
  // Holds the selected handheld link for a move. The computer tree cuts nothing: no drop ever
  // takes a link out of it.
  void Cut(TreeSide side);
  // Pastes the held link on the selected node of the tree on `side`. Nothing happens when
  // nothing is held or nothing is selected there.
  void Paste(TreeSide side);

  // Whether each command would do anything now: the menu offers them only then.
  [[nodiscard]] bool CanCopy(TreeSide side) const;
  [[nodiscard]] bool CanCut(TreeSide side) const;
  [[nodiscard]] bool CanPaste(TreeSide side) const;

  // The link held, or null; and whether it was cut rather than copied.
  [[nodiscard]] Node* Held() const;
  [[nodiscard]] bool HeldForMove() const { return cut_ && Held() != nullptr; }

 private:
  // The selected link of a tree that may be held now, or null.
  [[nodiscard]] Node* HoldableLink(TreeSide side) const;
  void Hold(Node& link, bool cut);
  [[nodiscard]] TreeSide HeldSide() const;

  Session& session_;
  Seams& seams_;
  bool cut_ = false;
};

}  // namespace linkstow
