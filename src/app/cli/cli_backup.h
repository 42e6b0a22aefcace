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
#include "platform/code_page.h"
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

// The database history and the handheld's character set of a command that writes a database
// without the rest of start-up: as the settings store (`registryFile`, else the usual one) says,
// StartUpHistory's and StartUpCodePage's way; a store that cannot be opened leaves the default
// number of versions and, unless state.codePageForThisRun says otherwise, Windows-1252.
void StartUpHistoryForThisRun(MainWindowState& state, const std::optional<std::string>& registryFile,
                              Seams& seams);

// `--code-page SET` on a command that reads or writes a bookmark database: a name or number that
// text::CodePageFromText knows; any other is a usage error.
void AddCodePageOption(CLI::App& command, std::optional<std::string>& codePage);
// The set the option names; nullopt when it was not given.
std::optional<text::CodePage> CodePageOption(const std::optional<std::string>& codePage);
// For a command that reads a database without start-up: the set the option names, else the
// setting of the settings store (`registryFile`, else the usual one); Windows-1252 when the store
// cannot be opened. Raises an Error when the setting names no set.
text::CodePage CodePageForThisRun(const std::optional<std::string>& codePage,
                                  const std::optional<std::string>& registryFile);

}  // namespace linkstow::cli
