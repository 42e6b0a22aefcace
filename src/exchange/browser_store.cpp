// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/browser_store.h"

namespace linkstow::exchange {
namespace {

// The scheme, lower case, or empty when the address has none (a relative address).
std::string SchemeOf(std::string_view address) {
  // Leading spaces and control characters are skipped. The cast matters where char is signed: a
  // UTF-8 byte above 0x7F would be negative and pass for a control character.
  std::size_t start = 0;
  while (start < address.size() && static_cast<unsigned char>(address[start]) <= 0x20) ++start;
  std::string scheme;
  for (std::size_t i = start; i < address.size(); ++i) {
    const char c = address[i];
    // Browsers drop these characters inside an address, so "java", a line feed and "script:" must
    // still read as "javascript".
    if (c == '\t' || c == '\n' || c == '\r') continue;
    if (c == ':') return scheme;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    // A scheme starts with a letter: "/page" and "1a:b" give none, and "example.com/x" stops at
    // its slash.
    if (!letter && !(other && !scheme.empty())) return {};
    scheme += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return {};
}

// 9999-12-31 23:59:59 UTC.
constexpr std::int64_t kLastSecond = 253402300799;
// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kWindowsEpochToUnix = 11644473600;

}  // namespace

std::optional<std::string> ReasonToLeaveOut(std::string_view address) {
  const std::string scheme = SchemeOf(address);
  if (scheme == "javascript") return "a javascript: address runs a script rather than open a page";
  if (scheme == "data") return "a data: address holds its content rather than lead to a page";
  if (scheme == "place") return "a place: address is a Firefox query, which means nothing elsewhere";
  return std::nullopt;
}

std::int64_t SecondsFromUnixMicroseconds(std::int64_t microseconds) {
  // Anything under one second or past kLastSecond becomes 0, which AppendDate takes as no date.
  const std::int64_t seconds = microseconds / 1000000;
  return seconds > 0 && seconds <= kLastSecond ? seconds : 0;
}

std::int64_t SecondsFromWindowsMicroseconds(std::int64_t microseconds) {
  constexpr std::int64_t kOffset = kWindowsEpochToUnix * 1000000;
  // Checking before subtracting keeps a very negative value from overflowing; 11644473601000000
  // leaves 1000000, hence second 1.
  return microseconds > kOffset ? SecondsFromUnixMicroseconds(microseconds - kOffset) : 0;
}

}  // namespace linkstow::exchange
