// SPDX-License-Identifier: GPL-3.0-or-later
// linkstow: the main window over the core. Reads the command line, then starts the program:
// settings store, start-up sequence, and only when both succeeded, the window.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/gui/program.h"
#include "app/gui/qt_seams.h"
#include "platform/settings_location.h"
#include "version.h"

namespace {

struct CommandLine {
  QCommandLineParser parser;
  QCommandLineOption registry{QStringList{QStringLiteral("registry")},
                              QStringLiteral("Keep the settings in the registry file FILE."),
                              QStringLiteral("FILE")};

  CommandLine() {
    parser.setApplicationDescription(QStringLiteral("Moves web bookmarks between the Favorites folder and a "
                                                    "Palm OS handheld's bookmark database.\n\n") +
                                     QString::fromUtf8(linkstow::kSettingsPlace));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(registry);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A bookmark database to open for this run, as if chosen with Browse."),
        QStringLiteral("[FILE]"));
  }
};

void NameTheProgram() {
  QCoreApplication::setApplicationName(QString::fromUtf8(linkstow::kProgramTitle));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(linkstow::kVersion));
}

struct Arguments {
  std::optional<std::string> settingsFile;  // --registry
  std::optional<std::string> databaseFile;  // FILE
};

// The options the parser answers by itself and then ends the program.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") return false;
    if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all" ||
        argument == "-v" || argument == "--version") {
      return true;
    }
  }
  return false;
}

// --help and --version need no display: they are answered before the window system is reached,
// on a core application, so they work over ssh or in a script. (Qt's own options, such as
// -platform, are then unknown and named as such.)
void AnswerHelpAndVersionWithoutADisplay(int argc, char* argv[]) {
  if (!AsksForHelpOrVersion(argc, argv)) return;
  int count = argc;
  const QCoreApplication core(count, argv);
  NameTheProgram();
  CommandLine commandLine;
  commandLine.parser.process(core);  // answers and ends the program, or refuses unknown options
}

// The settings file named by --registry (nothing for the usual place) and the database named by
// FILE (nothing for the one the settings name). More than one FILE is refused.
Arguments ArgumentsFromCommandLine(const QApplication& application) {
  CommandLine commandLine;
  commandLine.parser.process(application);  // answers --help and --version, refuses unknown options
  Arguments arguments;
  if (commandLine.parser.isSet(commandLine.registry)) {
    arguments.settingsFile = commandLine.parser.value(commandLine.registry).toStdString();
  }
  const QStringList files = commandLine.parser.positionalArguments();
  if (files.size() > 1) {
    // As the parser itself ends on an unknown option.
    std::fputs("linkstow: give at most one bookmark database FILE.\n", stderr);
    std::exit(EXIT_FAILURE);
  }
  if (!files.isEmpty()) arguments.databaseFile = files.front().toStdString();
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  AnswerHelpAndVersionWithoutADisplay(argc, argv);
  QApplication application(argc, argv);
  NameTheProgram();
  // The desktop entry, the icons and the metainfo are all named by this id.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(linkstow::kDesktopId));
  const Arguments arguments = ArgumentsFromCommandLine(application);

  linkstow::gui::QtSeams seams;
  linkstow::gui::Program program;
  if (!linkstow::gui::StartProgram(arguments.settingsFile, program, seams.seams, arguments.databaseFile))
    return 1;
  seams.SetParentWindow(program.window.get());
  program.window->ShowCentred();
  return QApplication::exec();
}
