// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Windows command line taken apart into the program and its arguments, so a program named in
// the registry is started directly, never through a command interpreter.

#include <string>
#include <string_view>
#include <vector>

namespace linkstow {

struct ProgramAndArguments {
  std::string program;  // empty when the command line names none
  std::vector<std::string> arguments;
};

// The rules Windows programs parse their command line by:
// - the program: a quoted text up to the next quote (no escapes inside it), or the text up to
//   the first blank or tab;
// - each argument: runs of blanks and tabs separate them; inside quotes blanks are kept; a
//   quote preceded by 2n backslashes gives n backslashes and opens or closes quoting, one
//   preceded by 2n + 1 backslashes gives n backslashes and a literal quote; two quotes in a
//   row inside quotes give a literal quote; other backslashes are literal.
ProgramAndArguments SplitCommandLine(std::string_view commandLine);

}  // namespace linkstow
