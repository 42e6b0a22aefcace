#pragma once

#include <stdexcept>
#include <string>

namespace linkstow {

// The one kind of failure the core raises. It carries what the user is told: a description
// that names what failed and where, plus the failing component and a number, which the
// database writer reports in its four-line failure message.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& description, std::string source = "Linkstow", int number = 0)
      : std::runtime_error(description), source_(std::move(source)), number_(number) {}

  [[nodiscard]] const std::string& Source() const { return source_; }
  [[nodiscard]] int Number() const { return number_; }

 private:
  std::string source_;
  int number_;
};

}  // namespace linkstow
