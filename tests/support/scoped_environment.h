// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sets environment variables for one test and puts back what was there before.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace linkstow::test_support {

// Saves what a variable held before its first Set and writes it back on destruction; copying is
// deleted because a copy would restore everything twice.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) Put(name, value);
  }

  // nullopt removes the variable.
  void Set(const std::string& name, const std::optional<std::string>& value) {
    // With A=1 at first, Set(A, 2) then Set(A, 3) still restores 1.
    if (saved_.count(name) == 0) {
      const char* old = std::getenv(name.c_str());
      // Copied before Put, which may invalidate the pointer getenv returned.
      saved_[name] = old == nullptr ? std::nullopt : std::optional<std::string>(old);
    }
    Put(name, value);
  }

 private:
  static void Put(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable on Windows, so "" and nullopt act alike here.
    _putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
#endif
  }

  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace linkstow::test_support
