// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/browser_store.h"

#include <gtest/gtest.h>

#include <limits>

namespace linkstow::exchange {
namespace {

TEST(BrowserClocks, MicrosecondsBecomeSecondsSince1970AndNonsenseBecomesUnknown) {
  // 2021-01-01 00:00:00 UTC.
  constexpr std::int64_t k2021 = 1609459200;
  EXPECT_EQ(SecondsFromUnixMicroseconds(k2021 * 1000000 + 999999), k2021);
  EXPECT_EQ(SecondsFromWindowsMicroseconds((k2021 + 11644473600) * 1000000), k2021);
  EXPECT_EQ(SecondsFromWindowsMicroseconds(13253932800000000), k2021);  // as Chromium writes it

  for (const std::int64_t unknown :
       {std::int64_t{0}, std::int64_t{-5}, std::int64_t{999999}, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(unknown);
    EXPECT_EQ(SecondsFromUnixMicroseconds(unknown), 0);
    EXPECT_EQ(SecondsFromWindowsMicroseconds(unknown), 0);
  }
  // 1601 itself, and the years before 1970 Chromium can hold, are no bookmark's date.
  EXPECT_EQ(SecondsFromWindowsMicroseconds(11644473600 * 1000000), 0);
  EXPECT_EQ(SecondsFromWindowsMicroseconds(1000000), 0);
}

}  // namespace
}  // namespace linkstow::exchange
