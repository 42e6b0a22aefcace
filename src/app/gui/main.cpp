// linkstow: the main window over the core. Reads the command line, then starts the program:
// settings store, start-up sequence, and only when both succeeded, the window.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>
#include <string>
#include <string_view>

#include "app/gui/program.h"
#include "app/gui/qt_seams.h"
#include "version.h"

namespace {

struct CommandLine {
  QCommandLineParser parser;
  QCommandLineOption registry{QStringList{QStringLiteral("registry")},
                              QStringLiteral("Keep the settings in the registry file FILE."),
                              QStringLiteral("FILE")};

  CommandLine() {
    parser.setApplicationDescription(QStringLiteral(
        "Moves web bookmarks between the Favorites folder and a Palm OS handheld's bookmark database."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(registry);
  }
};

void NameTheProgram() {
  QCoreApplication::setApplicationName(QString::fromUtf8(linkstow::kProgramTitle));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(linkstow::kVersion));
}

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

// The settings file named by --registry, or nothing for the usual place.
std::optional<std::string> SettingsFileFromCommandLine(const QApplication& application) {
  CommandLine commandLine;
  commandLine.parser.process(application);  // answers --help and --version, refuses unknown options
  if (!commandLine.parser.isSet(commandLine.registry)) return std::nullopt;
  return commandLine.parser.value(commandLine.registry).toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
  AnswerHelpAndVersionWithoutADisplay(argc, argv);
  QApplication application(argc, argv);
  NameTheProgram();
  const std::optional<std::string> settingsFile = SettingsFileFromCommandLine(application);

  linkstow::gui::QtSeams seams;
  linkstow::gui::Program program;
  if (!linkstow::gui::StartProgram(settingsFile, program, seams.seams)) return 1;
  seams.SetParentWindow(program.window.get());
  program.window->ShowCentred();
  return QApplication::exec();
}
