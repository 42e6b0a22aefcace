// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/comparable_address.h"

#include <cstddef>

#include "platform/text.h"

namespace linkstow {
namespace {

bool IsSchemeCharacter(char c, bool first) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return letter;
  return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The length of the scheme before its ':', or 0 when the address starts with none.
std::size_t SchemeLength(std::string_view address) {
  std::size_t n = 0;
  while (n < address.size() && IsSchemeCharacter(address[n], n == 0)) ++n;
  return n > 0 && n < address.size() && address[n] == ':' ? n : 0;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Without this return, text of blanks alone would hand npos to substr as its start, which
  // throws.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string ComparableAddress(std::string_view address) {
  const std::string_view trimmed = Trimmed(address);
  std::string out;
  out.reserve(trimmed.size());
  const std::size_t schemeLength = SchemeLength(trimmed);
  std::size_t pos = 0;
  if (schemeLength > 0) {
    out += text::ToLower(trimmed.substr(0, schemeLength + 1));
    pos = schemeLength + 1;
  }
  if (trimmed.substr(pos, 2) == "//") {
    const std::size_t authorityEnd = std::min(trimmed.find_first_of("/?#", pos + 2), trimmed.size());
    const std::string_view authority = trimmed.substr(pos + 2, authorityEnd - pos - 2);
    // The user part before an '@' keeps its case; the host and port after it do not matter.
    const std::size_t at = authority.rfind('@');
    const std::size_t hostStart = at == std::string_view::npos ? 0 : at + 1;
    out += "//";
    out += authority.substr(0, hostStart);
    out += text::ToLower(authority.substr(hostStart));
    pos = authorityEnd;
  }
  const std::size_t pathEnd = std::min(trimmed.find_first_of("?#", pos), trimmed.size());
  std::string_view path = trimmed.substr(pos, pathEnd - pos);
  // Takes one slash at most: "/A//" becomes "/A/".
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  out += path;
  out += trimmed.substr(pathEnd);
  return out;
}

}  // namespace linkstow
