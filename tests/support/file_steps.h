#pragma once

// A hand in the steps of the file helpers' writes (files::detail::SetStepHook) for the length of
// one test: a failure made to order, or another writer stepping in at a chosen moment. The hook
// is taken away again when the object ends, whatever the test did.

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files_failure.h"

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
};

}  // namespace linkstow::test_support
