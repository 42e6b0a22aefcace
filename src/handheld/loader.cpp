#include "handheld/loader.h"

#include <string>

#include "handheld/pdb_format.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "trees/tag_field.h"

namespace linkstow {
namespace {

// Marks the workspace as loading for as long as it lives, so handlers that the event pump may
// run meanwhile hold off, and clears the mark however the load ends.
class LoadingMark {
 public:
  explicit LoadingMark(Workspace& workspace) : workspace_(workspace) {
    workspace_.loading = true;
    workspace_.StateChanged();
  }
  LoadingMark(const LoadingMark&) = delete;
  LoadingMark& operator=(const LoadingMark&) = delete;
  ~LoadingMark() {
    workspace_.loading = false;
    workspace_.StateChanged();
  }

 private:
  Workspace& workspace_;
};

void EnableDatabaseCommands(Workspace& workspace, bool enabled) {
  workspace.synchronizeEnabled = enabled;
  workspace.updateEnabled = enabled;
  workspace.StateChanged();
}

// The companion file begins with a copy of the header, the record list and one zero byte;
// whatever it held beyond them stays.
void WriteCompanion(const std::string& companionPath, std::string_view databaseBytesFront) {
  std::string companion(databaseBytesFront);
  companion += '\0';
  if (files::PathExists(companionPath, "")) {
    const std::string old = files::ReadFile(companionPath);
    if (old.size() > companion.size()) companion.append(old, companion.size());
  }
  files::WriteFile(companionPath, companion);
}

std::string FolderKey(int folder) { return "Bookmarks" + std::to_string(folder); }

void AddFolders(Tree& tree, const pdb::PageNames& pageNames) {
  tree.SetIndentation(2.0);
  tree.Add("Root", "Database", kImageFolder).SetExpanded(true);
  for (std::size_t i = 0; i < pdb::kFolderCount; ++i) {
    tree.AddChild("Root", FolderKey(static_cast<int>(i) + 1), text::FromWindows1252(pageNames.names[i]),
                  kImageFolder);
  }
  tree.At(FolderKey(1)).SetExpanded(true);
}

// Links in record-list order, each after the folders; the window gets its turn after each.
void AddLinks(Tree& tree, const std::vector<pdb::BookmarkRecord>& records, EventPump& events) {
  int k = 0;
  for (const pdb::BookmarkRecord& record : records) {
    Node& link = tree.AddChild(FolderKey(pdb::FolderOfSlot(record.slot)), "key" + std::to_string(k),
                               text::FromWindows1252(record.title), kImageLink);
    link.SetTag(text::FromWindows1252(record.url) + kTagSeparator + text::FromWindows1252(record.extraText));
    ++k;
    events.ProcessPendingEvents();
  }
}

pdb::Database ParseOrThrow(const std::string& path, std::string_view bytes) {
  pdb::ParseResult parsed = pdb::ParseDatabase(bytes);
  if (!parsed.database)
    throw Error("The Bookmarks database \"" + path + "\" is damaged: " + parsed.problem + ".");
  return *std::move(parsed.database);
}

// Empties the handheld tree. The node of the last mouse press may be one of its nodes, and must
// not outlive it.
void ClearHandheldTree(Workspace& workspace) {
  if (workspace.dragNode != nullptr && &workspace.dragNode->Owner() == &workspace.handheld) {
    workspace.dragNode = nullptr;
  }
  workspace.handheld.Clear();
}

}  // namespace

pdb::Database ReadDatabaseFile(const std::string& path) { return ParseOrThrow(path, files::ReadFile(path)); }

void LoadHandheldBookmarks(Workspace& workspace, Seams& seams) {
  if (workspace.loading) return;
  const LoadingMark mark(workspace);
  const DatabasePaths paths = ChooseDatabasePaths(workspace);
  Tree& tree = workspace.handheld;
  ClearHandheldTree(workspace);
  EnableDatabaseCommands(workspace, false);

  if (!files::PathExists(paths.database, "")) {
    seams.messages.Show("The Bookmarks database does not exist for this user: " + workspace.users.text +
                            "\r\n" + paths.database,
                        MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }

  // The whole file is read and checked before the tree is touched, so a damaged database
  // leaves the tree empty and the commands that would write it disabled.
  const std::string bytes = files::ReadFile(paths.database);
  const pdb::Database db = ParseOrThrow(paths.database, bytes);
  try {
    WriteCompanion(paths.companion, std::string_view(bytes).substr(
                                        0, pdb::kHeaderSize + pdb::kRecordEntrySize * db.entries.size()));
    AddFolders(tree, db.pageNames);
    AddLinks(tree, db.records, seams.events);
  } catch (...) {
    ClearHandheldTree(workspace);
    throw;
  }
  workspace.lastHeader = pdb::EncodeHeader(db.header);
  EnableDatabaseCommands(workspace, true);
}

void Refresh(Workspace& workspace, Registry& registry, Seams& seams) {
  if (workspace.loading) return;
  try {
    WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, "LSW-HotsyncID",
                  workspace.users.text);
  } catch (const Error& e) {
    seams.messages.Show(e.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
  try {
    LoadHandheldBookmarks(workspace, seams);
  } catch (const Error& e) {
    seams.messages.Show(e.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

}  // namespace linkstow
