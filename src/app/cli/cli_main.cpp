// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/cli_commands.h"
#include "platform/error.h"
#include "platform/settings_location.h"
#include "version.h"

namespace linkstow::cli {

void AddRegistryOption(CLI::App& command, std::optional<std::string>& registryFile) {
  command.add_option("--registry", registryFile, "The settings file that stands in for the registry")
      ->type_name("FILE");
}

void AddHelpCommand(CLI::App& app, Cli& cli) {
  auto command = std::make_shared<std::string>();
  CLI::App* help = app.add_subcommand("help", "Print this help, or a command's help");
  help->add_option("COMMAND", *command, "The command to describe");
  help->callback([&app, &cli, command] {
    if (command->empty()) {
      // app.help() would describe the command being run, which is this one.
      cli.out << app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
      return;
    }
    try {
      cli.out << app.get_subcommand(*command)->help();
    } catch (const CLI::OptionNotFound&) {
      cli.err << "linkstow-cli: there is no command \"" << *command << "\"\n"
              << "Run with --help for more information.\n";
      cli.exitCode = kExitUsage;
    }
  });
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "linkstow-cli: the console companion of Linkstow, which moves web bookmarks between a PC's "
      "Favorites folder and a Palm OS handheld's bookmark database.",
      "linkstow-cli"};
  app.set_version_flag("-V,--version", std::string("linkstow-cli ") + kVersion);
  app.footer(kSettingsPlace);
  app.require_subcommand(1);
  Cli cli{out, err};
  AddSettingsCommands(app, cli);
  AddFavoritesCommands(app, cli);
  AddDatabaseCommands(app, cli);
  AddSyncCommand(app, cli);
  AddUpdateCommand(app, cli);
  AddHistoryCommands(app, cli);
  AddBrowserImportCommand(app, cli);
  AddHtmlCommands(app, cli);
  AddFindCommands(app, cli);
  AddHelpCommand(app, cli);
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

// A command whose output cannot be written (a full disk behind standard output) has failed,
// whatever it did otherwise. RunCli answers every failure of a run; an exception that still
// escapes is a fault in the command setup, and ending the program on it is what should happen.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  const int code = linkstow::cli::RunCli(argc, argv, std::cout, std::cerr);
  errno = 0;
  std::cout.flush();
  if (!std::cout) {
    const int number = errno;
    std::cerr << "linkstow-cli: cannot write to standard output"
              << (number != 0 ? std::string(": ") + std::strerror(number) : std::string()) << "\n";
    return code == linkstow::cli::kExitOk ? linkstow::cli::kExitFailure : code;
  }
  return code;
}
