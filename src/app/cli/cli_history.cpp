// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli history` and `restore ID`: the versions kept of the database in effect (or of one
// named with --database), and one of them put back as "Update Bookmarks" writes a database.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/cli/cli_backup.h"
#include "app/cli/cli_commands.h"
#include "app/cli/console_seams.h"
#include "app/commands.h"
#include "app/startup.h"
#include "handheld/database_history.h"
#include "platform/error.h"
#include "platform/settings_location.h"

namespace linkstow::cli {
namespace {

using Json = nlohmann::ordered_json;

// Both commands choose a database the same way. ChooseDatabase opens the settings, puts a path in
// the session and starts the history, all on the MainWindowState that the listing or the restore
// then works on. Listing keeps standard output for its JSON and leaves an Error to RunCli;
// restoring prints its messages and sets cli.exitCode itself. Parsing runs after the commands are
// added, so each callback holds its options through a shared pointer.
struct HistoryOptions {
  std::optional<std::string> registryFile;
  BackupOptions backup;
  std::optional<std::string> database;
  std::string id;  // restore's
};

// The database the options name, as start-up would choose it, and its history.
void ChooseDatabase(const HistoryOptions& options, MainWindowState& state, Seams& seams) {
  const std::unique_ptr<Registry> registry = OpenSettingsStore(options.registryFile);
  if (options.database) {
    state.session.databasePath = *options.database;
  } else {
    // Start-up settles state.backup before the check below reads its kind. A database path found
    // through the settings is enough by itself: the Error needs both no backup and an empty path.
    StartUpBackup(state, *registry, BackupForThisRun(options.backup), DetectionPlacesFromEnvironment());
    state.session.databasePath = FindDatabasePath(*registry);
    if (state.backup.kind == BackupKind::None && state.session.databasePath.empty()) {
      throw Error(
          "No backup of your handheld was found, so there is no database to look for versions of. "
          "Choose one with --jpilot, --backup-folder or --database.");
    }
  }
  StartUpHistory(state, *registry, seams);
}

void PrintHistory(const HistoryOptions& options, Cli& cli) {
  ConsoleSeams console(cli.err, cli.err);
  MainWindowState state;
  ChooseDatabase(options, state, console.seams);
  Json list = Json::array();
  for (const DatabaseVersion& version : ListHandheldVersions(state)) {
    // A version without a link count gets null, which a script can tell from a version holding 0
    // links.
    list.push_back(Json{{"id", version.id},
                        {"time", HistoryTimeText(version.time)},
                        {"links", version.links ? Json(*version.links) : Json(nullptr)}});
  }
  // Bytes that are not valid UTF-8 are printed as U+FFFD; dump's default, strict handling, would
  // throw and leave no list at all.
  cli.out << list.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

void Restore(const HistoryOptions& options, Cli& cli) {
  ConsoleSeams console(cli.out, cli.err);
  MainWindowState state;
  console.messages.Hold();  // why no database could be chosen, if so
  // Caught here rather than left to RunCli, so that the held messages are released before the
  // reason is printed. The exit code is the same either way.
  try {
    ChooseDatabase(options, state, console.seams);
  } catch (const Error& e) {
    console.messages.Release(/*failed=*/true);
    cli.err << "linkstow-cli: " << e.what() << "\n";
    cli.exitCode = kExitFailure;
    return;
  }
  console.messages.Release(/*failed=*/false);
  console.messages.Hold();
  // An answer of 1 alone counts as restored, and it decides both how the held messages are
  // released and the exit code.
  const bool restored = RestoreHandheldBookmarks(state, console.seams, options.id) == 1;
  console.messages.Release(/*failed=*/!restored);
  cli.exitCode = restored ? kExitOk : kExitFailure;
}

void AddDatabaseChoice(CLI::App& command, HistoryOptions& options) {
  AddRegistryOption(command, options.registryFile);
  AddBackupOptions(command, options.backup);
  CLI::Option* database =
      command.add_option("--database", options.database, "The bookmark database (a .PDB file) instead")
          ->type_name("FILE");
  // AddBackupOptions has to come first: CLI11 throws when an option excluded by name, as
  // --backup-folder is below, is not yet on the command.
  database->excludes(options.backup.jpilotOption);
  database->excludes("--backup-folder");
}

}  // namespace

void AddHistoryCommands(CLI::App& app, Cli& cli) {
  auto historyOptions = std::make_shared<HistoryOptions>();
  CLI::App* history = app.add_subcommand(
      "history",
      "Print the versions kept of the bookmark database in effect, newest first, as JSON: each one's id, "
      "when it was kept and how many links it holds");
  AddDatabaseChoice(*history, *historyOptions);
  history->callback([historyOptions, &cli] { PrintHistory(*historyOptions, cli); });

  auto restoreOptions = std::make_shared<HistoryOptions>();
  CLI::App* restore = app.add_subcommand(
      "restore",
      "Put a kept version of the bookmark database back as \"Update Bookmarks\" writes it, handing it on as "
      "the backup's layout says; the version it replaces is kept too. Each message is printed.");
  restore->add_option("ID", restoreOptions->id, "The version's id, as history prints it")->required();
  AddDatabaseChoice(*restore, *restoreOptions);
  restore->callback([restoreOptions, &cli] { Restore(*restoreOptions, cli); });
}

}  // namespace linkstow::cli
