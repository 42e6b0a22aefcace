// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/tag_field.h"

namespace linkstow {

// Walks the text from separator to separator, keeping the bounds of the current field; an n below
// 1 skips the walk and gives the whole text.
std::string TagField(int n, std::string_view text) {
  std::size_t start = 0;
  std::size_t pos = std::string_view::npos;
  for (int i = 0; i < n; ++i) {
    start = (pos == std::string_view::npos && i == 0) ? 0 : pos + 1;
    pos = start <= text.size() ? text.find(kTagSeparator, start) : std::string_view::npos;
    if (pos == std::string_view::npos)
      return start < text.size() ? std::string(text.substr(start)) : std::string();
  }
  return std::string(text.substr(start, pos - start));
}

bool TagIsAmbiguous(std::string_view tag) {
  const std::size_t first = tag.find(kTagSeparator);
  return first != std::string_view::npos && tag.find(kTagSeparator, first + 1) != std::string_view::npos;
}

}  // namespace linkstow
