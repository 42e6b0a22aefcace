// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf7.h"

#include <algorithm>
#include <cstdint>

#include "platform/text.h"
#include "platform/utf16.h"

namespace linkstow::text {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DigitValue(char c) {
  const auto at = kDigits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsDirect(char16_t unit) {
  return unit >= 0x20 && unit < 0x7F && unit != '+' && unit != '\\' && unit != '~';
}

}  // namespace

std::string FromUtf7(std::string_view utf7) {
  // An address stored so is nearly all ASCII before its first shifted run: that part stands for
  // itself and is copied whole. It holds no half of a surrogate pair to join with what follows,
  // so the rest decoded apart reads exactly as the whole would.
  const auto direct = std::find_if(utf7.begin(), utf7.end(),
                                   [](char c) { return c == '+' || static_cast<unsigned char>(c) >= 0x80; });
  std::string out(utf7.begin(), direct);
  if (direct == utf7.end()) return out;
  std::u16string units;
  units.reserve(static_cast<std::size_t>(utf7.end() - direct));
  for (auto i = static_cast<std::size_t>(direct - utf7.begin()); i < utf7.size(); ++i) {
    const char c = utf7[i];
    if (c != '+') {
      if (static_cast<unsigned char>(c) < 0x80) {
        units += static_cast<char16_t>(c);
      } else {
        units += ToUtf16(FromWindows1252(std::string_view(&c, 1)));
      }
      continue;
    }
    if (i + 1 < utf7.size() && utf7[i + 1] == '-') {  // "+-" is the plus sign itself
      units += u'+';
      ++i;
      continue;
    }
    std::uint32_t bits = 0;
    int count = 0;
    while (i + 1 < utf7.size() && DigitValue(utf7[i + 1]) >= 0) {
      bits = (bits << 6) | static_cast<std::uint32_t>(DigitValue(utf7[++i]));
      count += 6;
      if (count >= 16) {
        count -= 16;
        units += static_cast<char16_t>((bits >> count) & 0xFFFF);
      }
    }
    if (i + 1 < utf7.size() && utf7[i + 1] == '-') ++i;  // the run's end mark is no character
  }
  out += FromUtf16(units);
  return out;
}

std::string ToUtf7(std::string_view utf8) {
  const std::u16string units = ToUtf16(utf8);
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size();) {
    if (IsDirect(units[i])) {
      out += static_cast<char>(units[i++]);
      continue;
    }
    if (units[i] == u'+') {
      out += "+-";
      ++i;
      continue;
    }
    out += '+';
    std::uint32_t bits = 0;
    int count = 0;
    for (; i < units.size() && !IsDirect(units[i]) && units[i] != u'+'; ++i) {
      bits = (bits << 16) | units[i];
      count += 16;
      while (count >= 6) {
        count -= 6;
        out += kDigits[(bits >> count) & 0x3F];
      }
    }
    if (count > 0) out += kDigits[(bits << (6 - count)) & 0x3F];
    out += '-';
  }
  return out;
}

}  // namespace linkstow::text
