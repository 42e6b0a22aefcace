// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/cli_write_back.h"

#include <ostream>

#include "app/commands.h"

namespace linkstow::cli {

// Expects the loader's messages to be still held, and goes on to write only if the load enabled
// updating.
void WriteBackLoadedDatabase(MainWindowState& state, ConsoleSeams& console, Cli& cli) {
  console.messages.Release(/*failed=*/!state.updateEnabled);
  if (!state.updateEnabled) {  // the loader has said why
    cli.err << "linkstow-cli: no bookmark database was loaded, so there is nothing to write\n";
    cli.exitCode = kExitFailure;
    return;
  }
  console.messages.Hold();
  // Held again because only the result, 1 for a completed write, tells which stream the writer's
  // messages belong on.
  const bool written = WriteHandheldBookmarks(state, console.seams) == 1;
  console.messages.Release(/*failed=*/!written);
  cli.exitCode = written ? kExitOk : kExitFailure;
}

}  // namespace linkstow::cli
