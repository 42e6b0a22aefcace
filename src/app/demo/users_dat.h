// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace linkstow::demo {

// The bytes of a HotSync users.dat holding these user names, in the layout the HotSync desktop
// software writes: a class header (0xFFFF, a schema word, the class name), the first user
// record, then each further record announced by the word 0x8001. Names are Windows-1252 bytes.
std::string BuildUsersDat(const std::vector<std::string>& userNames);

}  // namespace linkstow::demo
