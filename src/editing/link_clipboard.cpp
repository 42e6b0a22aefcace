// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/link_clipboard.h"

#include "editing/computer_drop.h"
#include "editing/handheld_drop.h"

namespace linkstow {

// Copy, Cut and Paste each ask their own Can test first, and those rest on SideOf, which compares
// a node's owner with the two session trees by address. Hold stores only a side and a NodeRef, so
// Held looks the link up afresh on every call. Paste passes the result to the drop function of the
// target's tree.
std::optional<TreeSide> LinkClipboard::SideOf(const Node* node) const {
  if (node == nullptr) return std::nullopt;
  if (&node->Owner() == &session_.computer) return TreeSide::Computer;
  if (&node->Owner() == &session_.handheld) return TreeSide::Handheld;
  return std::nullopt;
}

void LinkClipboard::Hold(const Node& link, TreeSide side, bool cut) {
  // One link is held at a time, in whichever tree it lies.
  heldSide_ = side;
  held_ = link.Ref();
  cut_ = cut;
}

Node* LinkClipboard::Held() const { return heldSide_ ? TreeOf(session_, *heldSide_).Find(held_) : nullptr; }

// The fallback is never acted on: CanPaste asks Held first, and that is null while no side is set.
TreeSide LinkClipboard::HeldSide() const { return heldSide_.value_or(TreeSide::Handheld); }

bool LinkClipboard::CanCopy(const Node* link) const { return SideOf(link) && !link->IsFolder(); }

bool LinkClipboard::CanCut(const Node* link) const {
  return CanCopy(link) && SideOf(link) == TreeSide::Handheld;
}

bool LinkClipboard::CanPaste(const Node* target) const {
  const std::optional<TreeSide> side = SideOf(target);
  if (Held() == nullptr || !side) return false;
  // Fails only for a copied handheld link on a handheld target.
  return *side == TreeSide::Computer || HeldSide() == TreeSide::Computer || cut_;
}

void LinkClipboard::Copy(const Node* link) {
  if (CanCopy(link)) Hold(*link, *SideOf(link), false);
}

void LinkClipboard::Cut(const Node* link) {
  if (CanCut(link)) Hold(*link, TreeSide::Handheld, true);
}

Node* LinkClipboard::Paste(Node* target) {
  if (!CanPaste(target)) return nullptr;
  Node* link = Held();
  if (SideOf(target) == TreeSide::Computer) {
    // Only this branch climbs to the parent; the handheld drop finds a link's folder itself.
    if (!target->IsFolder() && target->Parent() != nullptr) target = target->Parent();
    return DropOnComputerTree(session_, seams_, target, link);
  }
  return DropOnHandheldTree(session_, seams_, target, link, HeldSide());
}

}  // namespace linkstow
