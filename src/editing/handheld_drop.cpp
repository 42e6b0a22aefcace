// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/handheld_drop.h"

#include <cstdio>
#include <optional>
#include <string>

#include "handheld/handheld_tree.h"
#include "trees/unique_key.h"

namespace linkstow {
namespace {

// Handheld keys are identifiers, not paths: their separator is always a backslash.
constexpr char kKeySeparator = '\\';

// "nnss": the minute and the second, two digits each.
std::string ClockDigits(Clock& clock) {
  const MinuteSecond now = clock.Now();
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d%02d", now.minute % 100, now.second % 100);
  return digits;
}

// The folder a drop onto `target` fills: the target itself, or the folder of a link.
Node* ReceivingFolder(Node& target) { return target.IsFolder() ? &target : target.Parent(); }

// A copy is a new record of the database: it takes the link's title, address and ExtraText, not
// its record.
Node& Copy(Tree& handheld, Seams& seams, const Node& target, const Node& folder, const std::string& title,
           const Link& link) {
  const std::string key =
      UniqueKey(handheld, target.Key() + kKeySeparator + title + ClockDigits(seams.clock));
  Node& added = handheld.AddChild(folder.Key(), key, title, NodeKind::Link);
  added.SetFields(link);
  return added;
}

// The folder a drop onto `target` fills, or null when it takes nothing: empty space, or a full
// folder or the root, which say so.
Node* FolderWithRoom(Seams& seams, Node* target) {
  if (target == nullptr) return nullptr;
  Node* folder = ReceivingFolder(*target);
  if (folder == nullptr) return nullptr;
  // The root holds the ten folders and never takes a link.
  if (folder->ChildCount() >= kMaxLinksPerFolder || folder->Parent() == nullptr) {
    seams.messages.Show(kFolderFullMessage, MessageButtons::Ok, MessageIcon::Information);
    return nullptr;
  }
  return folder;
}

// What a moved link takes to its new place, its database record among it: moved, it is still
// the same record. The move removes the dragged node part way through, so everything it needs
// of the node is copied out before it starts, and the node itself is never touched again.
struct MovedLink {
  std::string key;
  std::string text;
  Link fields;
  std::optional<HandheldRecord> record;
  int index = 0;

  explicit MovedLink(const Node& link)
      : key(link.Key()),
        text(link.Text()),
        fields(link.Fields()),
        record(link.Record()),
        index(link.Index()) {}
};

// The moved link ends as the folder's last child under its new key. Its own key counts as free,
// since it gives it up; the new node is added before the old one goes whenever the keys differ,
// and when they are the same the key is sure to be free once the old node is gone.
Node& Move(Tree& handheld, const Node& target, const Node& folder, const MovedLink& link) {
  const std::string key = UniqueKey(handheld, target.Key() + kKeySeparator + link.text, link.key);
  if (key != link.key) {
    Node& added = handheld.AddChild(folder.Key(), key, link.text, NodeKind::Link);
    added.SetFields(link.fields);
    added.SetRecord(link.record);
    handheld.Remove(link.index);  // before the new node in the collection, so its place holds
    return added;
  }
  handheld.Remove(link.index);
  Node& added = handheld.AddChild(folder.Key(), key, link.text, NodeKind::Link);
  added.SetFields(link.fields);
  added.SetRecord(link.record);
  return added;
}

}  // namespace

Node* HandheldTreeDragDrop(Session& session, Seams& seams, Node* target, TreeSide source,
                           const NodeRef& dragged) {
  return DropOnHandheldTree(session, seams, target, TreeOf(session, source).Find(dragged), source);
}

Node* DropOnHandheldTree(Session& session, Seams& seams, Node* target, Node* link, TreeSide source) {
  Tree& handheld = session.handheld;
  // A link released on itself was a click whose pointer slipped, or a drag taken back: nothing
  // moves, and so the folder's being full is nothing to tell either.
  if (target == nullptr || (source == TreeSide::Handheld && link == target)) return nullptr;
  // Counted before anything is removed: a move inside a full folder is refused too.
  Node* folder = FolderWithRoom(seams, target);
  if (folder == nullptr) return nullptr;

  // Only links travel; a folder moved would break the ten fixed folders.
  if (link == nullptr || link->IsFolder()) return nullptr;

  Node* added = nullptr;
  if (source == TreeSide::Computer) {
    added = &Copy(handheld, seams, *target, *folder, link->Text(), link->Fields());
  } else {
    added = &Move(handheld, *target, *folder, MovedLink(*link));  // *link is gone after this
  }
  target->SetExpanded(true);
  return added;
}

Node* DropAddressOnHandheldTree(Session& session, Seams& seams, Node* target, const std::string& title,
                                const Link& link) {
  Node* folder = FolderWithRoom(seams, target);
  if (folder == nullptr) return nullptr;
  Node& added = Copy(session.handheld, seams, *target, *folder, title, link);
  target->SetExpanded(true);
  return &added;
}

}  // namespace linkstow
