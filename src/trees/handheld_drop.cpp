#include "trees/handheld_drop.h"

#include <cstdio>
#include <string>

#include "trees/drop_end.h"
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

Node& Copy(Tree& handheld, Seams& seams, const Node& target, const Node& folder, const Node& link) {
  const std::string key =
      UniqueKey(handheld, target.Key() + kKeySeparator + link.Text() + ClockDigits(seams.clock));
  Node& added = handheld.AddChild(folder.Key(), key, link.Text(), kImageLink);
  added.SetTag(link.Tag());
  return added;
}

// The moved link ends as the folder's last child under its new key. Its own key counts as free,
// since it gives it up; the new node is added before the old one goes whenever the keys differ,
// and when they are the same the key is sure to be free once the old node is gone.
Node& Move(Tree& handheld, const Node& target, const Node& folder, Node& link) {
  const std::string key = UniqueKey(handheld, target.Key() + kKeySeparator + link.Text(), link.Key());
  // Copies, not references: when the keys are the same, the link is removed before its new node is added.
  const std::string text = link.Text();  // NOLINT(performance-unnecessary-copy-initialization)
  const std::string tag = link.Tag();    // NOLINT(performance-unnecessary-copy-initialization)
  const int oldIndex = link.Index();
  if (key != link.Key()) {
    Node& added = handheld.AddChild(folder.Key(), key, text, kImageLink);
    added.SetTag(tag);
    handheld.Remove(oldIndex);  // before the new node in the collection, so its place holds
    return added;
  }
  handheld.Remove(oldIndex);
  Node& added = handheld.AddChild(folder.Key(), key, text, kImageLink);
  added.SetTag(tag);
  return added;
}

}  // namespace

void HandheldTreeDragDrop(Workspace& workspace, Seams& seams, TreeSide source) {
  const DropEnd end(workspace, workspace.handheld);
  Tree& handheld = workspace.handheld;
  Node* target = handheld.DropHighlight();
  // While the loader runs, the window handles events in the middle of a load.
  if (target == nullptr || workspace.loading) return;
  Node* folder = ReceivingFolder(*target);
  if (folder == nullptr) return;

  // Counted before anything is removed: a move inside a full folder is refused too. The root
  // holds the ten folders and never takes a link.
  if (folder->ChildCount() >= kMaxLinksPerFolder || folder->Parent() == nullptr) {
    seams.messages.Show(kFolderFullMessage, MessageButtons::Ok, MessageIcon::Information);
    return;
  }

  Node* link = TreeOf(workspace, source).SelectedItem();
  // Only links travel; a folder moved would break the ten fixed folders.
  if (link == nullptr || link->IsFolder()) return;

  Node* added = nullptr;
  if (source == TreeSide::Computer) {
    added = &Copy(handheld, seams, *target, *folder, *link);
  } else {
    if (!target->IsFolder() && target->Key() == link->Key()) return;  // dropped onto itself
    added = &Move(handheld, *target, *folder, *link);
  }
  target->SetExpanded(true);
  handheld.At(added->Index()).SetSelected(true);
}

}  // namespace linkstow
