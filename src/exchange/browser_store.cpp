// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/browser_store.h"

namespace linkstow::exchange {
namespace {

// 9999-12-31 23:59:59 UTC.
constexpr std::int64_t kLastSecond = 253402300799;
// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kWindowsEpochToUnix = 11644473600;

}  // namespace

std::int64_t SecondsFromUnixMicroseconds(std::int64_t microseconds) {
  const std::int64_t seconds = microseconds / 1000000;
  return seconds > 0 && seconds <= kLastSecond ? seconds : 0;
}

std::int64_t SecondsFromWindowsMicroseconds(std::int64_t microseconds) {
  constexpr std::int64_t kOffset = kWindowsEpochToUnix * 1000000;
  return microseconds > kOffset ? SecondsFromUnixMicroseconds(microseconds - kOffset) : 0;
}

}  // namespace linkstow::exchange
