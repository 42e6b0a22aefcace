#pragma once

// What the file helpers of every platform share: the failure they raise, and the flush that
// puts a written file on the disk.

#include <cstdio>
#include <string_view>

namespace linkstow::files::detail {

// Raises the Error of a failed file call: the action, the path and the C library's words for
// `number`.
[[noreturn]] void Fail(std::string_view action, std::string_view path, int number);

// Puts what was written to `file` on the disk. False when the platform refuses.
bool FlushToDisk(std::FILE* file);

}  // namespace linkstow::files::detail
