// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hand in the steps of the file helpers (files::detail::SetStepHook) for the length of one test:
// a failure made to order, a permission refused whoever runs the test (root included), or another
// writer stepping in at a chosen moment. The hook is taken away again when the object ends,
// whatever the test did.

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files_failure.h"
#include "platform/paths.h"

namespace linkstow::test_support {

using files::detail::Step;

class FileSteps {
 public:
  explicit FileSteps(files::detail::StepHook hook) { files::detail::SetStepHook(std::move(hook)); }
  ~FileSteps() { files::detail::SetStepHook(nullptr); }
  FileSteps(const FileSteps&) = delete;
  FileSteps& operator=(const FileSteps&) = delete;

  // Every write of `path` fails at `step` with `number`.
  static FileSteps FailAt(Step step, std::string path, int number) {
    return FileSteps([=](Step s, std::string_view p) { return s == step && p == path ? number : 0; });
  }

  // Every call `step` on `path`, or on anything in the folder `path`, is refused as the system
  // refuses a user without the permission for it: it fails with EACCES. A folder without write
  // permission refuses kCreate and kRemove, an unreadable folder kList, an unreadable file kOpen.
  static FileSteps Refuse(Step step, std::string path) {
    return FileSteps([=](Step s, std::string_view p) { return s == step && IsAtOrIn(p, path) ? EACCES : 0; });
  }

 private:
  static bool IsAtOrIn(std::string_view path, std::string_view folder) {
    if (!path.starts_with(folder)) return false;
    if (path.size() == folder.size()) return true;
    const char next = path[folder.size()];
    return next == '/' || next == kPathSeparator;
  }
};

}  // namespace linkstow::test_support
