// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/browse_handlers.h"

#include <optional>
#include <vector>

#include "editing/computer_drop.h"
#include "editing/handheld_drop.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string DeleteQuestion(const Node& node) {
  return i18n::Arg(
      i18n::Tr("Copying links", "Are you sure you want to delete the following?\r\n\r\n%1\r\n%2"),
      {node.Text(), node.Address()});
}

// What takes a node's place in the selection when it goes: the sibling after it, else the one
// before it, else its folder.
Node* NeighbourOrFolder(const Node& node) {
  Node* parent = node.Parent();
  if (parent == nullptr) return nullptr;
  const std::vector<Node*>& siblings = parent->ChildNodes();
  const auto row = static_cast<std::size_t>(node.Row());
  if (row + 1 < siblings.size()) return siblings[row + 1];
  if (row > 0) return siblings[row - 1];
  return parent;
}

// A rename is cut short here, where the user still sees what was typed, rather than when the
// whole tree is written.
constexpr const char* kNameKept = " The name is left as it was.";

}  // namespace

void BrowseHandlers::Open(const Node& node) {
  // Folders and roots have no address; handing the empty text to the opener could open
  // whatever the desktop makes of it (a file manager, an error box).
  const std::string& address = node.Address();
  if (!address.empty()) seams_.shell.Open(address, ShowCommand::Hide);
}

Node* BrowseHandlers::Delete(Node& node) {
  if (&node.Owner() != &OwnTree()) return nullptr;
  if (!Deletes(node)) return nullptr;
  if (seams_.messages.Show(DeleteQuestion(node), MessageButtons::YesNo, MessageIcon::None) != Answer::Yes)
    return nullptr;

  if (side_ == TreeSide::Computer) {
    DeleteComputerLink(node);
    return nullptr;
  }
  // The selection goes on from where the link was, so the arrow keys still have a place to
  // start from.
  Node* next = NeighbourOrFolder(node);
  OwnTree().Remove(node.Index());
  return next;
}

bool BrowseHandlers::Deletes(const Node& node) {
  // Computer folders are never deleted; the handheld root and its ten folders are fixed nodes
  // whose positions 1 to 11 the writer and Synchronize rely on.
  return !node.IsFolder();
}

// The computer tree mirrors the disk: the node goes only when its file is gone.
void BrowseHandlers::DeleteComputerLink(Node& node) {
  const std::string& path = node.Key();  // the node outlives every use: it goes last
  try {
    files::RemoveFile(path);
  } catch (const Error& error) {
    if (files::ExistsExactly(path)) {
      seams_.messages.Show(
          i18n::Arg(i18n::Tr("Copying links", "The shortcut file \"%1\" could not be deleted.\r\n%2"),
                    {path, error.what()}),
          MessageButtons::Ok, MessageIcon::Exclamation);
      return;
    }
    // Already gone (deleted outside the program): the node has nothing left to stand for.
  }
  session_.computer.Remove(node.Index());
}

void BrowseHandlers::Show(const Node& node) {
  seams_.messages.Show(node.Text() + kLineEnd + node.Address(), MessageButtons::Ok, MessageIcon::None);
}

void BrowseHandlers::StartDrag(Node& node) {
  // Nor may a node of the other tree be dragged from here.
  if (&node.Owner() != &OwnTree() || node.IsFolder()) return;
  view_.BeginDrag(node);
}

void BrowseHandlers::AfterLabelEdit(const Node& node, bool& cancel, std::string& newString) {
  if (side_ != TreeSide::Handheld || &node.Owner() != &session_.handheld) return;
  // Cut to what the database keeps: 16 bytes in the handheld's character set, whole characters.
  if (node.IsFolder()) newString = KeptFolderName(newString, session_.handheldCodePage);
  // A character the database cannot hold would only be refused at "Update Bookmarks", with the
  // same words, long after the user has forgotten typing it.
  if (const std::optional<std::string> why =
          WhyTextCannotBeStored(node, newString, session_.handheldCodePage)) {
    cancel = true;
    seams_.messages.Show(*why + kNameKept, MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

Node* BrowseHandlers::AddressDrop(Node* target, const std::string& title, const std::string& address) {
  const Link link{address, std::nullopt};
  if (side_ == TreeSide::Computer) return DropAddressOnComputerTree(session_, seams_, target, title, link);
  return DropAddressOnHandheldTree(session_, seams_, target, title, link);
}

Node* BrowseHandlers::Drop(Node* target, TreeSide source, const NodeRef& dragged) {
  if (side_ == TreeSide::Computer) return ComputerTreeDragDrop(session_, seams_, target, source, dragged);
  return HandheldTreeDragDrop(session_, seams_, target, source, dragged);
}

}  // namespace linkstow
