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
#include "app/gui/qt_command_line.h"
#include "app/gui/qt_seams.h"
#include "app/gui/translations.h"
#include "platform/settings_location.h"
#include "platform/translation.h"
#include "platform/user_languages.h"
#include "version.h"

namespace {

// The texts of --help are in the user's language once the translations are installed; before,
// only the options are read.
struct CommandLine {
  QCommandLineParser parser;
  QCommandLineOption registry{
      QStringList{QStringLiteral("registry")},
      QCoreApplication::translate("Command line", "Keep the settings in the registry file FILE."),
      QStringLiteral("FILE")};
  // -V as linkstow-cli spells it, beside Qt's -v and --version.
  QCommandLineOption versionAsTheConsoleSpellsIt{
      QStringList{QStringLiteral("V")},
      QCoreApplication::translate("Command line", "Displays version information.")};
  QCommandLineOption help;
  QCommandLineOption version;

  CommandLine() : help(QStringLiteral("h")), version(QStringLiteral("v")) {
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "Command line",
            "Moves web bookmarks between the Favorites folder and a Palm OS handheld's "
            "bookmark database.") +
        QStringLiteral("\n\n") +
        QString::fromStdString(linkstow::i18n::Tr("Settings file", linkstow::kSettingsPlace)));
    help = parser.addHelpOption();
    version = parser.addVersionOption();
    versionAsTheConsoleSpellsIt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(versionAsTheConsoleSpellsIt);
    parser.addOption(registry);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Command line",
                                    "A bookmark database to open for this run, as if chosen with Browse."),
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

[[noreturn]] void RefuseSecondDatabaseFile() {
  // As the parser itself ends on an unknown option: the program's name, then the reason.
  const QString line =
      QStringLiteral("linkstow: %1\n")
          .arg(QCoreApplication::translate("Command line", "give at most one bookmark database FILE."));
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::exit(EXIT_FAILURE);
}

// Every option is checked before the window system is reached: --help, --version and -V are
// answered, and a wrong command line refused, on a core application, so they work over ssh or in
// a script and never end in the platform's failure to find a display. Qt's own options (such as
// -platform) are left for QApplication.
void AnswerTheCommandLineWithoutADisplay(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  arguments = linkstow::gui::WithoutQtOptions(arguments);
  CommandLine commandLine;
  const bool parsed = commandLine.parser.parse(arguments);
  const bool answered = parsed && (commandLine.parser.isSet(commandLine.help) ||
                                   commandLine.parser.isSet(commandLine.version) ||
                                   commandLine.parser.isSet(commandLine.versionAsTheConsoleSpellsIt));
  const bool twoFiles = parsed && !answered && commandLine.parser.positionalArguments().size() > 1;
  if (parsed && !answered && !twoFiles) return;  // the window's command line, read again once Qt has started
  int count = argc;
  const QCoreApplication core(count, argv);
  NameTheProgram();
  linkstow::gui::InstalledTranslations translations;
  linkstow::gui::InstallTranslations(translations, linkstow::i18n::UserLanguages());
  if (twoFiles) RefuseSecondDatabaseFile();
  CommandLine translated;
  // Only --version shows the version, so only here does it carry the licence below it: the parser
  // prints it, on Windows in a message box when there is no console.
  QCoreApplication::setApplicationVersion(QString::fromUtf8(linkstow::kVersion) + QLatin1Char('\n') +
                                          QString::fromUtf8(linkstow::kLicenceNotice));
  if (parsed && commandLine.parser.isSet(commandLine.versionAsTheConsoleSpellsIt))
    translated.parser.showVersion();
  translated.parser.process(arguments);  // answers and ends the program, or refuses what is wrong
}

// The settings file named by --registry (nothing for the usual place) and the database named by
// FILE (nothing for the one the settings name), from the arguments as Qt has them (on Windows in
// full Unicode).
Arguments ArgumentsFromCommandLine(const QApplication& application) {
  CommandLine commandLine;
  commandLine.parser.process(application);
  Arguments arguments;
  if (commandLine.parser.isSet(commandLine.registry)) {
    arguments.settingsFile = commandLine.parser.value(commandLine.registry).toStdString();
  }
  const QStringList files = commandLine.parser.positionalArguments();
  if (files.size() > 1) RefuseSecondDatabaseFile();
  if (!files.isEmpty()) arguments.databaseFile = files.front().toStdString();
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  AnswerTheCommandLineWithoutADisplay(argc, argv);
  QApplication application(argc, argv);
  NameTheProgram();
  linkstow::gui::InstalledTranslations translations;
  linkstow::gui::InstallTranslations(translations, linkstow::i18n::UserLanguages());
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
