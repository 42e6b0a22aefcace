// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace linkstow {

// A bookmark database and its companion file: the copy beside it that a load starts with the
// database's header and record list, and that an update writes the new database to before it
// takes the old one's place.
struct DatabasePaths {
  std::string database;
  std::string companion;
};

}  // namespace linkstow
