// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The first phase of "Synchronize": links are matched by title alone, so handheld links that
// share a title would reach the PC only once per folder. The user is warned before anything
// is copied.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "trees/tree.h"

namespace linkstow {

inline constexpr const char* kDuplicateWarning =
    "We advise you to rename duplicate title links (even though URL links are different) on your Palm "
    "device to avoid conflicts during synchronization.  Are you sure you want to continue?";

// The message box shows at most this many characters of the report, then "...".
inline constexpr std::size_t kDuplicateReportLimit = 127;

// One line "Bookmark " + two-digit folder + ": " + title + CR LF for every pair of distinct
// handheld links with the same title (exact case): for each link A of folders 1 to 10, each
// partner B in the same order, reported under B's folder. Empty when every title is unique.
// The handheld tree must hold its root and ten folders at positions 1 to 11.
//
// The report grows with the square of the links that share a title, and a database may hold
// thousands of them in one folder; since only its start is ever shown, it is built only until
// it is longer than `stopBeyond` characters.
std::string DuplicateTitleReport(const Tree& handheld, std::size_t stopBeyond = SIZE_MAX);

// The warning's whole text for a non-empty report: the advice, CR LF CR LF, and the report cut
// to its first 127 characters followed by "..." when it is longer.
std::string DuplicateTitleWarning(std::string_view report);

}  // namespace linkstow
