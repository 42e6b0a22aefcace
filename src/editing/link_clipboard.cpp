// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/link_clipboard.h"

#include "editing/computer_drop.h"
#include "editing/handheld_drop.h"

namespace linkstow {

Node* LinkClipboard::HoldableLink(TreeSide side) const {
  Node* node = TreeOf(session_, side).SelectedItem();
  return node != nullptr && !node->IsFolder() ? node : nullptr;
}

void LinkClipboard::Hold(Node& link, bool cut) {
  // One link is held at a time, in whichever tree it lies.
  session_.computer.SetHeldNode(&link.Owner() == &session_.computer ? &link : nullptr);
  session_.handheld.SetHeldNode(&link.Owner() == &session_.handheld ? &link : nullptr);
  cut_ = cut;
}

Node* LinkClipboard::Held() const {
  return session_.computer.HeldNode() != nullptr ? session_.computer.HeldNode()
                                                 : session_.handheld.HeldNode();
}

TreeSide LinkClipboard::HeldSide() const {
  return session_.computer.HeldNode() != nullptr ? TreeSide::Computer : TreeSide::Handheld;
}

bool LinkClipboard::CanCopy(TreeSide side) const { return HoldableLink(side) != nullptr; }

bool LinkClipboard::CanCut(TreeSide side) const { return side == TreeSide::Handheld && CanCopy(side); }

bool LinkClipboard::CanPaste(TreeSide side) const {
  if (Held() == nullptr || TreeOf(session_, side).SelectedItem() == nullptr) return false;
  return side == TreeSide::Computer || HeldSide() == TreeSide::Computer || cut_;
}

void LinkClipboard::Copy(TreeSide side) {
  if (Node* link = HoldableLink(side)) Hold(*link, false);
}

void LinkClipboard::Cut(TreeSide side) {
  if (!CanCut(side)) return;
  Hold(*HoldableLink(side), true);
}

void LinkClipboard::Paste(TreeSide side) {
  if (!CanPaste(side)) return;
  Node* link = Held();
  Node* target = TreeOf(session_, side).SelectedItem();
  if (side == TreeSide::Computer) {
    if (!target->IsFolder() && target->Parent() != nullptr) target = target->Parent();
    DropOnComputerTree(session_, seams_, target, link);
  } else {
    DropOnHandheldTree(session_, seams_, target, link, HeldSide());
  }
}

}  // namespace linkstow
