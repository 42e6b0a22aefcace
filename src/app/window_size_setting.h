// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's size as the user left it, kept in the settings store between runs
// ("LSW-WindowWidth" and "LSW-WindowHeight", in pixels at the scale Qt reports).

#include <optional>

#include "platform/registry_store.h"

namespace linkstow {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The size stored, or nothing when none is (or what is stored is no size a window could have:
// a broken settings file never keeps the window from opening at its designed size).
std::optional<WindowSize> ReadMainWindowSize(Registry& registry);

// Stores the size; false when it could not be stored (the window closes all the same).
bool WriteMainWindowSize(Registry& registry, WindowSize size);

}  // namespace linkstow
