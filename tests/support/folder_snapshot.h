// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every folder and file below a folder, with the files' bytes, so a test can tell that a run
// wrote nothing at all there.

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace linkstow::test_support {

// Paths relative to `folder`; a folder's entry holds "<folder>". The files a console test's
// output goes to are left out.
inline std::map<std::string, std::string> FolderSnapshot(const std::string& folder) {
  std::map<std::string, std::string> entries;
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) return entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string relative = std::filesystem::relative(entry.path(), folder).string();
    if (relative == "stdout.txt" || relative == "stderr.txt") continue;
    entries[relative] =
        entry.is_directory() ? std::string("<folder>") : files::ReadFile(entry.path().string());
  }
  return entries;
}

}  // namespace linkstow::test_support
