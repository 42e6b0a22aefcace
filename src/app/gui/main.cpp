// linkstow: the main window over the core. Reads the command line, then starts the program:
// settings store, start-up sequence, and only when both succeeded, the window.

#include <QApplication>
#include <QCommandLineParser>
#include <optional>
#include <string>

#include "app/gui/program.h"
#include "app/gui/qt_seams.h"
#include "version.h"

namespace {

// The settings file named by --registry, or nothing for the usual place.
std::optional<std::string> SettingsFileFromCommandLine(const QApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Moves web bookmarks between the Favorites folder and a Palm OS handheld's bookmark database."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption registry(QStringList{QStringLiteral("registry")},
                                    QStringLiteral("Keep the settings in the registry file FILE."),
                                    QStringLiteral("FILE"));
  parser.addOption(registry);
  parser.process(application);  // answers --help and --version, refuses unknown options
  if (!parser.isSet(registry)) return std::nullopt;
  return parser.value(registry).toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(linkstow::kProgramTitle));
  QApplication::setApplicationVersion(QString::fromUtf8(linkstow::kVersion));
  const std::optional<std::string> settingsFile = SettingsFileFromCommandLine(application);

  linkstow::gui::QtSeams seams;
  linkstow::gui::Program program;
  if (!linkstow::gui::StartProgram(settingsFile, program, seams.seams)) return 1;
  seams.SetParentWindow(program.window.get());
  program.window->ShowCentred();
  return QApplication::exec();
}
