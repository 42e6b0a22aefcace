// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts as a bookmark HTML file spells them: character references (named and numeric) in
// titles, descriptions and attribute values, and runs of spaces and line breaks in element
// text, which HTML reads as one space. The reading follows what browsers do with the files they
// write; the writing is such that the reading gives back exactly the text that was written.

#include <string>
#include <string_view>

namespace linkstow::exchange {

// Whether every byte is ASCII: such text is UTF-8 and Windows-1252 alike, and nearly every
// title and address is, so it is the quick test to make before a full check of UTF-8.
bool IsAscii(std::string_view bytes);

// Element text (a title, a description) in UTF-8: every run of literal spaces, tabs and line
// breaks becomes one space, the text is trimmed of them at both ends, and character references
// are replaced by their characters.
std::string DecodeHtmlText(std::string_view utf8);

// An attribute value in UTF-8: character references replaced, spaces kept as they are. A named
// reference counts only with its closing ";", so an address like "?a=1&copy=2" stays as it is.
std::string DecodeHtmlAttribute(std::string_view utf8);

// `text` appended to `out` as element text that DecodeHtmlText reads back as `text`: "&", "<",
// ">" and '"' as references, control characters and every space that would be merged or
// trimmed away as numeric references. Bytes that are not UTF-8 are taken as Windows-1252 and a
// zero character becomes U+FFFD, which is how HTML reads one.
void AppendHtmlText(std::string& out, std::string_view text);

// `value` appended to `out` for a double-quoted attribute that DecodeHtmlAttribute reads back
// as `value`.
void AppendHtmlAttribute(std::string& out, std::string_view value);

}  // namespace linkstow::exchange
