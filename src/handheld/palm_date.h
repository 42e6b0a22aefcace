// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dates of a database header as the information report reads them: an unsigned number of
// seconds since 1970-01-01 00:00, shown to the minute.

#include <cstdint>
#include <string>

namespace linkstow {

struct DateTime {
  int year = 1970;
  int month = 1;  // 1 … 12
  int day = 1;    // 1 … 31
  int hour = 0;   // 0 … 23
  int minute = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The date and time `seconds` after 1970-01-01 00:00; the seconds of the minute are dropped.
DateTime PalmSecondsToDate(std::uint32_t seconds);

// The notation the report shows, "MM/DD/YYYY hh:mm AM" (or "PM"), as the PC shows a date with a
// time in its usual US form.
std::string FormatDateTime(const DateTime& value);

}  // namespace linkstow
