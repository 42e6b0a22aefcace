// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as bookmark files spell them, and the addresses an import leaves out.

#include "exchange/html_text.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/carried_address.h"

namespace linkstow::exchange {
namespace {

// Checks how text is written into HTML, as element text and as attribute values, and how it is
// read back, then which addresses are reported as left out of an import. The two helpers append to
// an empty string, so a result holds just what that one call wrote. Most tests compare exact
// spellings, decode what was written, or do both; the address test is a table of its own and
// shares nothing with them.
std::string AsText(std::string_view text) {
  std::string out;
  AppendHtmlText(out, text);
  return out;
}

std::string AsAttribute(std::string_view value) {
  std::string out;
  AppendHtmlAttribute(out, value);
  return out;
}

// Titles and descriptions that come back exactly, however hostile, and how they are spelled.
TEST(HtmlText, ElementTextComesBackExactly) {
  struct Case {
    std::string text;
    std::string written;
  };
  // A space at either end is written as &#32;, and inside a run no two literal spaces touch, since
  // a reader would merge them: two spaces become a literal one and &#32;, three become literal,
  // &#32;, literal.
  const Case cases[] = {
      {"<b>News & \"Weather\"</b>", "&lt;b&gt;News &amp; &quot;Weather&quot;&lt;/b&gt;"},
      {"plain words", "plain words"},
      {" leading and trailing ", "&#32;leading and trailing&#32;"},
      {"two  spaces   three", "two &#32;spaces &#32; three"},
      {"tab\there", "tab&#9;here"},
      {"line\r\nbreak", "line&#13;&#10;break"},
      {"&amp; as written", "&amp;amp; as written"},
      {"&#32; as written", "&amp;#32; as written"},
      {"</A><A HREF=\"javascript:x\">", "&lt;/A&gt;&lt;A HREF=&quot;javascript:x&quot;&gt;"},
      {"-->", "--&gt;"},
      {"\x7F", "&#127;"},
      {"\xC2\x85 next line", "\xC2\x85 next line"},  // C1 characters stay literal: "&#133;" would read as "…"
      {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\xC2\xA0nbsp\xC2\xA0", "\xC2\xA0nbsp\xC2\xA0"},
      {" ", "&#32;"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AsText(c.text), c.written) << c.text;
    // The exact spelling above does not show that it reads back, so the same text also goes
    // through the decoder.
    EXPECT_EQ(DecodeHtmlText(AsText(c.text)), c.text) << c.text;
  }
}

TEST(HtmlText, AttributesKeepTheirSpacesAndComeBackExactly) {
  const std::string values[] = {
      "http://a.example/?x=1&y=2", " spaced  out ",       "q=\"quoted\"&lt;",
      "line\nbreak\ttab",          "http://caf\xC3\xA9/",
  };
  for (const std::string& value : values) EXPECT_EQ(DecodeHtmlAttribute(AsAttribute(value)), value) << value;
  // Attribute values are not merged or trimmed when read, so spaces stay literal here where
  // element text would need &#32;.
  EXPECT_EQ(AsAttribute(" a  b "), " a  b ");
  EXPECT_EQ(AsAttribute("a\"b"), "a&quot;b");
}

TEST(HtmlText, TextThatIsNotUtf8IsWrittenAsWindows1252AndZeroAsReplacement) {
  // A lone FC byte is not valid UTF-8; as Windows-1252 it is ü, which UTF-8 spells C3 BC.
  EXPECT_EQ(AsText("Men\xFC"), "Men\xC3\xBC");
  // The length is given because a plain literal would end at the zero byte. The expected text is
  // split because \xBD directly followed by b would be read as one longer hex escape.
  EXPECT_EQ(AsText(std::string("a\0b", 3)),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(AsAttribute(std::string("a\0b", 3)),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(HtmlText, LiteralSpacesAndLineBreaksMergeAsHtmlReadsThem) {
  EXPECT_EQ(DecodeHtmlText("\n   Many\n\t  lines \r\n here  \n"), "Many lines here");
  // Merging applies to literal whitespace; a space that came from a reference survives even at the
  // ends.
  EXPECT_EQ(DecodeHtmlText("&#32;kept&#32;"), " kept ");
}

TEST(CarriedAddress, LeavesOutScriptsPagesOfTheirOwnAndQueries) {
  struct Case {
    const char* address;
    bool leftOut;
  };
  // Letter case, leading spaces or control characters, and tabs or line breaks inside the scheme
  // do not hide it. A space inside it does make another scheme, so "java script:x" is kept.
  const Case cases[] = {
      {"javascript:alert(1)", true},
      {"JAVASCRIPT:alert(1)", true},
      {"  \x01javascript:alert(1)", true},
      {"java\tscript:alert(1)", true},
      {"java\r\nscript:alert(1)", true},
      {"data:text/html,<script>", true},
      {"Data:image/png;base64,AAAA", true},
      {"place:sort=8", true},
      {"http://example.com/", false},
      {"https://example.com/javascript:", false},
      {"javascripts:x", false},
      {"java script:x", false},
      {"mailto:someone@example.com", false},
      {"file:///home/someone/notes.html", false},
      {"ftp://ftp.example.com/", false},
      {"relative/path:with-colon", false},
      {"", false},
      {":", false},
  };
  for (const Case& c : cases) {
    // Just the presence of a reason is compared, not which reason it is.
    EXPECT_EQ(WhyAddressIsLeftOut(c.address).has_value(), c.leftOut) << c.address;
  }
}

}  // namespace
}  // namespace linkstow::exchange
