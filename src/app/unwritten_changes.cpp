// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unwritten_changes.h"

#include "app/commands.h"
#include "exchange/tree_collections.h"
#include "handheld/handheld_tree.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// Each text with its length in front, so no text can pass for the end of another.
void AppendField(std::string& out, const std::string& field) {
  out += std::to_string(field.size());
  out += ':';
  out += field;
}

}  // namespace

std::string HandheldContents(const Tree& handheld) {
  if (!HoldsHandheldFolders(handheld)) return {};
  const exchange::BookmarkCollection collection = exchange::CollectionFromHandheldTree(handheld);
  std::string contents;
  for (const exchange::BookmarkEntry& entry : collection.Entries()) {
    contents += entry.kind == exchange::BookmarkEntry::Kind::Folder ? 'F' : 'L';
    contents += std::to_string(entry.parent);
    AppendField(contents, entry.title);
    AppendField(contents, entry.address);
    AppendField(contents, entry.description);
  }
  return contents;
}

void MarkHandheldWritten(MainWindowState& state) {
  state.handheldAsWritten = HandheldContents(state.session.handheld);
}

bool HasUnwrittenHandheldChanges(const MainWindowState& state) {
  return state.updateEnabled && HandheldContents(state.session.handheld) != state.handheldAsWritten;
}

BeforeDiscarding AskBeforeDiscardingHandheldEdits(MainWindowState& state, Seams& seams) {
  if (!HasUnwrittenHandheldChanges(state)) return BeforeDiscarding::Go;
  switch (seams.messages.Show(i18n::Tr("Update Bookmarks", kWriteChangesFirstQuestion),
                              MessageButtons::WriteDiscardCancel, MessageIcon::Exclamation)) {
    case Answer::Yes:
      return WriteHandheldBookmarks(state, seams) == 1 ? BeforeDiscarding::Go : BeforeDiscarding::Stay;
    case Answer::No:
      return BeforeDiscarding::Go;
    default:
      return BeforeDiscarding::Stay;
  }
}

}  // namespace linkstow
