// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/carried_address.h"

#include <array>

#include "platform/translation.h"

namespace linkstow::exchange {
namespace {

struct LeftOutScheme {
  std::string_view scheme;
  const char* reason;  // marked for translation
};

// The reasons name the scheme in place of %1. Internet Explorer, which reads the Favorites
// folder, runs "vbscript:" addresses as other browsers run "javascript:" ones.
constexpr const char* kRunsAScript =
    LSW_TR_NOOP("Importing", "it is a \"%1:\" address, which runs a script rather than opening a page");
constexpr std::array<LeftOutScheme, 4> kLeftOut{{
    {"javascript", kRunsAScript},
    {"vbscript", kRunsAScript},
    {"data", LSW_TR_NOOP("Importing",
                         "it is a \"%1:\" address, which holds a page of its own rather than naming one")},
    {"place",
     LSW_TR_NOOP("Importing",
                 "it is a \"%1:\" address, a query that only Firefox's own bookmark store can answer")},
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
    // This must come before the character test, which would otherwise end the search at a tab or
    // line break.
    if (c == '\t' || c == '\r' || c == '\n') continue;
    if (c == ':') return scheme;
    if (!IsSchemeCharacter(c) || (scheme.empty() && !IsAsciiLetter(c))) return {};
    scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  // No ':' was met, so a bare "javascript" is a relative address and has no scheme.
  return {};
}

}  // namespace

std::optional<std::string> WhyAddressIsLeftOut(std::string_view address) {
  const std::string scheme = SchemeOf(address);
  for (const LeftOutScheme& leftOut : kLeftOut) {
    if (scheme == leftOut.scheme) return i18n::Arg(i18n::Tr("Importing", leftOut.reason), {leftOut.scheme});
  }
  return std::nullopt;
}

}  // namespace linkstow::exchange
