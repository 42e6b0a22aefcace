// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef _WIN32

#include "platform/windows_shell.h"

// shellapi.h needs what windows.h declares.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "platform/utf16.h"

namespace linkstow {
namespace {

// An argument in quotes, with the backslashes before a quote (and before the closing quote)
// doubled and the quote itself escaped: the parser's rules, undone.
std::string QuotedArgument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      quoted.append(2 * backslashes + 1, '\\');
    } else {
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  quoted += '"';
  return quoted;
}

bool HoldsNul(const std::string& s) { return s.find('\0') != std::string::npos; }

}  // namespace

std::optional<std::string> WindowsCommandLine(const std::string& program,
                                              const std::vector<std::string>& arguments) {
  // The program name is read up to the closing quote, with no escapes at all.
  if (HoldsNul(program) || program.find('"') != std::string::npos) return std::nullopt;
  std::string line = "\"" + program + "\"";
  for (const std::string& argument : arguments) {
    if (HoldsNul(argument)) return std::nullopt;
    line += ' ';
    line += QuotedArgument(argument);
  }
  return line;
}

void WindowsShell::Open(const std::string& target, ShowCommand showCommand) {
  if (target.empty()) return;
  if (HoldsNul(target)) return;
  ShellExecuteW(reinterpret_cast<HWND>(owner_), L"open", text::ToWide(target).c_str(), nullptr, nullptr,
                static_cast<int>(showCommand));
}

bool WindowsShell::Run(const std::string& program, const std::vector<std::string>& arguments) {
  const auto line = WindowsCommandLine(program, arguments);
  if (!line) return false;
  std::wstring writable = text::ToWide(*line);  // CreateProcessW may write into it
  const std::wstring wideProgram = text::ToWide(program);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // A program given with its folder is started from there and nowhere else; a bare name is
  // looked up as Windows looks up commands.
  const bool hasFolder = program.find_first_of("\\/:") != std::string::npos;
  if (!CreateProcessW(hasFolder ? wideProgram.c_str() : nullptr, writable.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace linkstow

#endif  // _WIN32
