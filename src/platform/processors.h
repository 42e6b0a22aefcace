// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace linkstow {

// How many processors this process may run on: those its affinity allows where the system
// tells (a run pinned to two cores gets two), else all of them. Never less than one.
std::size_t UsableProcessors();

}  // namespace linkstow
