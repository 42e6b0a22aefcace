// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/message_pattern.h"

namespace linkstow::exchange {

std::string FillMessage(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const std::size_t place = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && place < values.size()) {
      out.append(*(values.begin() + place));
      ++i;
      continue;
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace linkstow::exchange
