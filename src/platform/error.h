// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace linkstow {

// How failures travel, everywhere in the program:
// - A parser of outside bytes never reads outside them and says what is wrong with them in
//   words a user can act on. The bookmark database parser, which is given bytes alone, returns
//   that reason beside its result (pdb::ParseResult) and its callers name the file; the parsers
//   that are given the file's name (the settings file, users.dat) raise an Error naming the file
//   and the line.
// - Everything else throws Error, or a type derived from it, with a description that names
//   what failed and where. No other exception type is thrown on purpose.
// - Whoever runs a handler for the user (the window's RunHandler, start-up, the console
//   companion's main) shows the description; nothing is only written to a log.
//
// Error carries what the user is told: the description, plus the failing component and a
// number, which the database writer reports in its four-line failure message.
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
