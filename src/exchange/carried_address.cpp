// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/carried_address.h"

#include <array>

namespace linkstow::exchange {
namespace {

struct LeftOutScheme {
  std::string_view scheme;
  std::string_view reason;
};

constexpr std::array<LeftOutScheme, 3> kLeftOut{{
    {"javascript", "it is a \"javascript:\" address, which runs a script rather than opening a page"},
    {"data", "it is a \"data:\" address, which holds a page of its own rather than naming one"},
    {"place", "it is a \"place:\" address, a query that only Firefox's own bookmark store can answer"},
}};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsSchemeCharacter(char c) {
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The scheme in lower case, or the empty text when the address has none.
std::string SchemeOf(std::string_view address) {
  std::size_t pos = 0;
  while (pos < address.size() && static_cast<unsigned char>(address[pos]) <= 0x20) ++pos;
  std::string scheme;
  for (; pos < address.size(); ++pos) {
    const char c = address[pos];
    if (c == '\t' || c == '\r' || c == '\n') continue;
    if (c == ':') return scheme;
    if (!IsSchemeCharacter(c) || (scheme.empty() && !IsAsciiLetter(c))) return {};
    scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return {};
}

}  // namespace

std::optional<std::string> WhyAddressIsLeftOut(std::string_view address) {
  const std::string scheme = SchemeOf(address);
  for (const LeftOutScheme& leftOut : kLeftOut) {
    if (scheme == leftOut.scheme) return std::string(leftOut.reason);
  }
  return std::nullopt;
}

}  // namespace linkstow::exchange
