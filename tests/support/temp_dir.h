// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh, empty folder for one test, removed with everything in it when the test ends.
// Paths are handed out as UTF-8 strings joined with the platform separator, the way the core
// takes them.

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"

namespace linkstow::test_support {

class TempDir {
 public:
  TempDir() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path candidate = base / ("linkstow-test-" + std::to_string(random()));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) {
        root_ = candidate;
        path_ = candidate.string();
        return;
      }
    }
    throw std::runtime_error("cannot create a temporary folder in " + base.string());
  }

  ~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
    if (!error) return;
    // A test may have taken permissions away to reach an error path; give them back and retry.
    MakeAllWritable();
    std::filesystem::remove_all(root_, error);
  }

  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder itself.
  [[nodiscard]] const std::string& Path() const { return path_; }

  // The folder joined with a relative path; "/" in `relative` stands for the platform separator.
  [[nodiscard]] std::string Join(std::string_view relative) const {
    std::string result = path_;
    if (relative.empty()) return result;
    result += kPathSeparator;
    for (const char c : relative) result += c == '/' ? kPathSeparator : c;
    return result;
  }

  // Creates the folder `relative` and any missing folders above it; returns its path.
  std::string MakeFolder(std::string_view relative) const {
    const std::string full = Join(relative);
    std::filesystem::create_directories(std::filesystem::path(full));
    return full;
  }

  // Writes `bytes` to the file `relative`, creating the folders above it; returns its path.
  std::string WriteFile(std::string_view relative, std::string_view bytes) const {
    const std::string full = Join(relative);
    const auto parent = std::filesystem::path(full).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    files::WriteFile(full, bytes);
    return full;
  }

 private:
  void MakeAllWritable() const {
    std::error_code error;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    for (auto it = std::filesystem::recursive_directory_iterator(
             root_, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_symlink(error)) continue;
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
      error.clear();
    }
  }

  std::filesystem::path root_;
  std::string path_;
};

}  // namespace linkstow::test_support
