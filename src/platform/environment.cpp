// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/environment.h"

#include <cstdlib>

#ifdef _WIN32
#include <string_view>

#include "platform/utf16.h"
#endif

namespace linkstow {

// Asks the C runtime for the variable, on Windows through its wide call with the name and value
// converted, and returns a string of its own, not a pointer into the environment.
std::optional<std::string> EnvironmentValue(const char* name) {
#ifdef _WIN32
  const wchar_t* value = _wgetenv(text::ToWide(name).c_str());
  if (value == nullptr || *value == L'\0') return std::nullopt;
  return text::FromWide(std::wstring_view(value));
#else
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
#endif
}

}  // namespace linkstow
