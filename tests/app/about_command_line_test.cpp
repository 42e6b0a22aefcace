// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/about/command_line.h"

namespace linkstow {
namespace {

// Feeds a table of raw command lines to SplitCommandLine and compares the program and the argument
// list with the expected ones. The table is a parameterized suite, so a failing row does not stop
// the others. The rows pin down that quoting works differently in the two parts: in the program's
// name a quote right after a backslash still closes, while in the arguments a backslash can make a
// quote literal.
struct CommandLineCase {
  const char* commandLine;
  const char* program;
  std::vector<std::string> arguments;
};

class SplittingCommandLines : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(SplittingCommandLines, GivesTheProgramAndItsArguments) {
  const ProgramAndArguments split = SplitCommandLine(GetParam().commandLine);
  EXPECT_EQ(split.program, GetParam().program);
  EXPECT_EQ(split.arguments, GetParam().arguments);
}

// In the arguments, backslashes before a letter stay as typed, so a\\b keeps both. Two before a
// closing quote become one and the quote still closes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplittingCommandLines,
    ::testing::Values(CommandLineCase{"C:\\WINDOWS\\msinfo32.exe", "C:\\WINDOWS\\msinfo32.exe", {}},
                      CommandLineCase{"\"C:\\Program Files\\MSInfo\\msinfo32.exe\" /report x.txt",
                                      "C:\\Program Files\\MSInfo\\msinfo32.exe",
                                      {"/report", "x.txt"}},
                      // Backslashes in the program's name are path separators, never escapes.
                      CommandLineCase{"\"C:\\Tools\\\" next", "C:\\Tools\\", {"next"}},
                      CommandLineCase{"  tool\t a  \"b c\"", "tool", {"a", "b c"}},
                      CommandLineCase{"tool a\\\\b \\\"q\\\" \"\"", "tool", {"a\\\\b", "\"q\"", ""}},
                      CommandLineCase{"tool \"a\\\\\" b", "tool", {"a\\", "b"}},
                      CommandLineCase{"tool \"say \"\"hi\"\"\"", "tool", {"say \"hi\""}},
                      CommandLineCase{"tool a\"b c\"d", "tool", {"ab cd"}},
                      // Shell syntax means nothing here: it reaches the program as text.
                      CommandLineCase{"tool & del x | y > z", "tool", {"&", "del", "x", "|", "y", ">", "z"}},
                      CommandLineCase{"\"unclosed program", "unclosed program", {}},
                      CommandLineCase{"", "", {}}, CommandLineCase{"   ", "", {}}));

}  // namespace
}  // namespace linkstow
