#include "app/commands.h"

#include "handheld/loader.h"
#include "handheld/report.h"
#include "handheld/writer.h"
#include "hotsync/backup_layout.h"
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

void EnableDatabaseCommands(MainWindowState& state, bool enabled) {
  state.synchronizeEnabled = enabled;
  state.updateEnabled = enabled;
  state.StateChanged();
}

}  // namespace

DatabasePaths ChooseDatabasePaths(const MainWindowState& state) {
  const Session& session = state.session;
  return ChooseDatabasePaths(session.databasePath, *OpenBackupLayout(session.palmDesktopFolder),
                             state.users.text);
}

void LoadHandheldBookmarks(MainWindowState& state, Seams& seams) {
  Session& session = state.session;
  if (session.loading) return;
  const LoadingMark mark(state);
  const DatabasePaths paths = ChooseDatabasePaths(state);
  session.handheld.Clear();
  EnableDatabaseCommands(state, false);

  const std::optional<pdb::HeaderBytes> header = LoadHandheldTree(session.handheld, paths, seams.events);
  if (!header) {
    seams.messages.Show(
        "The Bookmarks database does not exist for this user: " + state.users.text + "\r\n" + paths.database,
        MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  session.lastHeader = *header;
  EnableDatabaseCommands(state, true);
}

void Refresh(MainWindowState& state, Registry& registry, Seams& seams) {
  if (state.session.loading) return;
  try {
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
  try {
    paths = ChooseDatabasePaths(state);
  } catch (const Error& e) {
    ShowWriteFailure(seams, e, WriteStep::kChoosePaths);
    return 0;
  }
  const WriteOutcome outcome = WriteHandheldDatabase(session.handheld, paths, seams, files);
  if (outcome.headerInPlace) session.lastHeader = *outcome.headerInPlace;
  return outcome.completed ? 1 : 0;
}

void ShowDatabaseInfo(const MainWindowState& state, Seams& seams) {
  ShowDatabaseInfo(state.session.lastHeader, seams);
}

}  // namespace linkstow
