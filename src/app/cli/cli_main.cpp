// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <clocale>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/cli_commands.h"
#include "app/cli/windows_console.h"
#include "platform/error.h"
#include "platform/qm_catalog.h"
#include "platform/settings_location.h"
#include "platform/translation.h"
#include "platform/user_languages.h"
#include "version.h"

namespace linkstow::cli {

void AddRegistryOption(CLI::App& command, std::optional<std::string>& registryFile) {
  command
      .add_option("--registry", registryFile,
                  i18n::Tr("Console", "The settings file that stands in for the registry"))
      ->type_name("FILE");
}

namespace {

// "settings, users, ..., help": the commands in the order --help lists them.
std::string CommandList(CLI::App& app) {
  std::string list;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    if (!list.empty()) list += ", ";
    list += command->get_name();
  }
  return list;
}

// The line for a command word that names no command, or for a command line without one.
std::string NoSuchCommandLine(CLI::App& app, std::string_view word) {
  if (word.empty())
    return i18n::Arg(i18n::Tr("Console", "linkstow-cli: name one of the commands %1.\n"), {CommandList(app)});
  return i18n::Arg(i18n::Tr("Console", "linkstow-cli: there is no command \"%1\"; the commands are %2.\n"),
                   {word, CommandList(app)});
}

// The line after a command line that could not be parsed.
std::string MoreHelpLine() { return i18n::Tr("Console", "Run with --help for more information.\n"); }

// CLI11's own words in the help (its headings and marks), in the user's language. Called before any
// option or command is added: each takes the group of options, and each command the group of
// commands and the formatter, from the application.
void TranslateHelpWords(CLI::App& app) {
  const std::shared_ptr<CLI::FormatterBase> formatter = app.get_formatter();
  formatter->label("Usage", i18n::Tr("Console", "Usage", "the heading of the help's command line"));
  formatter->label("OPTIONS", i18n::Tr("Console", "OPTIONS", "in the help's command line"));
  formatter->label("SUBCOMMAND", i18n::Tr("Console", "SUBCOMMAND", "in the help's command line"));
  formatter->label("SUBCOMMANDS", i18n::Tr("Console", "SUBCOMMANDS", "in the help's command line"));
  formatter->label("Positionals", i18n::Tr("Console", "Positionals", "the heading of the help's arguments"));
  formatter->label("REQUIRED", i18n::Tr("Console", "REQUIRED", "an option that must be given"));
  formatter->label("Needs", i18n::Tr("Console", "Needs", "the options an option goes with"));
  formatter->label("Excludes", i18n::Tr("Console", "Excludes", "the options an option cannot go with"));
  app.option_defaults()->group(i18n::Tr("Console", "Options", "the heading of the help's options"));
  app.group(i18n::Tr("Console", "Subcommands", "the heading of the help's commands"));
}

// The word where the command should stand: the first that is no option (the program's own
// options take no value).
std::string CommandWord(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") return i + 1 < argc ? argv[i + 1] : "";
    if (!word.starts_with('-')) return std::string(word);
  }
  return "";
}

}  // namespace

void AddHelpCommand(CLI::App& app, Cli& cli) {
  auto command = std::make_shared<std::string>();
  CLI::App* help = app.add_subcommand("help", i18n::Tr("Console", "Print this help, or a command's help"));
  help->add_option("COMMAND", *command, i18n::Tr("Console", "The command to describe"));
  help->callback([&app, &cli, command] {
    if (command->empty()) {
      // app.help() would describe the command being run, which is this one.
      cli.out << app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
      return;
    }
    try {
      cli.out << app.get_subcommand(*command)->help();
    } catch (const CLI::OptionNotFound&) {
      cli.err << NoSuchCommandLine(app, *command);
      cli.exitCode = kExitUsage;
    }
  });
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      i18n::Tr("Console",
               "linkstow-cli: the console companion of Linkstow, which moves web bookmarks between a PC's "
               "Favorites folder and a Palm OS handheld's bookmark database."),
      "linkstow-cli"};
  TranslateHelpWords(app);
  app.set_version_flag("-V,--version", std::string("linkstow-cli ") + kVersion + "\n" + kLicenceNotice,
                       i18n::Tr("Console", "Display program version information and exit"));
  app.footer(i18n::Tr("Settings file", kSettingsPlace));
  // Before the commands are added, which take it over.
  app.set_help_flag("-h,--help", i18n::Tr("Console", "Print this help message and exit"));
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
  // Each command made its own -h,--help before it took the application's group of options over.
  for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
    if (CLI::Option* help = command->get_help_ptr()) help->group(app.option_defaults()->get_group());
  }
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
    // No command ran: the word in its place is unknown, or missing.
    if (app.get_subcommands().empty()) {
      const std::string word = CommandWord(argc, argv);
      bool known = false;
      for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        known = known || command->check_name(word);
      }
      if (!known) {
        err << NoSuchCommandLine(app, word) << MoreHelpLine();
        return kExitUsage;
      }
    }
    err << "linkstow-cli: " << e.what() << "\n" << MoreHelpLine();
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
  // The messages in the user's language; the system's reasons (strerror) too, where it has them.
#ifdef LC_MESSAGES
  std::setlocale(LC_MESSAGES, "");
#endif
  std::vector<linkstow::i18n::QmCatalog> catalogs;
  if (const auto catalog = linkstow::i18n::CatalogFor(linkstow::i18n::UserLanguages())) {
    if (auto parsed = linkstow::i18n::QmCatalog::Parse(catalog->bytes))
      catalogs.push_back(*std::move(parsed));
  }
  const linkstow::i18n::CatalogTranslator translator(std::move(catalogs));
  linkstow::i18n::SetTranslator(&translator);
#ifdef _WIN32
  const linkstow::cli::ConsoleOutput console;
  const std::vector<std::string> arguments = linkstow::cli::WideArguments();
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  if (!pointers.empty()) {
    argc = static_cast<int>(pointers.size());
    pointers.push_back(nullptr);
  }
  const char* const* given = pointers.empty() ? argv : pointers.data();
#else
  const char* const* given = argv;
#endif
  const int code = linkstow::cli::RunCli(argc, given, std::cout, std::cerr);
  errno = 0;
  std::cout.flush();
  if (!std::cout) {
    const int number = errno;
    std::cerr << (number != 0
                      ? linkstow::i18n::Arg(linkstow::i18n::Tr("Console",
                                                               "linkstow-cli: cannot write to standard "
                                                               "output: %1\n"),
                                            {std::strerror(number)})
                      : linkstow::i18n::Tr("Console", "linkstow-cli: cannot write to standard output\n"));
    return code == linkstow::cli::kExitOk ? linkstow::cli::kExitFailure : code;
  }
  return code;
}
