#include "app/cli/cli_commands.h"

namespace linkstow::cli {

void AddDatabaseCommands(CLI::App& /*app*/, Cli& /*cli*/) {}

}  // namespace linkstow::cli
