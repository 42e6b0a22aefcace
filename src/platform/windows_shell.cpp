// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef _WIN32

#include "platform/windows_shell.h"

// shellapi.h needs what windows.h declares.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "platform/text.h"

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
  const auto native = text::ToWindows1252(target);
  if (!native || HoldsNul(*native)) return;
  ShellExecuteA(reinterpret_cast<HWND>(owner_), "open", native->c_str(), nullptr, nullptr,
                static_cast<int>(showCommand));
}

bool WindowsShell::Run(const std::string& program, const std::vector<std::string>& arguments) {
  const auto nativeProgram = text::ToWindows1252(program);
  if (!nativeProgram) return false;
  std::vector<std::string> nativeArguments;
  for (const std::string& argument : arguments) {
    auto native = text::ToWindows1252(argument);
    if (!native) return false;
    nativeArguments.push_back(std::move(*native));
  }
  const auto line = WindowsCommandLine(*nativeProgram, nativeArguments);
  if (!line) return false;
  std::vector<char> writable(line->begin(), line->end());  // CreateProcessA may write into it
  writable.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // A program given with its folder is started from there and nowhere else; a bare name is
  // looked up as Windows looks up commands.
  const bool hasFolder = nativeProgram->find_first_of("\\/:") != std::string::npos;
  if (!CreateProcessA(hasFolder ? nativeProgram->c_str() : nullptr, writable.data(), nullptr, nullptr, FALSE,
                      0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace linkstow

#endif  // _WIN32
