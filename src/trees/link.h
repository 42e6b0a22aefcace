// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace linkstow {

// What a link holds besides its title: its address and, once it has been a record of the
// handheld's database, the ExtraText that record carried. The program never reads the ExtraText;
// it travels with every copy of the link, to the computer tree and back, so that a link that
// returns to the handheld returns with it. A link that never was a record has none (which is not
// the same as an empty one: a record's ExtraText is often empty).
struct Link {
  std::string address;
  std::optional<std::string> extraText;

  friend bool operator==(const Link&, const Link&) = default;
};

// U+0001, which older copies of this program packed a link's address and ExtraText with; an
// address or an ExtraText that holds one may have come from such a copy cut in the wrong place.
inline constexpr char kFieldSeparator = '\x01';

// Whether the address or the ExtraText holds U+0001: such a link is refused wherever it would be
// written (the handheld's database, the Links folders) rather than written as it may be cut.
inline bool HoldsFieldSeparator(const Link& link) {
  return link.address.find(kFieldSeparator) != std::string::npos ||
         (link.extraText && link.extraText->find(kFieldSeparator) != std::string::npos);
}

}  // namespace linkstow
