#include "app/gui/program.h"

#include <exception>

#include "app/startup.h"
#include "platform/settings_location.h"

namespace linkstow::gui {

bool StartProgram(const std::optional<std::string>& settingsFile, Program& program, Seams& seams) {
  try {
    program.registry = OpenSettingsStore(settingsFile);
    RunStartUp(program.state, *program.registry, seams);
  } catch (const std::exception& error) {  // linkstow::Error above all
    seams.messages.Show(error.what(), MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  program.window = std::make_unique<MainWindow>(program.state, *program.registry, seams);
  return true;
}

}  // namespace linkstow::gui
