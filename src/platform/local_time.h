// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calendar time on this machine's clock, in its own time zone.

#include <ctime>

namespace linkstow {

std::tm LocalTime(std::time_t when);

}  // namespace linkstow
