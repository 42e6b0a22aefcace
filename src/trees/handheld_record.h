// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace linkstow {

// What a link of the handheld tree keeps of the database record it was loaded from, besides its
// title, address and ExtraText: the record's attributes (the handheld's private mark and category among
// them), its unique ID and the seven reserved bytes after its slot. The tree only carries it, so that the
// device still knows the link as the same record after the next HotSync. The loader gives it to every link it
// adds; a rename keeps it with the node and a move within the handheld tree takes it along; a link copied in
// from the computer tree or an import is a new record and has none.
struct HandheldRecord {
  std::uint8_t attributes = 0;
  std::array<std::uint8_t, 3> uniqueId{};
  std::array<std::uint8_t, 7> reserved{};

  friend bool operator==(const HandheldRecord&, const HandheldRecord&) = default;
};

}  // namespace linkstow
