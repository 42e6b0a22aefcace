// linkstow: the main window over the core. Reads the command line, opens the settings store,
// runs the start-up sequence before any window exists, then shows Form1.

#include <QApplication>
#include <QCommandLineParser>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/gui/form1.h"
#include "app/gui/qt_seams.h"
#include "app/startup.h"
#include "platform/settings_location.h"
#include "trees/workspace.h"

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
  QApplication::setApplicationVersion(QStringLiteral(LINKSTOW_VERSION));
  const std::optional<std::string> settingsFile = SettingsFileFromCommandLine(application);

  linkstow::gui::QtSeams seams;
  linkstow::Workspace workspace;
  std::unique_ptr<linkstow::Registry> registry;
  try {
    registry = linkstow::OpenSettingsStore(settingsFile);
    linkstow::RunStartUp(workspace, *registry, seams.seams);
  } catch (const std::exception& error) {
    // The start-up error path: one box with the description, and the window is never shown.
    seams.messages.Show(error.what(), linkstow::MessageButtons::Ok, linkstow::MessageIcon::None);
    return 1;
  }

  linkstow::gui::Form1 form(workspace, *registry, seams.seams);
  seams.SetParentWindow(&form);
  form.ShowCentred();
  return QApplication::exec();
}
