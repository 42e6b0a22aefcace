// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/failure.h"

#include "platform/error.h"

namespace linkstow {

// Turns failure values into what is shown of them: a sentence filled from its arguments, and a
// component label that the last constructor maps back to a kind. Format goes through the pattern
// once and never rescans inserted text. With one argument "x", "%1 %2" gives "x %2"; "%12" gives
// "x2", as only one digit is read.
std::string Format(const Message& message) {
  const std::string& pattern = message.pattern;
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next >= '1' && next <= '9') {
      const auto n = static_cast<std::size_t>(next - '1');
      if (n < message.arguments.size()) {
        text += message.arguments[n];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

std::string_view ComponentName(FailureKind kind) {
  switch (kind) {
    case FailureKind::FileSystem:
    case FailureKind::FileBusy:
    case FailureKind::HistoryNotWritable:
      return "FileSystem";
    case FailureKind::Registry:
      return "Registry";
    case FailureKind::Tree:
      return "TreeView";
    case FailureKind::Program:
    case FailureKind::TreeNotWritable:
    case FailureKind::UnsafeAddress:
    case FailureKind::StoreCopyUnreadable:
      // No default case, so a compiler that checks enum switches can point out a kind added later.
      break;
  }
  return "Linkstow";
}

// The description becomes a pattern without arguments, so a "%1" inside it is shown as it stands.
Error::Error(const std::string& description, std::string_view component, int number)
    : Error(Failure{.kind = component == "FileSystem" ? FailureKind::FileSystem
                            : component == "Registry" ? FailureKind::Registry
                            : component == "TreeView" ? FailureKind::Tree
                                                      : FailureKind::Program,
                    .file = {},
                    .reason = {number, {}},
                    .message = {description, {}}}) {}

}  // namespace linkstow
