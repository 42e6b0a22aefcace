// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/palm_date.h"

#include <cstdio>

namespace linkstow {

// Converts an unsigned second count into calendar fields using integer arithmetic alone, with no
// time zone or library call; FormatDateTime then turns such fields into text.
DateTime PalmSecondsToDate(std::uint32_t seconds) {
  constexpr std::uint32_t kSecondsPerDay = 86400;
  const std::uint32_t days = seconds / kSecondsPerDay;
  const std::uint32_t rest = seconds % kSecondsPerDay;

  // Days since 1970-01-01 to a date of the proleptic Gregorian calendar, counted in 400-year
  // eras from 0000-03-01 so leap days fall at the end of each year.
  const std::int64_t z = static_cast<std::int64_t>(days) + 719468;
  const std::int64_t era = z / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Day 0 gives z = 719468, era 4 and dayOfEra 135080, so yearOfEra is (135080 - 92 + 3 - 0) / 365
  // = 369; dayOfYear is then 306, shiftedMonth 10, and the date 1970-01-01.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
  const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  // January and February close a year counted from March, so they belong to the next calendar
  // year.
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

  DateTime value;
  value.year = static_cast<int>(year);
  value.month = static_cast<int>(month);
  value.day = static_cast<int>(day);
  value.hour = static_cast<int>(rest / 3600);
  value.minute = static_cast<int>((rest / 60) % 60);
  return value;
}

std::string FormatDateTime(const DateTime& value) {
  // Hours 0 and 12 both show as 12; hour 13 shows as 01.
  const int hour12 = value.hour % 12 == 0 ? 12 : value.hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d %s", value.month, value.day, value.year, hour12,
                value.minute, value.hour < 12 ? "AM" : "PM");
  return text;
}

}  // namespace linkstow
