#pragma once

// `--jpilot [DIR]` and `--backup-folder DIR`: a backup layout chosen for one run, beside
// `--registry`, on every command that starts up.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "hotsync/backup_layout.h"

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

}  // namespace linkstow::cli
