// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A path for the standard library's file streams, apart from files.h so that only their users
// take in <filesystem>.

#include <filesystem>
#include <string_view>

namespace linkstow::files {

// The path as the streams take it: wide on Windows (in its long form where it needs one), so
// that a name in any script opens there too.
std::filesystem::path StreamPath(std::string_view path);

}  // namespace linkstow::files
