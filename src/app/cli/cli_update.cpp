// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli update`: loads the database of the backup in effect and writes it back as
// "Update Bookmarks" does, hand-off included (J-Pilot's install list, the pilot-xfer command),
// every message printed instead of shown. The Favorites are not looked at.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/cli/cli_backup.h"
#include "app/cli/cli_commands.h"
#include "app/cli/cli_write_back.h"
#include "app/cli/console_seams.h"
#include "app/commands.h"
#include "app/startup.h"
#include "platform/error.h"
#include "platform/settings_location.h"

namespace linkstow::cli {
namespace {

struct UpdateOptions {
  std::optional<std::string> registryFile;
  BackupOptions backup;
};

void RunUpdate(const UpdateOptions& options, Cli& cli) {
  ConsoleSeams console(cli.out, cli.err);
  Seams& seams = console.seams;

  MainWindowState state;
  state.whenChangedOnDisk = WhenChangedOnDisk::Refuse;
  console.messages.Hold();  // the loader's messages tell why nothing was loaded, if so
  try {
    const std::unique_ptr<Registry> registry = OpenSettingsStore(options.registryFile);
    StartUpBackup(state, *registry, BackupForThisRun(options.backup), DetectionPlacesFromEnvironment());
    state.session.databasePath = FindDatabasePath(*registry);
    StartUpHistory(state, *registry, seams);
    LoadHandheldBookmarks(state, seams);
  } catch (const Error& e) {
    console.messages.Release(/*failed=*/true);
    cli.err << "linkstow-cli: " << e.what() << "\n";
    cli.exitCode = kExitFailure;
    return;
  }
  WriteBackLoadedDatabase(state, console, cli);
}

}  // namespace

void AddUpdateCommand(CLI::App& app, Cli& cli) {
  auto options = std::make_shared<UpdateOptions>();
  CLI::App* command = app.add_subcommand(
      "update",
      "Load the bookmark database of the backup in effect and write it back as \"Update Bookmarks\" does, "
      "handing it on as the backup's layout says (J-Pilot's install list, the pilot-xfer command). Each "
      "message is printed.");
  AddRegistryOption(*command, options->registryFile);
  AddBackupOptions(*command, options->backup);
  command->callback([options, &cli] { RunUpdate(*options, cli); });
}

}  // namespace linkstow::cli
