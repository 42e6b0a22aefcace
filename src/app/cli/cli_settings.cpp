// SPDX-License-Identifier: GPL-3.0-or-later
#include <nlohmann/json.hpp>

#include "app/backup_settings.h"
#include "app/cli/cli_backup.h"
#include "app/cli/cli_commands.h"
#include "app/commands.h"
#include "app/startup.h"
#include "app/user_list.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/settings_location.h"

namespace linkstow::cli {
namespace {

// Start-up's findings are printed as JSON: the places for one command, the HotSync users for the
// other. Both open the settings store and let StartUpBackup fill a local MainWindowState, unless
// there is no backup or a user file is named. PrintSettings gathers its values in one object and
// prints it even after an Error in the later steps, while PrintUsers leaves an Error to RunCli and
// prints no list.
struct SettingsOptions {
  std::optional<std::string> registryFile;
  BackupOptions backup;
};

// When usersFile is given it replaces the search through the backup, and the backup options are
// then not read.
struct UsersOptions {
  std::optional<std::string> registryFile;
  std::optional<std::string> usersFile;
  BackupOptions backup;
};

// The values start-up would find, without its side effects (no folders made, no walk). The
// places are printed even when the user list then fails, since they tell where it was looked
// for; the user is then null and the error goes to the error stream.
void PrintSettings(Cli& cli, const SettingsOptions& options) {
  auto registry = OpenSettingsStore(options.registryFile);
  const std::optional<BackupChoice> forThisRun = BackupForThisRun(options.backup);
  const std::string favorites = FindFavoritesPath(*registry);
  MainWindowState state;
  state.backup = ChooseBackup(*registry, forThisRun, DetectionPlacesFromEnvironment());
  // For a backup of another kind, or none, this prints as an empty string, whereas the backup
  // fields below become null when there is none.
  state.session.palmDesktopFolder = state.backup.kind == BackupKind::HotSync ? state.backup.folder : "";
  state.session.databasePath = FindDatabasePath(*registry);
  const bool none = state.backup.kind == BackupKind::None;
  // This JSON type sorts its keys, so the output begins with BackupFolder whatever the order here.
  // HotSyncUser and Database stay null unless the steps below get far enough to fill them.
  nlohmann::json settings = {
      {"FavoritesPath", favorites},
      {"PalmDesktopFolder", state.session.palmDesktopFolder},
      {"DatabasePath", state.session.databasePath},
      {"HotSyncUser", nullptr},
      {"BackupLayout", none ? nullptr : nlohmann::json(BackupKindName(state.backup.kind))},
      {"BackupFolder", none ? nullptr : nlohmann::json(state.backup.folder)},
      {"Database", nullptr}};
  std::optional<std::string> failure;
  try {
    if (!none) {
      StartUpBackup(state, *registry, forThisRun, DetectionPlacesFromEnvironment());
      if (state.backup.kind == BackupKind::HotSync) settings["HotSyncUser"] = state.users.text;
    }
    // The database a load would read, or why there is none; not a failure of this command.
    if (none && state.session.databasePath.empty()) {
      settings["DatabaseMissing"] = kNoBackupChosenMessage;
    } else {
      // Also reached without a backup when the settings give a database path, so the layout is
      // opened for that case too.
      const std::unique_ptr<BackupLayout> layout = OpenBackupLayout(state);
      const DatabasePaths paths = ChooseDatabasePaths(state.session.databasePath, *layout, state.users.text);
      // A reader finds either a path in Database or a reason in DatabaseMissing, a key that is
      // otherwise absent. If an Error cuts the steps short, Database is null and there is no such
      // reason.
      if (files::PathExists(paths.database, "")) {
        settings["Database"] = paths.database;
      } else {
        settings["DatabaseMissing"] = layout->MissingDatabaseMessage(state.users.text, paths);
      }
    }
  } catch (const Error& e) {
    // Kept until the JSON is out; letting it go on to RunCli would lose the places already found.
    failure = e.what();
  }
  cli.out << settings.dump(2) << "\n";
  if (failure) {
    cli.err << "linkstow-cli: " << *failure << "\n";
    cli.exitCode = kExitFailure;
  }
}

void PrintUsers(Cli& cli, const UsersOptions& options) {
  auto registry = OpenSettingsStore(options.registryFile);
  UserList users;
  if (options.usersFile) {
    LoadHotSyncUsersFromFile(*registry, *options.usersFile, users);
  } else {
    MainWindowState state;
    StartUpBackup(state, *registry, BackupForThisRun(options.backup), DetectionPlacesFromEnvironment());
    users = state.users;
  }
  const nlohmann::json list = {{"entries", users.entries}, {"selected", users.selected}};
  cli.out << list.dump(2) << "\n";
}

}  // namespace

// Each callback shares ownership of its options, which parsing fills after this function has
// returned. cli is held by reference, so it must outlive the parse.
void AddSettingsCommands(CLI::App& app, Cli& cli) {
  auto settingsOptions = std::make_shared<SettingsOptions>();
  auto* settings = app.add_subcommand("settings", "Print the places start-up finds, as JSON");
  AddRegistryOption(*settings, settingsOptions->registryFile);
  AddBackupOptions(*settings, settingsOptions->backup);
  settings->callback([&cli, settingsOptions] { PrintSettings(cli, *settingsOptions); });

  auto usersOptions = std::make_shared<UsersOptions>();
  auto* users =
      app.add_subcommand("users", "Print the HotSync users as the \"User:\" box holds them, as JSON");
  AddRegistryOption(*users, usersOptions->registryFile);
  AddBackupOptions(*users, usersOptions->backup);
  users->add_option("USERS_DAT", usersOptions->usersFile,
                    "The user file (default: the HotSync desktop folder's users.dat)");
  users->callback([&cli, usersOptions] { PrintUsers(cli, *usersOptions); });
}

}  // namespace linkstow::cli
