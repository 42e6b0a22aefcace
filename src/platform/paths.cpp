#include "platform/paths.h"

namespace linkstow {

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder);
  path += kPathSeparator;
  path.append(name);
  return path;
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
