// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Path pieces. File paths are joined and split at the platform's separator ("\" on Windows,
// "/" elsewhere); registry key paths always use "\" and never pass through here.

#include <string>
#include <string_view>

namespace linkstow {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// folder, separator, name.
std::string JoinPath(std::string_view folder, std::string_view name);

// A short, stable mark of a path for the names of files that stand for it (a companion, a kept
// version): sixteen hex digits of its FNV-1a hash, so paths of one file name in different folders
// get different names.
std::string PathMark(std::string_view path);

// The text before its first zero character, or the whole text when it holds none.
std::string TrimAtNul(std::string_view s);

// The text after the last separator; empty when there is none (a bare name yields the empty
// text, not the name) or when the path ends with a separator.
std::string FileNameFromPath(std::string_view path);

// The text before the last "."; empty when there is none (a name without a dot yields the empty
// text, not the name) or when the only dot is the first character.
std::string StripExtension(std::string_view name);

}  // namespace linkstow
