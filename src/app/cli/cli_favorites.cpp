#include "app/cli/cli_commands.h"

namespace linkstow::cli {

void AddFavoritesCommands(CLI::App& /*app*/, Cli& /*cli*/) {}

}  // namespace linkstow::cli
