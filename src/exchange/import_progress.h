// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

namespace linkstow::exchange {

// Told how far a long import has come (`done` of `total` links) between links; answers false
// to cancel it. A window passes one that lets it handle its events, shows the count and answers
// its "Cancel" button; an empty function lets the import run to its end.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

}  // namespace linkstow::exchange
