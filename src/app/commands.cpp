#include "app/commands.h"

#include "handheld/loader.h"
#include "handheld/report.h"
#include "handheld/writer.h"
#include "hotsync/backup_layout.h"
#include "hotsync/flat_backup.h"
#include "platform/error.h"

namespace linkstow {
namespace {

// Marks the session as loading for as long as it lives, so handlers that the event pump may
// run meanwhile hold off, and clears the mark however the load ends.
class LoadingMark {
 public:
  explicit LoadingMark(MainWindowState& state) : state_(state) {
    state_.session.loading = true;
    state_.StateChanged();
  }
  LoadingMark(const LoadingMark&) = delete;
  LoadingMark& operator=(const LoadingMark&) = delete;
  ~LoadingMark() {
    state_.session.loading = false;
    state_.StateChanged();
  }

 private:
  MainWindowState& state_;
};

// The Linux layouts keep the companion in the user's cache folder, which a fresh account lacks.
void PrepareCompanion(const BackupLayout& layout, const DatabasePaths& paths) {
  if (layout.Kind() == BackupKind::JPilot || layout.Kind() == BackupKind::Folder)
    MakeCompanionFolder(paths.companion);
}

void EnableDatabaseCommands(MainWindowState& state, bool enabled) {
  state.synchronizeEnabled = enabled;
  state.updateEnabled = enabled;
  state.StateChanged();
}

}  // namespace

std::unique_ptr<BackupLayout> OpenBackupLayout(const MainWindowState& state) {
  BackupChoice choice = state.backup;
  if (choice.kind == BackupKind::HotSync || choice.kind == BackupKind::None)
    choice.folder = state.session.palmDesktopFolder;
  return OpenBackupLayout(choice);
}

DatabasePaths ChooseDatabasePaths(const MainWindowState& state) {
  return ChooseDatabasePaths(state.session.databasePath, *OpenBackupLayout(state), state.users.text);
}

void LoadHandheldBookmarks(MainWindowState& state, Seams& seams) {
  Session& session = state.session;
  if (session.loading) return;
  const LoadingMark mark(state);
  session.handheld.Clear();
  EnableDatabaseCommands(state, false);
  state.noBackupChosen = state.backup.kind == BackupKind::None && session.databasePath.empty();
  if (state.noBackupChosen) {
    seams.messages.Show(kNoBackupChosenMessage, MessageButtons::Ok, MessageIcon::Information);
    return;
  }
  const std::unique_ptr<BackupLayout> layout = OpenBackupLayout(state);
  const DatabasePaths paths = ChooseDatabasePaths(session.databasePath, *layout, state.users.text);
  PrepareCompanion(*layout, paths);

  const std::optional<pdb::HeaderBytes> header = LoadHandheldTree(session.handheld, paths, seams.events);
  if (!header) {
    // A database chosen by hand is named as the HotSync folder has always named it.
    const std::string message = session.databasePath.empty()
                                    ? layout->MissingDatabaseMessage(state.users.text, paths)
                                    : layout->BackupLayout::MissingDatabaseMessage(state.users.text, paths);
    seams.messages.Show(message, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  session.lastHeader = *header;
  EnableDatabaseCommands(state, true);
}

void Refresh(MainWindowState& state, Registry& registry, Seams& seams) {
  if (state.session.loading) return;
  try {
    // Only a HotSync folder has users to remember; the other layouts' box shows their folder.
    if (state.backup.kind == BackupKind::HotSync)
      WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, "LSW-HotsyncID", state.users.text);
  } catch (const Error& e) {
    seams.messages.Show(e.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
  try {
    LoadHandheldBookmarks(state, seams);
  } catch (const Error& e) {
    seams.messages.Show(e.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

SyncOutcome Synchronize(MainWindowState& state, Seams& seams) {
  Session& session = state.session;
  // The loader hands the window its events between links; the tree is half built meanwhile.
  if (session.loading) return {};
  // The pass hands the window its events between folders: the same handlers hold off.
  const LoadingMark mark(state);
  return Synchronize(session.handheld, session.computer, session.favoritesPath, seams);
}

int WriteHandheldBookmarks(MainWindowState& state, Seams& seams) {
  return WriteHandheldBookmarks(state, seams, DiskDatabaseFiles());
}

int WriteHandheldBookmarks(MainWindowState& state, Seams& seams, DatabaseFiles& files) {
  Session& session = state.session;
  if (session.loading) return 0;
  DatabasePaths paths;
  std::unique_ptr<BackupLayout> layout;
  try {
    layout = OpenBackupLayout(state);
    paths = ChooseDatabasePaths(session.databasePath, *layout, state.users.text);
    PrepareCompanion(*layout, paths);
  } catch (const Error& e) {
    ShowWriteFailure(seams, e, WriteStep::kChoosePaths);
    return 0;
  }
  const WriteOutcome outcome =
      WriteHandheldDatabase(session.handheld, paths, seams, files, layout->HandOffAfterUpdate());
  if (outcome.headerInPlace) session.lastHeader = *outcome.headerInPlace;
  return outcome.completed ? 1 : 0;
}

void ShowDatabaseInfo(const MainWindowState& state, Seams& seams) {
  ShowDatabaseInfo(state.session.lastHeader, seams);
}

}  // namespace linkstow
