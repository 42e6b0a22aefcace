// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/computer_drop.h"

#include <string>

#include "favorites/bookmark_folders.h"
#include "favorites/safe_file_name.h"
#include "favorites/shortcut_file.h"
#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// The "Bookmarks" folder only holds "Links 01" to "Links 10"; those take drops, it does not.
bool IsBookmarksContainer(const Session& session, const Node& folder) {
  return folder.Key() == BookmarksFolderPath(session.favoritesPath);
}

void TellNameTaken(Seams& seams, const Node& folder, const Node& link) {
  seams.messages.Show(
      i18n::Arg(i18n::Tr("Copying links",
                         "The folder \"%1\" already holds a link named \"%2\". Nothing was copied."),
                {folder.Text(), link.Text()}),
      MessageButtons::Ok, MessageIcon::Information);
}

void TellUnsafeAddress(Seams& seams, const std::string& title, const Error& refusal) {
  seams.messages.Show(i18n::Arg(i18n::Tr("Copying links", "The link \"%1\" was not copied: %2."),
                                {title, RefusedAddressReason(refusal)}),
                      MessageButtons::Ok, MessageIcon::Exclamation);
}

void TellNotWritten(Seams& seams, const std::string& path, const Error& error) {
  seams.messages.Show(i18n::Arg(i18n::Tr("Copying links",
                                         "The shortcut file \"%1\" could not be written, so the link was not "
                                         "copied.\r\n%2"),
                                {path, error.what()}),
                      MessageButtons::Ok, MessageIcon::Exclamation);
}

// The link becomes a shortcut file in the folder and a node standing for it. The title is
// outside input, so its file name is made safe; the node keeps the title as its text and the
// real file's path as its key. The file is written before the node is added, so a file that
// could not be written never gets a node. Returns the new node, or null when none was made.
Node* CopyLinkInto(Tree& computer, Seams& seams, Node& folder, const std::string& title, const Link& link) {
  const std::string path = ShortcutPathFor(folder.Key(), title);
  // Checked before anything reaches the disk. A file that differs only in letter case is the
  // same file where names ignore case, so its node would lose it to the new link.
  if (const Node* owner = computer.Find(path); owner != nullptr) {
    TellNameTaken(seams, folder, *owner);
    return nullptr;
  }
  if (const Node* owner = NodeOwningFile(folder, path); owner != nullptr) {
    TellNameTaken(seams, folder, *owner);
    return nullptr;
  }
  try {
    WriteShortcut(folder.Key(), SafeFileName(title), link.address);
  } catch (const Error& error) {
    if (error.Is(FailureKind::UnsafeAddress)) {
      TellUnsafeAddress(seams, title, error);
    } else {
      TellNotWritten(seams, path, error);
    }
    return nullptr;
  }
  Node& added = computer.AddChild(folder.Key(), path, title, NodeKind::Link);
  added.SetFields(link);
  folder.SetExpanded(true);
  return &added;
}

// The folder a drop onto `target` fills, or null when it takes none: links, the "Bookmarks"
// container and empty space.
Node* ReceivingFolder(const Session& session, Node* target) {
  if (target == nullptr || !target->IsFolder() || IsBookmarksContainer(session, *target)) return nullptr;
  return target;
}

}  // namespace

Node* ComputerTreeDragDrop(Session& session, Seams& seams, Node* target, TreeSide source,
                           const NodeRef& dragged) {
  return DropOnComputerTree(session, seams, target, TreeOf(session, source).Find(dragged));
}

Node* DropOnComputerTree(Session& session, Seams& seams, Node* target, const Node* link) {
  Node* folder = ReceivingFolder(session, target);
  if (folder == nullptr || link == nullptr || link->IsFolder()) return nullptr;
  return CopyLinkInto(session.computer, seams, *folder, link->Text(), link->Fields());
}

Node* DropAddressOnComputerTree(Session& session, Seams& seams, Node* target, const std::string& title,
                                const Link& link) {
  Node* folder = ReceivingFolder(session, target);
  return folder != nullptr ? CopyLinkInto(session.computer, seams, *folder, title, link) : nullptr;
}

}  // namespace linkstow
