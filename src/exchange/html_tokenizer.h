// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tokens of an HTML file, as far as bookmark files need them: start tags with their
// attributes, end tags and the text between. Comments, the DOCTYPE and processing instructions
// are passed over; the contents of TITLE, SCRIPT, STYLE and TEXTAREA are text up to their own
// end tag, as HTML reads them. Tag and attribute names come in lower case; attribute values and
// text come as the file spells them (character references are left to html_text.h). Nothing is
// ever read outside the bytes given, and a tag that the file ends inside is dropped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace linkstow::exchange {

struct HtmlAttribute {
  std::string name;        // lower case
  std::string_view value;  // as written, without its quotes; empty when it has none
};

struct HtmlToken {
  enum class Kind { StartTag, EndTag, Text, End };
  Kind kind = Kind::End;
  std::string name;       // tags: lower case
  std::string_view text;  // text: as written
  std::vector<HtmlAttribute> attributes;

  // The value of the attribute `wanted` (lower case), or nullptr when the tag has none. The first
  // of two attributes of the same name counts, as in HTML.
  [[nodiscard]] const std::string_view* Attribute(std::string_view wanted) const;
};

class HtmlTokenizer {
 public:
  // `bytes` must outlive the tokenizer and its tokens.
  explicit HtmlTokenizer(std::string_view bytes) : bytes_(bytes) {}

  // Fills `token` with the next token; End once the bytes are used up. The token's vectors and
  // strings are reused from call to call.
  void Next(HtmlToken& token);

 private:
  bool ReadTag(HtmlToken& token);
  void ReadAttributes(HtmlToken& token);
  void SkipMarkup();
  std::size_t FindRawTextEnd() const;

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::string rawTextElement_;  // the element whose contents are text, right after its start tag
};

}  // namespace linkstow::exchange
