// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about/command_line.h"

namespace linkstow {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

// The program name ends at its closing quote, or at the first blank when it is not quoted;
// backslashes are path separators there, never escapes.
std::size_t ReadProgram(std::string_view text, std::size_t pos, std::string& program) {
  if (pos < text.size() && text[pos] == '"') {
    const auto close = text.find('"', pos + 1);
    const auto end = close == std::string_view::npos ? text.size() : close;
    program.assign(text.substr(pos + 1, end - pos - 1));
    return close == std::string_view::npos ? end : close + 1;
  }
  const auto start = pos;
  while (pos < text.size() && !IsBlank(text[pos])) ++pos;
  program.assign(text.substr(start, pos - start));
  return pos;
}

std::size_t ReadArgument(std::string_view text, std::size_t pos, std::string& argument) {
  bool quoted = false;
  while (pos < text.size()) {
    const char c = text[pos];
    if (IsBlank(c) && !quoted) break;
    if (c == '\\') {
      std::size_t backslashes = 0;
      while (pos < text.size() && text[pos] == '\\') {
        ++backslashes;
        ++pos;
      }
      if (pos < text.size() && text[pos] == '"') {
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          argument += '"';
          ++pos;
        }
        // An even count leaves the quote to the next round, where it opens or closes quoting.
      } else {
        argument.append(backslashes, '\\');
      }
      continue;
    }
    if (c == '"') {
      if (quoted && pos + 1 < text.size() && text[pos + 1] == '"') {
        argument += '"';
        pos += 2;
        continue;
      }
      quoted = !quoted;
      ++pos;
      continue;
    }
    argument += c;
    ++pos;
  }
  return pos;
}

}  // namespace

ProgramAndArguments SplitCommandLine(std::string_view commandLine) {
  ProgramAndArguments result;
  std::size_t pos = ReadProgram(commandLine, SkipBlanks(commandLine, 0), result.program);
  while ((pos = SkipBlanks(commandLine, pos)) < commandLine.size()) {
    std::string argument;
    pos = ReadArgument(commandLine, pos, argument);
    result.arguments.push_back(std::move(argument));
  }
  return result;
}

}  // namespace linkstow
