// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console companion's commands. Each group registers its subcommands on the application;
// a command reports through the Cli streams and sets the exit code.

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>

namespace linkstow::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct Cli {
  std::ostream& out;
  std::ostream& err;
  int exitCode = kExitOk;
};

// Adds `--registry FILE` to a subcommand.
void AddRegistryOption(CLI::App& command, std::optional<std::string>& registryFile);

void AddSettingsCommands(CLI::App& app, Cli& cli);   // settings, users
void AddFavoritesCommands(CLI::App& app, Cli& cli);  // favorites, shortcut-url
void AddDatabaseCommands(CLI::App& app, Cli& cli);   // dump, info, rewrite
void AddSyncCommand(CLI::App& app, Cli& cli);        // sync
void AddUpdateCommand(CLI::App& app, Cli& cli);      // update
void AddHistoryCommands(CLI::App& app, Cli& cli);    // history, restore
void AddHtmlCommands(CLI::App& app, Cli& cli);       // export-html, import-html
void AddFindCommands(CLI::App& app, Cli& cli);       // find, find-duplicates
void AddHelpCommand(CLI::App& app, Cli& cli);        // help [COMMAND]
// import-browser
void AddBrowserImportCommand(CLI::App& app, Cli& cli);

// Parses the arguments and runs the command: 0 on success, 1 on a failure (reported on the
// error stream), 2 on a usage error.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace linkstow::cli
