// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf16.h"

namespace linkstow::text {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The scalar value (or lone surrogate) that begins at `pos`, advancing past it; kNone (advancing
// one byte) for anything that is no shortest-form sequence.
constexpr char32_t kNone = 0xFFFFFFFF;

char32_t Next(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = 0;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    ++pos;
    return kNone;
  }
  if (pos + length > utf8.size()) {
    ++pos;
    return kNone;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(utf8[pos + i]);
    if (!IsContinuation(c)) {
      ++pos;
      return kNone;
    }
    value = (value << 6) | (c & 0x3F);
  }
  const bool shortest = (length == 3 && value >= 0x800) || (length == 4 && value >= 0x10000) || length == 2;
  if (!shortest || value > 0x10FFFF) {
    ++pos;
    return kNone;
  }
  pos += length;
  return value;
}

void Append(std::string& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t value = Next(utf8, pos);
    if (value == kNone) {
      out += kReplacement;
    } else if (value >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(value);  // a carried lone surrogate goes back as it came
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char32_t unit = utf16[i];
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      Append(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else {
      Append(out, unit);
    }
  }
  return out;
}

#ifdef _WIN32
std::wstring ToWide(std::string_view utf8) {
  const std::u16string units = ToUtf16(utf8);
  return {units.begin(), units.end()};
}

std::string FromWide(std::wstring_view wide) {
  const std::u16string units(wide.begin(), wide.end());
  return FromUtf16(units);
}
#endif

}  // namespace linkstow::text
