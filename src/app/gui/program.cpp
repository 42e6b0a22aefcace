// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/program.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <exception>

#include "app/about/about_actions.h"
#include "app/startup.h"
#include "platform/settings_location.h"

namespace linkstow::gui {
namespace {

// A file named on the command line, made whole as the file dialog would have given it: relative
// to the folder the program was started in, with the platform's separators.
std::optional<std::string> DatabaseChosenOnCommandLine(const std::optional<std::string>& databaseFile) {
  if (!databaseFile || databaseFile->empty()) return std::nullopt;
  const QString absolute = QFileInfo(QString::fromStdString(*databaseFile)).absoluteFilePath();
  return ChosenDatabasePath(QDir::toNativeSeparators(absolute).toStdString());
}

}  // namespace

bool StartProgram(const std::optional<std::string>& settingsFile, Program& program, Seams& seams,
                  const std::optional<std::string>& databaseFile) {
  try {
    program.registry = OpenSettingsStore(settingsFile);
    RunStartUp(program.state, *program.registry, seams, StartUpThrough::All, std::nullopt,
               DatabaseChosenOnCommandLine(databaseFile));
  } catch (const std::exception& error) {  // linkstow::Error above all
    seams.messages.Show(error.what(), MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  program.window = std::make_unique<MainWindow>(program.state, *program.registry, seams);
  return true;
}

}  // namespace linkstow::gui
