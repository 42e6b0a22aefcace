#include <iostream>
#include <string>

#include "app/cli/cli_commands.h"
#include "platform/error.h"
#include "version.h"

namespace linkstow::cli {

void AddRegistryOption(CLI::App& command, std::optional<std::string>& registryFile) {
  command.add_option("--registry", registryFile, "The settings file that stands in for the registry")
      ->type_name("FILE");
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "linkstow-cli: the console companion of Linkstow, which moves web bookmarks between a PC's "
      "Favorites folder and a Palm OS handheld's bookmark database.",
      "linkstow-cli"};
  app.set_version_flag("--version", std::string("linkstow-cli ") + kVersion);
  app.require_subcommand(1);
  Cli cli{out, err};
  AddSettingsCommands(app, cli);
  AddFavoritesCommands(app, cli);
  AddDatabaseCommands(app, cli);
  AddSyncCommand(app, cli);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return kExitOk;
  } catch (const CLI::CallForVersion&) {
    out << app.version() << "\n";
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    err << "linkstow-cli: " << e.what() << "\n"
        << "Run with --help for more information.\n";
    return kExitUsage;
  } catch (const Error& e) {
    err << "linkstow-cli: " << e.what() << "\n";
    return kExitFailure;
  } catch (const std::exception& e) {
    err << "linkstow-cli: " << e.what() << "\n";
    return kExitFailure;
  }
  return cli.exitCode;
}

}  // namespace linkstow::cli

// RunCli answers every failure of a run; an exception that still escapes is a fault in the
// command setup, and ending the program on it is what should happen.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  return linkstow::cli::RunCli(argc, argv, std::cout, std::cerr);
}
