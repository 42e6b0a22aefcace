// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/backup_settings.h"
#include "app/commands.h"
#include "app/user_list.h"
#include "favorites/bookmark_folders.h"
#include "favorites/favorites_loader.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

constexpr const char* kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kPilotDesktopKey = "Software\\U.S. Robotics\\Pilot Desktop\\Core";
constexpr const char* kPrcOpenCommandKey = "Software\\CLASSES\\prcFile\\Shell\\open\\command";

// Every read of the sequence starts from an empty text, so a missing value reads as empty.
std::string Read(Registry& registry, RootKey root, std::string_view key, std::string_view value) {
  std::string text;
  ReadRegValue(registry, root, key, value, text);
  return text;
}

bool Reached(StartUpThrough through, StartUpThrough step) {
  return static_cast<int>(through) >= static_cast<int>(step);
}

}  // namespace

std::string DefaultFavoritesPath() {
#ifdef _WIN32
  const std::optional<std::string> home = EnvironmentValue("USERPROFILE");
#else
  const std::optional<std::string> home = EnvironmentValue("HOME");
#endif
  if (!home) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Start-up",
                         "The registry names no Favorites folder, and the home folder is not known either."),
                {}});
  }
  return JoinPath(*home, "Favorites");
}

namespace {

std::string ReadFavoritesValue(Registry& registry) {
  std::string chosen = Read(registry, RootKey::LocalMachine, kSettingsKey, kFavoritesValue);
  if (!chosen.empty()) return chosen;
  return Read(registry, RootKey::CurrentUser, kShellFoldersKey, "Favorites");
}

// The registry's Favorites value as the folder to use, spelled as on disk: it is the root of
// every key of the computer tree and every path built from one, and a folder listed under a
// spelling the disk does not know cannot be listed at all where names mind case.
std::string FavoritesPathFrom(std::string value) {
  // Keys of the computer tree are built by appending a separator, so one at the end would double.
  if (value.size() > 1 && value.back() == kPathSeparator) value.pop_back();
  return files::ResolveExisting(value.empty() ? DefaultFavoritesPath() : value);
}

}  // namespace

std::string FindFavoritesPath(Registry& registry) { return FavoritesPathFrom(ReadFavoritesValue(registry)); }

std::string PalmDesktopFolderFromCommand(std::string command) {
  const auto installer = command.find("Instapp");
  if (installer != std::string::npos) {
    // Drops the installer's name and the separator in front of it. A command that begins with
    // the name leaves nothing, rather than failing on a negative length.
    command.resize(installer == 0 ? 0 : installer - 1);
  }
  if (!command.empty() && command.front() == '"') command.erase(0, 1);
  return command;
}

std::string FindPalmDesktopFolder(Registry& registry) {
  std::string found = Read(registry, RootKey::CurrentUser, kPilotDesktopKey, "Path");
  if (found.empty()) found = Read(registry, RootKey::CurrentUser, kPrcOpenCommandKey, "");
  if (found.empty()) found = Read(registry, RootKey::LocalMachine, kPrcOpenCommandKey, "");
  return PalmDesktopFolderFromCommand(std::move(found));
}

std::string FindDatabasePath(Registry& registry) {
  return Read(registry, RootKey::LocalMachine, kSettingsKey, kDatabasePathValue);
}

void StartUpBackup(MainWindowState& state, Registry& registry,
                   const std::optional<BackupChoice>& backupForThisRun, const DetectionPlaces& places) {
  state.backup = ChooseBackup(registry, backupForThisRun, places);
  const bool hotSyncFolder = state.backup.kind == BackupKind::HotSync;
  state.session.palmDesktopFolder = hotSyncFolder ? state.backup.folder : std::string();
  // No backup at all has no one to list.
  if (state.backup.kind == BackupKind::None) {
    state.users.enabled = false;
    return;
  }
  LoadUserBox(registry, *OpenBackupLayout(state), state.users);
}

DatabaseHistory DefaultHistory() {
  DatabaseHistory history{"", kDefaultHistoryVersions};
  try {
    history.folder = DefaultHistoryFolder();
  } catch (const Error&) {
    // No home folder: a write that needs the history is refused, and says why.
  }
  return history;
}

namespace {

std::string ParentFolder(const std::string& path) {
  const auto separator = path.rfind(kPathSeparator);
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

}  // namespace

void LookAtStartUp(MainWindowState& state, Registry& registry, Seams& seams,
                   const std::optional<BackupChoice>& backupForThisRun, const DetectionPlaces& places) {
  Session& session = state.session;
  session.favoritesPath = FavoritesPathFrom(ReadFavoritesValue(registry));
  StartUpBackup(state, registry, backupForThisRun, places);
  session.computer.Add(session.favoritesPath, "Favorites", NodeKind::Folder);
  if (files::IsFolder(session.favoritesPath)) RegisterFolderFiles(session.computer, session.favoritesPath);
  for (const std::string& folder : BookmarkFolderPaths(session.favoritesPath)) {
    if (!session.computer.Contains(folder))
      session.computer.AddChild(ParentFolder(folder), folder, FileNameFromPath(folder), NodeKind::Folder);
  }
  session.databasePath = FindDatabasePath(registry);
  StartUpHistory(state, registry, seams);
  StartUpCodePage(state, registry, seams);
  LoadHandheldBookmarks(state, seams, CompanionOnLoad::Untouched);
}

void StartUpHistory(MainWindowState& state, Registry& registry, Seams& seams) {
  state.history = DefaultHistory();
  try {
    state.history.versions = ReadHistoryVersions(registry);
  } catch (const Error& e) {
    seams.messages.Show(i18n::Arg(i18n::Tr("Start-up", "%1 The last %n versions are kept.",
                                           "%1 The last version is kept.", kDefaultHistoryVersions),
                                  {e.what()}),
                        MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

void StartUpCodePage(MainWindowState& state, Registry& registry, Seams& seams) {
  Session& session = state.session;
  session.handheldCodePage = text::kDefaultCodePage;
  if (state.codePageForThisRun) {
    session.handheldCodePage = *state.codePageForThisRun;
    return;
  }
  try {
    session.handheldCodePage = ReadHandheldCodePage(registry);
  } catch (const Error& e) {
    seams.messages.Show(
        i18n::Arg(i18n::Tr("Start-up", "%1 The handheld's texts are read as Windows-1252."), {e.what()}),
        MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

void RunStartUp(MainWindowState& state, Registry& registry, Seams& seams, StartUpThrough through,
                const std::optional<BackupChoice>& backupForThisRun,
                const std::optional<std::string>& databaseForThisRun) {
  RunStartUp(state, registry, seams, through, backupForThisRun, DetectionPlacesFromEnvironment(),
             databaseForThisRun);
}

void RunStartUp(MainWindowState& state, Registry& registry, Seams& seams, StartUpThrough through,
                const std::optional<BackupChoice>& backupForThisRun, const DetectionPlaces& places,
                const std::optional<std::string>& databaseForThisRun) {
  StartUpBeforeFavorites(state, registry, backupForThisRun, places);
  // 6: everything in Favorites.
  RegisterFolderFiles(state.session.computer, state.session.favoritesPath);
  StartUpAfterFavorites(state, registry, seams, through, databaseForThisRun);
}

std::unique_ptr<Tree> ReadFavoritesApart(const std::string& favoritesPath, PassProgress& progress) {
  auto read = std::make_unique<Tree>();
  read->Add(favoritesPath, "Favorites", NodeKind::Folder).SetExpanded(true);  // as step 4 shows it
  if (!RegisterFolderFiles(*read, favoritesPath, progress)) return nullptr;
  return read;
}

void ShowFavorites(Tree& computer, Tree& read) { computer.TakeOver(read); }

void StartUpBeforeFavorites(MainWindowState& state, Registry& registry,
                            const std::optional<BackupChoice>& backupForThisRun,
                            const DetectionPlaces& places) {
  Session& session = state.session;
  // 1: where the Favorites are.
  const std::string registryFavorites = ReadFavoritesValue(registry);
  session.favoritesPath = FavoritesPathFrom(registryFavorites);
  // 2, 3: where the backups of the handheld are, and the "User:" box.
  StartUpBackup(state, registry, backupForThisRun, places);
  state.StateChanged();

  // 4: the computer tree's root. Without a registry value the home folder's "Favorites" is
  // used, and made when missing, as a fresh machine has none.
  if (registryFavorites.empty() && !files::PathExists("", session.favoritesPath)) {
    files::CreateFolder(session.favoritesPath);
  }
  session.computer.Add(session.favoritesPath, "Favorites", NodeKind::Folder);
  session.computer.At(session.favoritesPath).SetExpanded(true);

  // 5: the bookmark folders.
  CreateMissingBookmarkFolders(session.favoritesPath);
}

void StartUpAfterFavorites(MainWindowState& state, Registry& registry, Seams& seams, StartUpThrough through,
                           const std::optional<std::string>& databaseForThisRun) {
  Session& session = state.session;
  // 7: a database chosen by hand.
  session.databasePath = databaseForThisRun ? *databaseForThisRun : FindDatabasePath(registry);
  StartUpHistory(state, registry, seams);
  StartUpCodePage(state, registry, seams);
  if (!Reached(through, StartUpThrough::HandheldTree)) return;

  // 8: the handheld tree.
  LoadHandheldBookmarks(state, seams);
  if (!Reached(through, StartUpThrough::All)) return;

  // 9: a hand-chosen database decides which database is used, so no other user can be picked.
  if (!session.databasePath.empty()) {
    state.users.enabled = false;
    state.StateChanged();
  }
}

}  // namespace linkstow
