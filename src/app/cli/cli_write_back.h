// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The end of `update` and `rewrite`: the database the loader read is written back as "Update
// Bookmarks" writes it, or the command fails when nothing was loaded.

#include "app/cli/cli_commands.h"
#include "app/cli/console_seams.h"
#include "app/main_window_state.h"

namespace linkstow::cli {

// Releases the loader's held messages, then writes and releases the writer's; sets the exit code.
void WriteBackLoadedDatabase(MainWindowState& state, ConsoleSeams& console, Cli& cli);

}  // namespace linkstow::cli
