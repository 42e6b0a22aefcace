// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <cstdint>
#include <cstdio>

namespace linkstow {

// Builds and cuts path text byte by byte, without asking the file system. The functions share no
// state and each returns a string of its own.
std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder);
  path += kPathSeparator;
  path.append(name);
  return path;
}

std::string PathMark(std::string_view path) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : path) {
    // Widened as unsigned: a negative char would set the upper bits too, and marks would differ
    // between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // Sixteen digits and the closing zero; the format pads a small hash with leading zeros.
  char mark[17];
  std::snprintf(mark, sizeof mark, "%016llx", static_cast<unsigned long long>(hash));
  return mark;
}

std::string TrimAtNul(std::string_view s) {
  const auto nul = s.find('\0');
  return std::string(nul == std::string_view::npos ? s : s.substr(0, nul));
}

std::string FileNameFromPath(std::string_view path) {
  const auto sep = path.rfind(kPathSeparator);
  if (sep == std::string_view::npos) return {};
  return std::string(path.substr(sep + 1));
}

std::string StripExtension(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  return std::string(name.substr(0, dot));
}

}  // namespace linkstow
