// SPDX-License-Identifier: GPL-3.0-or-later
// The console companion writes its JSON strings itself, and they must read exactly as the JSON
// library's own dump() writes them: every character that is escaped, and how.

#include "app/cli/json_string.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace linkstow::cli {
namespace {

std::string Appended(const std::string& text) {
  std::string out = "x";  // what is there already stays
  AppendJsonString(out, text);
  return out.substr(1);
}

TEST(JsonString, EveryAsciiCharacterIsWrittenAsTheJsonLibraryWritesIt) {
  for (int c = 1; c < 0x80; ++c) {
    const std::string text = "a" + std::string(1, static_cast<char>(c)) + "b";
    EXPECT_EQ(Appended(text), nlohmann::json(text).dump()) << "character " << c;
  }
}

TEST(JsonString, RunsOfTextBetweenEscapesAndOtherScriptsStayAsTheyAre) {
  const std::vector<std::string> cases = {
      "",
      std::string(1, '\0'),
      "\"",
      "\\\\\"\"",
      "plain https://example.com/?a=1&b=2",
      "Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D \xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8 "
      "\xE5\xA4\xA9\xE6\xB0\x97 \xF0\x9F\x94\x96",
      "line\r\nbreak\ttab\x7F\x01\x1F end",
      std::string(100000, 'u') + "\n" + std::string(100000, '\\'),
  };
  for (const std::string& text : cases) EXPECT_EQ(Appended(text), nlohmann::json(text).dump());
}

// Long texts are looked at eight bytes at a time: an escape at any place in or across a word,
// or two in one word, must be found as one alone in a short text is.
TEST(JsonString, EscapesAreFoundAtEveryPlaceInALongText) {
  const std::vector<std::string> escaped = {
      "\"", "\\", std::string(1, '\0'), "\x1F", "\n", "\x7F", "\xD0\x96", "\"\\", "\t\t\t"};
  for (const std::string& special : escaped) {
    for (std::size_t place = 0; place <= 24; ++place) {
      std::string text(27, 'x');
      text.replace(place, special.size(), special);
      EXPECT_EQ(Appended(text), nlohmann::json(text).dump()) << "at " << place;
      text += "yyyyyyyy" + special;
      EXPECT_EQ(Appended(text), nlohmann::json(text).dump()) << "at " << place << " and at the end";
    }
  }
}

}  // namespace
}  // namespace linkstow::cli
