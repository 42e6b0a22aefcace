// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/browser_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace linkstow::exchange {
namespace {

using ::testing::HasSubstr;

// One row of the table below: an address and, if it must be left out, a text its reason has to
// contain. No value means that the address is kept.
struct AddressCase {
  std::string address;
  std::optional<std::string> leftOutAs;  // the scheme the reason names
};

TEST(ReasonToLeaveOut, FindsTheSchemeAsABrowserDoes) {
  // Letter case, leading blanks and control characters, and tabs or line breaks inside the scheme
  // make no difference: "java\tscr\nipt:" counts as "javascript:". Only the start of the address
  // matters, so the same word in the path of an http address is kept.
  const std::vector<AddressCase> cases = {
      {"https://example.com/", std::nullopt},
      {"http://example.com/javascript:void(0)", std::nullopt},
      {"ftp://files.example.com/", std::nullopt},
      {"mailto:someone@example.com", std::nullopt},
      {"file:///home/jane/notes.html", std::nullopt},
      {"javascriptexample.com/page", std::nullopt},  // no scheme at all
      {"data.example.com:8080/x", std::nullopt},     // a host and port, not the data scheme
      {"", std::nullopt},
      {"javascript:alert(1)", "javascript:"},
      {"JavaScript:alert(1)", "javascript:"},
      {"  \x01javascript:alert(1)", "javascript:"},
      {"java\tscr\nipt:alert(1)", "javascript:"},
      {"\r\njavascript:alert(1)", "javascript:"},
      {"data:text/html,<script>alert(1)</script>", "data:"},
      {"DATA:image/png;base64,AAAA", "data:"},
      {"place:parent=toolbar_____&sort=12", "place:"},
      {"Place:sort=8&maxResults=10", "place:"},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.address);
    const std::optional<std::string> reason = ReasonToLeaveOut(c.address);
    if (!c.leftOutAs) {
      // The streamed *reason is evaluated only if the check fails, which is just when there is a
      // value to print.
      EXPECT_FALSE(reason.has_value()) << *reason;
    } else {
      // Has to be ASSERT: it leaves the test before the next line dereferences an empty optional.
      ASSERT_TRUE(reason.has_value());
      EXPECT_THAT(*reason, HasSubstr(*c.leftOutAs));
    }
  }
}

TEST(BrowserClocks, MicrosecondsBecomeSecondsSince1970AndNonsenseBecomesUnknown) {
  // 2021-01-01 00:00:00 UTC.
  constexpr std::int64_t k2021 = 1609459200;
  // The division drops the started second: 999999 microseconds more still give the same result.
  EXPECT_EQ(SecondsFromUnixMicroseconds(k2021 * 1000000 + 999999), k2021);
  // 11644473600 is the number of seconds from 1601 to 1970, by which the two counts differ.
  EXPECT_EQ(SecondsFromWindowsMicroseconds((k2021 + 11644473600) * 1000000), k2021);
  EXPECT_EQ(SecondsFromWindowsMicroseconds(13253932800000000), k2021);  // as Chromium writes it

  // 0 is the answer for unknown. 999999 is less than one second, and the largest value would give
  // about 9.2 million million seconds, which fits the type but is no believable date.
  for (const std::int64_t unknown :
       {std::int64_t{0}, std::int64_t{-5}, std::int64_t{999999}, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(unknown);
    EXPECT_EQ(SecondsFromUnixMicroseconds(unknown), 0);
    EXPECT_EQ(SecondsFromWindowsMicroseconds(unknown), 0);
  }
  // 1601 itself, and the years before 1970 Chromium can hold, are no bookmark's date.
  EXPECT_EQ(SecondsFromWindowsMicroseconds(11644473600 * 1000000), 0);
  // One second after the start of 1601 would be -11644473599 in seconds since 1970; it becomes 0
  // and not a negative date.
  EXPECT_EQ(SecondsFromWindowsMicroseconds(1000000), 0);
}

}  // namespace
}  // namespace linkstow::exchange
