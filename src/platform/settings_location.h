// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the program's settings live. On Windows they are in the registry; elsewhere, and on
// Windows when the user names a file, in a file in regedit's export format that stands in for
// the registry (registry_file_store.h).

#include <memory>
#include <optional>
#include <string>

#include "platform/registry_store.h"

namespace linkstow {

// The environment variable that names the settings file.
inline constexpr const char* kSettingsFileVariable = "LINKSTOW_REGISTRY";

// Where the settings live, in the words of both programs' --help.
#ifdef _WIN32
inline constexpr const char* kSettingsPlace =
    "Settings live in the Windows registry, or in the settings file named by --registry FILE or by "
    "the environment variable LINKSTOW_REGISTRY.";
#else
inline constexpr const char* kSettingsPlace =
    "Settings live in the settings file named by --registry FILE, else by the environment variable "
    "LINKSTOW_REGISTRY, else in $XDG_CONFIG_HOME/linkstow/registry.reg (~/.config/linkstow/registry.reg "
    "when XDG_CONFIG_HOME is unset).";
#endif

// The settings file: the one given with --registry FILE, else the one LINKSTOW_REGISTRY names,
// else "linkstow/registry.reg" in $XDG_CONFIG_HOME ($HOME/.config when that is unset, empty or
// not an absolute path; on Windows %APPDATA%). An empty --registry or variable counts as none.
// Raises an Error when no home folder can be found for the default place.
std::string SettingsFilePath(const std::optional<std::string>& commandLineFile);

// The folder where the program keeps files only it reads, which no backup or sync of the
// handheld should ever see: "linkstow" in $XDG_CACHE_HOME ($HOME/.cache when that is unset,
// empty or not an absolute path; on Windows %LOCALAPPDATA%). Not created here. Raises an Error
// when no home folder is known.
std::string UserCacheFolder();

// The folder where the program keeps what the user would miss if it went, and that no backup
// or sync of the handheld should ever see: "linkstow" in $XDG_DATA_HOME ($HOME/.local/share when
// that is unset, empty or not an absolute path; on Windows "Linkstow" in %LOCALAPPDATA%). Not
// created here. Raises an Error when no home folder is known.
std::string UserDataFolder();

// The settings store to use. Elsewhere than on Windows: the file at SettingsFilePath (whose
// folder is created on the first write when it is the default place). On Windows: the
// registry, unless --registry or LINKSTOW_REGISTRY names a file, which is then used instead.
std::unique_ptr<Registry> OpenSettingsStore(const std::optional<std::string>& commandLineFile);

}  // namespace linkstow
