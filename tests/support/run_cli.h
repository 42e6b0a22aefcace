// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built console companion as its own process, with its output in files of a test's
// temporary folder. Paths made by the tests hold no single quote, so quoting them for the
// shell is safe.

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace linkstow::test_support {

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline CliResult RunCompanion(const TempDir& dir, const std::string& arguments) {
  const std::string out = dir.Join("stdout.txt");
  const std::string err = dir.Join("stderr.txt");
  const std::string command =
      "'" + std::string(LINKSTOW_CLI_PATH) + "' " + arguments + " >'" + out + "' 2>'" + err + "' </dev/null";
  CliResult result;
  const int status = std::system(command.c_str());
#ifndef _WIN32
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
  result.exitCode = status;
#endif
  result.out = files::ReadFile(out);
  result.err = files::ReadFile(err);
  return result;
}

// Quotes a path for the command line RunCompanion hands to the shell.
inline std::string Quote(const std::string& path) { return "'" + path + "'"; }

}  // namespace linkstow::test_support
