// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console companion's edge to Windows: its arguments as Windows hands them over, in UTF-16,
// and its output to a console in UTF-16 too, so any character reaches the user whatever the
// console's code page. Output to a file or a pipe stays UTF-8.

#ifdef _WIN32

#include <memory>
#include <string>
#include <vector>

namespace linkstow::cli {

// The program's arguments, the program's own name first, read from the wide command line and
// converted to UTF-8 (the narrow ones main is given are in the ANSI code page, which turns every
// character it lacks into "?").
std::vector<std::string> WideArguments();

// While it lives, std::cout and std::cerr write with WriteConsoleW where they are a console;
// where they are not, they write their UTF-8 bytes as before.
class ConsoleOutput {
 public:
  ConsoleOutput();
  ~ConsoleOutput();
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

 private:
  struct Streams;
  std::unique_ptr<Streams> streams_;
};

}  // namespace linkstow::cli

#endif
