// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's start: the settings store, the start-up sequence, then the main window, in
// that order. main() only reads the command line around it; tests run it with fake seams.

#include <memory>
#include <optional>
#include <string>

#include "app/gui/main_window.h"
#include "app/main_window_state.h"
#include "platform/registry_store.h"
#include "platform/ui_seams.h"

namespace linkstow::gui {

struct Program {
  std::unique_ptr<Registry> registry;
  MainWindowState state;
  std::unique_ptr<MainWindow> window;  // built, not yet shown
};

// Opens the settings store (the file named by --registry, else the usual place), runs the
// start-up sequence and builds the main window over the trees it filled. When any of it fails,
// shows one message box with the failure's description (OK only, no icon, the program's title)
// and returns false; no window is built then. A `databaseFile` (`linkstow FILE`) is opened as if
// it had been chosen with Browse, for this run only: the registry's database path is neither
// used nor changed, and the "User:" box is disabled as for any hand-chosen database.
bool StartProgram(const std::optional<std::string>& settingsFile, Program& program, Seams& seams,
                  const std::optional<std::string>& databaseFile = std::nullopt);

}  // namespace linkstow::gui
