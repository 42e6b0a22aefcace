// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `--jpilot [DIR]` and `--backup-folder DIR`: a backup layout chosen for one run, beside
// `--registry`, on every command that starts up.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_state.h"
#include "hotsync/backup_layout.h"
#include "platform/ui_seams.h"

namespace linkstow::cli {

struct BackupOptions {
  std::vector<std::string> jpilot;  // the option given without DIR holds nothing
  std::optional<std::string> backupFolder;
  CLI::Option* jpilotOption = nullptr;
};

// Adds both options to a subcommand; they exclude each other.
void AddBackupOptions(CLI::App& command, BackupOptions& options);

// The backup the options choose, folders made absolute (the install list and the pilot-xfer
// command name files by their whole path); nullopt when neither is given. `--jpilot` without DIR
// is $JPILOT_HOME/.jpilot, else ~/.jpilot.
std::optional<BackupChoice> BackupForThisRun(const BackupOptions& options);

// The database history of a command that writes a database without the rest of start-up: as the
// settings store (`registryFile`, else the usual one) says, StartUpHistory's way; a store that
// cannot be opened leaves the default number of versions.
void StartUpHistoryForThisRun(MainWindowState& state, const std::optional<std::string>& registryFile,
                              Seams& seams);

}  // namespace linkstow::cli
