// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli sync`: start-up through the handheld tree, then "Synchronize", with every
// message box printed instead of shown.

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
#include "platform/error.h"
#include "platform/settings_location.h"
#include "sync/duplicate_titles.h"
#include "sync/synchronize.h"

namespace linkstow::cli {
namespace {

struct SyncOptions {
  std::optional<std::string> registryFile;
  BackupOptions backup;
  bool yes = false;
  bool no = false;
  bool dryRun = false;
};

using Json = nlohmann::ordered_json;

// Start-up as far as the handheld tree, as `startUp` runs it; false, said on the error stream,
// when it failed or loaded no database.
template <typename StartUp>
bool StartUpForSync(const SyncOptions& options, ConsoleSeams& console, MainWindowState& state, Cli& cli,
                    StartUp startUp) {
  console.messages.Hold();  // start-up's messages tell why it failed, if it does
  try {
    const std::unique_ptr<Registry> registry = OpenSettingsStore(options.registryFile);
    startUp(*registry, BackupForThisRun(options.backup));
  } catch (const Error& e) {
    console.messages.Release(/*failed=*/true);
    cli.err << "linkstow-cli: " << e.what() << "\n";
    cli.exitCode = kExitFailure;
    return false;
  }
  console.messages.Release(/*failed=*/!state.synchronizeEnabled);
  // The window disables "Synchronize" when no database was found; the loader has said why.
  if (!state.synchronizeEnabled) {
    cli.err << "linkstow-cli: no bookmark database was loaded, so there is nothing to synchronize\n";
    cli.exitCode = kExitFailure;
    return false;
  }
  return true;
}

// What "Synchronize" would copy and skip, as JSON; nothing is written, not even the folders
// start-up makes. A real run asks about handheld links that share a title first: the question
// is printed on the error stream, the plan is the one of a Yes.
void PrintSyncPlan(const SyncOptions& options, Cli& cli) {
  ConsoleSeams console(cli.err, cli.err);
  MainWindowState state;
  const bool started = StartUpForSync(
      options, console, state, cli, [&](Registry& registry, const std::optional<BackupChoice>& backup) {
        LookAtStartUp(state, registry, console.seams, backup, DetectionPlacesFromEnvironment());
      });
  if (!started) return;
  const Session& session = state.session;
  if (const std::string report = DuplicateTitleReport(session.handheld, kDuplicateReportLimit);
      !report.empty())
    cli.err << ConsoleLines(DuplicateTitleWarning(report)) << "\n";
  const SyncPlan plan = PlanSynchronize(session.handheld, session.computer, session.favoritesPath);
  Json copies = Json::array();
  for (const PlannedCopy& copy : plan.copies)
    copies.push_back(Json{{"title", copy.title}, {"url", copy.url}, {"file", copy.file}});
  Json skips = Json::array();
  for (const SkippedLink& skipped : plan.skipped)
    skips.push_back(Json{{"title", skipped.title}, {"reason", skipped.why}});
  cli.out << Json{{"copy", std::move(copies)}, {"skip", std::move(skips)}}.dump(
                 2, ' ', false, Json::error_handler_t::replace)
          << "\n";
  cli.exitCode = kExitOk;
}

void RunSync(const SyncOptions& options, Cli& cli) {
  if (options.dryRun) {
    PrintSyncPlan(options, cli);
    return;
  }
  // The duplicate-title warning is answered as the command line says; without an answer, No.
  ConsoleSeams console(cli.out, cli.err, options.yes ? Answer::Yes : Answer::No);
  MainWindowState state;
  const bool started = StartUpForSync(
      options, console, state, cli, [&](Registry& registry, const std::optional<BackupChoice>& backup) {
        RunStartUp(state, registry, console.seams, StartUpThrough::HandheldTree, backup);
      });
  if (!started) return;
  const SyncOutcome outcome = Synchronize(state, console.seams);
  // A shortcut that could not be written (a full disk, say) is a failure a script must see; a
  // link left out as "Synchronize" leaves it out is not.
  if (const int unwritten = UnwrittenLinks(outcome); unwritten > 0) {
    cli.err << "linkstow-cli: " << unwritten << (unwritten == 1 ? " link" : " links")
            << " could not be written to the computer\n";
    cli.exitCode = kExitFailure;
    return;
  }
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
  command->add_flag(
      "--dry-run", options->dryRun,
      "Print what Synchronize would copy (with each link's new file) and skip (with the reason), as "
      "JSON, and write nothing");
  command->callback([options, &cli] { RunSync(*options, cli); });
}

}  // namespace linkstow::cli
