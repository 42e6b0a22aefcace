// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/text_set.h"

namespace linkstow {

// Looks a text up in the flat table and copies its value out of the slot.
std::optional<std::size_t> TextSet::Find(std::string_view text) const {
  const Entry* found = table_.Find(text);
  if (found == nullptr) return std::nullopt;
  return found->value;
}

}  // namespace linkstow
