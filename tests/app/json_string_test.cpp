// SPDX-License-Identifier: GPL-3.0-or-later
// The console companion writes its JSON strings itself, and they must read exactly as the JSON
// library's own dump() writes them: every character that is escaped, and how.

#include "app/cli/json_string.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/text.h"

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

// The checking writer takes exactly the texts that text::IsUtf8 takes, and writes those as
// AppendJsonString does; any other it leaves unwritten. Each byte sequence is tried alone and
// at every place in a longer text, so a word read whole must not pass over a bad one.
TEST(JsonString, TheCheckingWriterTakesUtf8OnlyAndWritesItAlike) {
  const std::vector<std::string> sequences = {
      // taken: two, three and four bytes, the last before the surrogates, the last of all
      "\xC3\xA9", "\xE2\x80\x9C", "\xF0\x9F\x94\x96", "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF", "\"\xD0\x96\\",
      // refused: cut short, overlong, a lone continuation, a surrogate, beyond U+10FFFF, no lead
      "\xC3", "\xC0\xAF", "\xC1\xBF", "\x80", "\xBF\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xE2\x80",
      "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "\xF0\x9F\x94"};
  for (const std::string& sequence : sequences) {
    for (std::size_t place = 0; place <= 20; ++place) {
      const std::string before(place, 'x');
      for (const std::string& text :
           {sequence, before + sequence + "\t" + std::string(20, 'y'), before + sequence}) {
        std::string expected = "x";
        const bool utf8 = text::IsUtf8(text);
        if (utf8) AppendJsonString(expected, text);
        std::string out = "x";
        EXPECT_EQ(AppendJsonStringIfUtf8(out, text), utf8) << testing::PrintToString(text);
        EXPECT_EQ(out, expected) << testing::PrintToString(text);
      }
    }
  }
}

}  // namespace
}  // namespace linkstow::cli
