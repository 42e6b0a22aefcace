// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/html_text.h"

#include <array>
#include <cstdint>

#include "platform/text.h"

namespace linkstow::exchange {
namespace {

// Turns HTML spellings into plain UTF-8 text and back. Reading runs through DecodeReferences,
// which copies the text between "&" signs and lets TakeReference replace each reference it
// recognises; element text first goes through CollapseSpaces. Writing runs through AppendEscaped
// for both element text and attributes, with Spaces telling whether literal spaces need
// protection. The two directions depend on each other: what CollapseSpaces would merge or trim,
// AppendEscaped must write as a reference, so a change to one calls for a look at the other.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The name stands without "&" and ";" and is compared with case: "dagger" and "Dagger" are
// different characters.
struct NamedReference {
  std::string_view name;
  char32_t character;
};

// The references browsers write and old files hold: the five of XML first (nearly every
// reference in a file is one of them), the Latin-1 letters and signs, and the typographic
// characters of Windows-1252.
constexpr std::array<NamedReference, 5> kCommonReferences{{
    {"amp", '&'},
    {"lt", '<'},
    {"gt", '>'},
    {"quot", '"'},
    {"apos", '\''},
}};

// U+00A0 to U+00FF in order.
constexpr std::array<std::string_view, 96> kLatin1References{
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

constexpr std::array<NamedReference, 34> kTypographicReferences{{
    {"euro", 0x20AC},   {"sbquo", 0x201A},  {"fnof", 0x0192},   {"bdquo", 0x201E},  {"hellip", 0x2026},
    {"dagger", 0x2020}, {"Dagger", 0x2021}, {"circ", 0x02C6},   {"permil", 0x2030}, {"Scaron", 0x0160},
    {"lsaquo", 0x2039}, {"OElig", 0x0152},  {"Zcaron", 0x017D}, {"lsquo", 0x2018},  {"rsquo", 0x2019},
    {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bull", 0x2022},   {"ndash", 0x2013},  {"mdash", 0x2014},
    {"tilde", 0x02DC},  {"trade", 0x2122},  {"scaron", 0x0161}, {"rsaquo", 0x203A}, {"oelig", 0x0153},
    {"zcaron", 0x017E}, {"Yuml", 0x0178},   {"ensp", 0x2002},   {"emsp", 0x2003},   {"thinsp", 0x2009},
    {"zwnj", 0x200C},   {"zwj", 0x200D},    {"lrm", 0x200E},    {"rlm", 0x200F},
}};

// The length of the longest names in the tables, such as "frac14" and "hellip". It bounds the scan
// after an "&", so a long run of letters is not read to its end just to be rejected.
constexpr std::size_t kLongestReferenceName = 6;

// Answers 0 for an unknown name, which is unambiguous because no table holds the character 0.
char32_t NamedCharacter(std::string_view name) {
  for (const NamedReference& reference : kCommonReferences) {
    if (reference.name == name) return reference.character;
  }
  for (std::size_t i = 0; i < kLatin1References.size(); ++i) {
    // The position in the table is the offset from U+00A0, so the order must not change and no
    // entry may be left out: "copy" at index 9 gives U+00A9.
    if (kLatin1References[i] == name) return static_cast<char32_t>(0xA0 + i);
  }
  for (const NamedReference& reference : kTypographicReferences) {
    if (reference.name == name) return reference.character;
  }
  return 0;
}

// Plain range comparisons ignore the locale and are well defined for bytes from 0x80 up, which are
// negative where char is signed.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsAlphanumeric(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Expects a character that IsHexDigit accepts: "7" gives 7, and "f" and "F" both give 15.
int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

// The character a numeric reference stands for, as HTML reads it: zero, surrogates and numbers
// past Unicode stand for U+FFFD, and 128 to 159 for the Windows-1252 characters of those bytes
// (old files wrote "&#150;" for a dash).
void AppendNumericCharacter(std::string& out, std::uint32_t value) {
  if (value >= 0x80 && value <= 0x9F) {
    out += text::FromWindows1252(std::string(1, static_cast<char>(value)));
    return;
  }
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = kReplacementCharacter;
  text::AppendUtf8(out, static_cast<char32_t>(value));
}

// Reads the reference that starts at text[pos] == '&'. On success appends its character,
// advances `pos` past it and answers true; otherwise leaves both alone.
bool TakeReference(std::string_view text, std::size_t& pos, std::string& out) {
  // The scan moves this copy, and `pos` is set only on success, so each early return leaves the
  // caller's position at the "&".
  std::size_t at = pos + 1;
  if (at < text.size() && text[at] == '#') {
    ++at;
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    if (hex) ++at;
    const std::size_t digitsStart = at;
    // The last step that can still change the value starts from at most 0x10FFFF, so it ends at
    // 0x10FFFF * 16 + 15 = 0x10FFFFF at most, well within 32 bits.
    std::uint32_t value = 0;
    while (at < text.size() && (hex ? IsHexDigit(text[at]) : IsDigit(text[at]))) {
      // Past Unicode it stays past Unicode, without overflowing.
      if (value <= 0x10FFFF)
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(DigitValue(text[at]));
      ++at;
    }
    // "&#;" and "&#x;" have no digits and stay as text.
    if (at == digitsStart) return false;
    // The ";" is optional after a number, unlike after a name: "&#65 b" reads as "A b".
    if (at < text.size() && text[at] == ';') ++at;
    AppendNumericCharacter(out, value);
    pos = at;
    return true;
  }
  const std::size_t nameStart = at;
  while (at < text.size() && at - nameStart <= kLongestReferenceName && IsAlphanumeric(text[at])) ++at;
  // The test against the size also guards the access after it: "&amp" at the very end of the text
  // is no reference.
  if (at == nameStart || at >= text.size() || text[at] != ';') return false;
  const char32_t character = NamedCharacter(text.substr(nameStart, at - nameStart));
  if (character == 0) return false;
  text::AppendUtf8(out, character);
  pos = at + 1;
  return true;
}

std::string DecodeReferences(std::string_view text) {
  std::string out;
  // Decoding does not lengthen the text, so this is room enough. The tightest case is "&#0", three
  // bytes that become the three bytes of U+FFFD.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t amp = text.find('&', pos);
    if (amp == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, amp - pos));
    pos = amp;
    // Decoded characters go to `out` and are not looked at again, so "&amp;lt;" becomes the text
    // "&lt;" and not "<".
    if (!TakeReference(text, pos, out)) {
      out += '&';
      // Steps over the "&" just copied; without this the loop would find the same one for ever.
      ++pos;
    }
  }
  return out;
}

bool IsHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pendingSpace = false;
  for (const char c : text) {
    if (IsHtmlSpace(c)) {
      // A space is only remembered here and written once another character follows, which drops
      // spaces at the end; while `out` is empty none is remembered, which drops those at the
      // start. "  a \n b " becomes "a b".
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out += ' ';
    pendingSpace = false;
    out += c;
  }
  return out;
}

enum class Spaces { Kept, Merged };

void AppendEscaped(std::string& out, std::string_view given, Spaces spaces) {
  std::string repaired;
  // A non-ASCII text is never empty, so an empty `repaired` means that no repair was needed.
  if (!IsAscii(given) && !text::IsUtf8(given)) repaired = text::FromUtf8OrWindows1252(given);
  const std::string_view value = repaired.empty() ? given : std::string_view(repaired);
  // True only after a space written as itself. One written as a reference does not count, since
  // CollapseSpaces does not see it as a space: "a", three spaces and "b" come out as "a &#32; b",
  // which reads back with all three.
  bool lastWasLiteralSpace = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const bool wasLiteralSpace = lastWasLiteralSpace;
    // Cleared up front, so that each branch that ends in `continue` leaves it false.
    lastWasLiteralSpace = false;
    switch (c) {
      case '&':
        out += "&amp;";
        continue;
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      // Has to be caught before the control characters below, which would spell it as a number.
      case '\0':
        text::AppendUtf8(out, kReplacementCharacter);
        continue;
      default:
        break;
    }
    if (c == ' ' && spaces == Spaces::Merged && (i == 0 || i + 1 == value.size() || wasLiteralSpace)) {
      out += "&#32;";
      continue;
    }
    // The cast keeps the bytes of multi-byte characters out of this branch: 0xC3 is negative as a
    // signed char and would pass for a control character. A line break becomes "&#10;", which
    // CollapseSpaces cannot merge.
    if ((static_cast<unsigned char>(c) < 0x20 && c != ' ') || c == 0x7F) {
      out += "&#";
      out += std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
      out += ';';
      continue;
    }
    lastWasLiteralSpace = c == ' ';
    out += c;
  }
}

}  // namespace

bool IsAscii(std::string_view bytes) {
  // Gathers the bits of all bytes, so one byte with the top bit set shows in the end: 0x41 | 0xC3
  // is 0xC3, not below 0x80. Empty text counts as ASCII.
  unsigned char any = 0;
  for (const char c : bytes) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

// Spaces are merged before references are decoded. The other way round, a space written as "&#32;"
// to protect it would be merged or trimmed with the rest.
std::string DecodeHtmlText(std::string_view utf8) { return DecodeReferences(CollapseSpaces(utf8)); }

std::string DecodeHtmlAttribute(std::string_view utf8) { return DecodeReferences(utf8); }

void AppendHtmlText(std::string& out, std::string_view text) { AppendEscaped(out, text, Spaces::Merged); }

// Spaces can stay literal here, because DecodeHtmlAttribute does not merge or trim them.
void AppendHtmlAttribute(std::string& out, std::string_view value) {
  AppendEscaped(out, value, Spaces::Kept);
}

}  // namespace linkstow::exchange
