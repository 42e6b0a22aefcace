// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user guide that ships with the program, one HTML file, and "Help > Linkstow Help", which
// opens it in the browser through the shell's open action.

#include <optional>
#include <string>

#include "platform/translation.h"
#include "platform/ui_seams.h"

namespace linkstow {

inline constexpr const char* kUserGuideFileName = "user-guide.html";
inline constexpr const char* kUserGuideMissing =
    LSW_TR_NOOP("User guide",
                "The user guide that comes with Linkstow was not found beside the program in \"%1\"; "
                "reinstall Linkstow to have "
                "it back.");

// Where the guide lies for a program in `programFolder`: beside it (the Windows zip, a build
// folder) or in the installed data folder, ../share/linkstow (a Linux install in any prefix).
// Nothing when neither holds it.
std::optional<std::string> FindUserGuide(const std::string& programFolder);

// Opens the guide with the shell, or says that it is missing, naming the program's folder.
void OpenUserGuide(const std::string& programFolder, Seams& seams);

}  // namespace linkstow
