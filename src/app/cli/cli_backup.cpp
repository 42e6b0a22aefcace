// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/cli_backup.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/startup.h"
#include "hotsync/backup_detection.h"
#include "hotsync/jpilot_folder.h"
#include "platform/error.h"
#include "platform/settings_location.h"

namespace linkstow::cli {
namespace {

// A relative folder is resolved against the current one: from /home/u, "old/../pda" becomes
// /home/u/pda. The ".." is removed in the text alone, without following symbolic links. On failure
// the folder stays as given.
std::string Absolute(const std::string& folder) {
#ifdef _WIN32
  // std::filesystem would read the UTF-8 path in the ANSI code page.
  return folder;
#else
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(std::filesystem::path(folder), error);
  return error ? folder : whole.lexically_normal().string();
#endif
}

}  // namespace

void AddBackupOptions(CLI::App& command, BackupOptions& options) {
  options.jpilotOption = command
                             .add_option("--jpilot", options.jpilot,
                                         "Use J-Pilot's backups in DIR (default: $JPILOT_HOME/.jpilot, else "
                                         "~/.jpilot) for this run")
                             ->expected(0, 1)
                             ->type_name("[DIR]");
  CLI::Option* folder = command
                            .add_option("--backup-folder", options.backupFolder,
                                        "Use the folder of backups DIR (pilot-xfer's -b/-s/-u) for this run")
                            ->type_name("DIR");
  // Giving both options is a parse error, so the order of the checks in BackupForThisRun does not
  // decide between them.
  options.jpilotOption->excludes(folder);
}

std::optional<BackupChoice> BackupForThisRun(const BackupOptions& options) {
  if (options.backupFolder) {
    if (options.backupFolder->empty()) throw Error("--backup-folder needs a folder.");
    // The port stays empty here; ChooseBackup fills in the stored one for this kind.
    return BackupChoice{BackupKind::Folder, Absolute(*options.backupFolder), ""};
  }
  if (options.jpilotOption != nullptr && options.jpilotOption->count() > 0) {
    // --jpilot without DIR may leave no text or an empty one; both lead to the default folder.
    std::string folder = options.jpilot.empty() ? std::string() : options.jpilot.front();
    if (folder.empty()) {
      const DetectionPlaces places = DetectionPlacesFromEnvironment();
      folder = DefaultJPilotFolder(places.jpilotHome, places.home);
      if (folder.empty()) throw Error("--jpilot without a folder needs $HOME or $JPILOT_HOME to be set.");
    }
    return BackupChoice{BackupKind::JPilot, Absolute(folder), ""};
  }
  return std::nullopt;
}

void StartUpHistoryForThisRun(MainWindowState& state, const std::optional<std::string>& registryFile,
                              Seams& seams) {
  std::unique_ptr<Registry> registry;
  try {
    registry = OpenSettingsStore(registryFile);
  } catch (const Error&) {
    // No settings to read: the history keeps its default.
  }
  if (registry) {
    StartUpHistory(state, *registry, seams);
    return;
  }
  state.history = DefaultHistory();
}

}  // namespace linkstow::cli
