// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace linkstow {

// How failures travel, everywhere in the program:
// - A parser of outside bytes never reads outside them and says what is wrong with them in
//   words a user can act on. The bookmark database parser, which is given bytes alone, returns
//   that reason beside its result (pdb::ParseResult) and its callers name the file; the parsers
//   that are given the file's name (the settings file, users.dat) raise an Error naming the file
//   and the line.
// - Everything else throws Error, carrying a Failure: its kind, the file it concerns, the
//   system's reason and the sentence that describes it. No other exception type is thrown on
//   purpose, and none is derived from Error: a caller that answers one kind of failure itself
//   catches Error and tests its kind (Is), throwing on the others.
// - Whoever runs a handler for the user (the window's RunHandler, start-up, the console
//   companion's main) shows the description; nothing is only written to a log. A job that
//   reports its failures as values (the database writer) hands the Failure on instead.
class Error : public std::runtime_error {
 public:
  explicit Error(Failure failure) : std::runtime_error(failure.Text()), failure_(std::move(failure)) {}
  // A whole sentence of the program's own, with nothing to fill in.
  explicit Error(const std::string& description)
      : Error(Failure{.kind = FailureKind::Program, .file = {}, .reason = {}, .message = {description, {}}}) {
  }
  // A description made before failures were values, with the component it names ("FileSystem",
  // "Registry", "TreeView"; anything else counts as the program's) and the system's number.
  Error(const std::string& description, std::string_view component, int number = 0);

  // The failure `cause` told anew: its kind, file and reason, in the sentence `message`.
  Error(const Failure& cause, Message message)
      : Error(Failure{cause.kind, cause.file, cause.reason, std::move(message)}) {}

  // A failure of `kind` that concerns no file and has no system's reason.
  Error(FailureKind kind, Message message)
      : Error(Failure{.kind = kind, .file = {}, .reason = {}, .message = std::move(message)}) {}

  // The failure `cause` told anew as a failure of `kind`, in the sentence `message`.
  Error(FailureKind kind, const Failure& cause, Message message)
      : Error(Failure{kind, cause.file, cause.reason, std::move(message)}) {}

  [[nodiscard]] const Failure& Why() const { return failure_; }
  [[nodiscard]] bool Is(FailureKind kind) const { return failure_.kind == kind; }

 private:
  Failure failure_;
};

}  // namespace linkstow
