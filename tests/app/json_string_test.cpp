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

}  // namespace
}  // namespace linkstow::cli
