// SPDX-License-Identifier: GPL-3.0-or-later
// Programs started through the Windows shell get back exactly the arguments they were given:
// each command line is taken apart again by Windows' own parser.

#include "platform/windows_shell.h"

#include <gtest/gtest.h>
// shellapi.h needs what windows.h declares.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>
#include <vector>

namespace linkstow {
namespace {

// Builds command lines, has CommandLineToArgvW split them and compares the pieces with the input,
// then starts a real program through WindowsShell. Widened makes the expected side of each
// comparison, since the parser returns wide characters. It maps each byte to the character of the
// same number; the cast to unsigned char keeps a byte such as 0xE9 at 0x00E9, where a signed char
// would become 0xFFE9.
std::wstring Widened(const std::string& s) {
  std::wstring wide(s.size(), L'\0');
  for (std::size_t i = 0; i < s.size(); ++i) wide[i] = static_cast<unsigned char>(s[i]);
  return wide;
}

TEST(WindowsCommandLine, WindowsParsesBackTheSameArguments) {
  const std::string program = "C:\\Program Files\\Tools\\msinfo32.exe";
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"plain"},
      {""},
      {"two words", "tab\there"},
      {"say \"hi\"", "\"", "\"\""},
      {"C:\\folder\\", "C:\\folder with space\\", "\\\\server\\share"},
      {"back\\\\\"quote", "trailing\\\\", "a\\b\\c"},
      {"& | < > ^ %PATH% !x!", "-flag=value", "/c"},
  };
  for (const auto& arguments : cases) {
    const auto line = WindowsCommandLine(program, arguments);
    ASSERT_TRUE(line);
    int count = 0;
    LPWSTR* parsed = CommandLineToArgvW(Widened(*line).c_str(), &count);
    ASSERT_NE(parsed, nullptr) << *line;
    // The program comes back as argument 0, so {} must give 1 and {""} must give 2; an empty
    // argument written without quotes would vanish here.
    ASSERT_EQ(count, static_cast<int>(arguments.size()) + 1) << *line;
    EXPECT_EQ(std::wstring(parsed[0]), Widened(program)) << *line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      EXPECT_EQ(std::wstring(parsed[i + 1]), Widened(arguments[i])) << *line;
    }
    LocalFree(parsed);
  }
}

TEST(WindowsCommandLine, RefusesWhatNoCommandLineCanCarry) {
  EXPECT_FALSE(WindowsCommandLine("C:\\a\"b.exe", {}));
  // The explicit length 10 keeps the zero byte and what follows it; without it the string would be
  // just "nul".
  EXPECT_FALSE(WindowsCommandLine("C:\\a.exe", {std::string("nul\0inside", 10)}));
}

TEST(WindowsShellRun, StartsAProgramAndReportsOneThatIsNotThere) {
  char system[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryA(system, MAX_PATH), 0U);
  WindowsShell shell;
  EXPECT_TRUE(shell.Run(std::string(system) + "\\cmd.exe", {"/c", "exit 0"}));
  EXPECT_FALSE(shell.Run(std::string(system) + "\\no-such-program-here.exe", {}));
  EXPECT_FALSE(shell.Run("C:\\\u2603.exe", {}));  // no Windows-1252 name
}

}  // namespace
}  // namespace linkstow
