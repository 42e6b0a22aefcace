// `linkstow-cli sync`: start-up through the handheld tree, then "Synchronize", with every
// message box printed instead of shown.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/cli/cli_backup.h"
#include "app/cli/cli_commands.h"
#include "app/cli/console_seams.h"
#include "app/commands.h"
#include "app/startup.h"
#include "platform/error.h"
#include "platform/settings_location.h"
#include "sync/synchronize.h"

namespace linkstow::cli {
namespace {

struct SyncOptions {
  std::optional<std::string> registryFile;
  BackupOptions backup;
  bool yes = false;
  bool no = false;
};

void RunSync(const SyncOptions& options, Cli& cli) {
  // The duplicate-title warning is answered as the command line says; without an answer, No.
  ConsoleSeams console(cli.out, cli.err, options.yes ? Answer::Yes : Answer::No);
  Seams& seams = console.seams;

  MainWindowState state;
  console.messages.Hold();  // start-up's messages tell why it failed, if it does
  try {
    const std::unique_ptr<Registry> registry = OpenSettingsStore(options.registryFile);
    RunStartUp(state, *registry, seams, StartUpThrough::HandheldTree, BackupForThisRun(options.backup));
  } catch (const Error& e) {
    console.messages.Release(/*failed=*/true);
    cli.err << "linkstow-cli: " << e.what() << "\n";
    cli.exitCode = kExitFailure;
    return;
  }
  console.messages.Release(/*failed=*/!state.synchronizeEnabled);
  // The window disables "Synchronize" when no database was found; the loader has said why.
  if (!state.synchronizeEnabled) {
    cli.err << "linkstow-cli: no bookmark database was loaded, so there is nothing to synchronize\n";
    cli.exitCode = kExitFailure;
    return;
  }
  Synchronize(state, seams);
  cli.exitCode = kExitOk;
}

}  // namespace

void AddSyncCommand(CLI::App& app, Cli& cli) {
  auto options = std::make_shared<SyncOptions>();
  CLI::App* command = app.add_subcommand(
      "sync",
      "Runs start-up as the window does, then \"Synchronize\": copies every handheld link that its "
      "\"Links 01\" ... \"Links 10\" folder lacks. Each message is printed.");
  AddRegistryOption(*command, options->registryFile);
  AddBackupOptions(*command, options->backup);
  CLI::Option* yes = command->add_flag("--yes", options->yes, "Answer Yes to the duplicate-title warning");
  CLI::Option* no =
      command->add_flag("--no", options->no, "Answer No to the duplicate-title warning (the default)");
  yes->excludes(no);
  command->callback([options, &cli] { RunSync(*options, cli); });
}

}  // namespace linkstow::cli
