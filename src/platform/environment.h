// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The process's environment in the program's UTF-8. On Windows the variables are read wide: the
// narrow ones are in the ANSI code page, which turns a user's folder named in Cyrillic or
// Japanese (%USERPROFILE%, %LOCALAPPDATA%) into "?".

#include <optional>
#include <string>

namespace linkstow {

// The variable's value; nullopt when it is unset or empty.
std::optional<std::string> EnvironmentValue(const char* name);

}  // namespace linkstow
