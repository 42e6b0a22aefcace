// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow::text {
namespace {

// Code points of the bytes 0x80 to 0x9F; every other byte stands for the code point of its value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Never fails: bytes without a character of their own, such as 0x81, map to the code point of the
// same value. For example 0x80 is entry 0, U+20AC, and 0xE9 is U+00E9.
char32_t CodePointOfByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// The inverse of CodePointOfByte. U+2026 is found at index 5 and gives 0x85, whereas U+0085 itself
// gives nullopt, because that byte is already taken by U+2026.
std::optional<unsigned char> ByteOfCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Lowers only the capitals that Windows-1252 has; Greek or Cyrillic letters, for instance, come
// back unchanged.
char32_t LowerCodePoint(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  // 0xD7 is the multiplication sign; adding 0x20 would turn it into the division sign, 0xF7.
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  switch (cp) {
    case 0x0160:
      return 0x0161;  // Š
    case 0x0152:
      return 0x0153;  // Œ
    case 0x017D:
      return 0x017E;  // Ž
    case 0x0178:
      return 0x00FF;  // Ÿ
    default:
      return cp;
  }
}

// Where the run of ASCII bytes that starts at `pos` ends. ASCII is the same in Windows-1252 and
// in UTF-8, and most text is nothing else, so the conversions copy such runs whole. Eight bytes
// are looked at in one step while they last.
std::size_t AsciiRunEnd(std::string_view s, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080U;
  while (pos + sizeof(std::uint64_t) <= s.size()) {
    std::uint64_t word = 0;
    // memcpy allows a read from any alignment. Byte order does not matter, as the mask is the same
    // for each byte.
    std::memcpy(&word, s.data() + pos, sizeof word);
    // Some byte among these eight is not ASCII; the loop below finds which one, and also handles a
    // tail shorter than eight.
    if ((word & kHighBits) != 0) break;
    pos += sizeof word;
  }
  while (pos < s.size() && static_cast<unsigned char>(s[pos]) < 0x80) ++pos;
  return pos;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

}  // namespace

// Does not check the code point, so the caller must pass a valid one. U+20AC takes the three-byte
// branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Requires pos < s.size(). On success pos moves past the whole sequence; on failure it moves by
// exactly one byte, so that callers' loops always advance and can pick up again at the next valid
// character.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++pos;
    return std::nullopt;
  }
  // pos + extra is the index of the last byte needed. For a text ending in E2 82, 0 + 2 >= 2
  // rejects the E2, and the 82 is then rejected on its own as a lead byte.
  if (pos + static_cast<std::size_t>(extra) >= s.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // The smallest code point that needs each number of extra bytes, to refuse overlong forms: C0 AF
  // decodes to 0x2F, which is below 0x80.
  static constexpr std::array<char32_t, 4> kMinimum = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[static_cast<std::size_t>(extra)] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  AppendFromWindows1252(out, bytes);
  return out;
}

void AppendFromWindows1252(std::string& out, std::string_view bytes) {
  // A lower bound only, as each byte from 0x80 up grows to two or three.
  out.reserve(out.size() + bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = AsciiRunEnd(bytes, pos);
    out.append(bytes.substr(pos, end - pos));
    // Without this check, text ending in ASCII would be read one byte past its end.
    if (end == bytes.size()) break;
    AppendUtf8(out, CodePointOfByte(static_cast<unsigned char>(bytes[end])));
    pos = end + 1;
  }
}

// Decides character by character, so text mixing both encodings is handled: C3 A9 is kept as it
// is, while an E9 followed by a space becomes C3 A9. Windows-1252 bytes that happen to form valid
// UTF-8 are taken as UTF-8.
std::string FromUtf8OrWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t run = AsciiRunEnd(bytes, pos);
    out.append(bytes.substr(pos, run - pos));
    pos = run;
    if (pos == bytes.size()) break;
    const std::size_t start = pos;
    if (NextCodePoint(bytes, pos)) {
      out.append(bytes.substr(start, pos - start));
    } else {
      // The failed NextCodePoint moved pos by one, so just this byte is converted and the next is
      // tried afresh.
      AppendUtf8(out, CodePointOfByte(static_cast<unsigned char>(bytes[start])));
    }
  }
  return out;
}

// The checks of NextCodePoint, without the code point: a listing of a tree in Cyrillic or
// Japanese asks this of nearly every path it prints.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t pos) {
  const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // The bounds check makes a sequence cut off by the end of the text count as invalid, giving 0.
  const auto follows = [&](std::size_t i) { return i < bytes.size() && (at(i) & 0xC0) == 0x80; };
  const unsigned lead = at(pos);
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms of ASCII, so they fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) return follows(pos + 1) ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) {
    if (!follows(pos + 1) || !follows(pos + 2)) return 0;
    const unsigned second = at(pos + 1);
    // Not overlong (below U+0800), and no surrogate (U+D800 to U+DFFF).
    return (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ? 0 : 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!follows(pos + 1) || !follows(pos + 2) || !follows(pos + 3)) return 0;
    const unsigned second = at(pos + 1);
    // Not overlong (below U+10000), and not beyond U+10FFFF.
    return (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90) ? 0 : 4;
  }
  return 0;
}

bool IsUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    pos = AsciiRunEnd(bytes, pos);
    if (pos == bytes.size()) break;
    const std::size_t length = Utf8SequenceLength(bytes, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

// All or nothing: one malformed byte or one character outside the code page gives nullopt, never a
// partial text.
std::optional<std::string> ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t run = AsciiRunEnd(utf8, pos);
    out.append(utf8.substr(pos, run - pos));
    pos = run;
    if (pos == utf8.size()) break;
    const auto cp = NextCodePoint(utf8, pos);
    if (!cp) return std::nullopt;
    const auto byte = ByteOfCodePoint(*cp);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

// Follows the same steps as ToWindows1252 without building the text. The two must accept the same
// input, or the size would not match the bytes produced.
std::optional<std::size_t> Windows1252Size(std::string_view utf8) {
  std::size_t size = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t run = AsciiRunEnd(utf8, pos);
    size += run - pos;
    pos = run;
    if (pos == utf8.size()) break;
    const auto cp = NextCodePoint(utf8, pos);
    if (!cp || !ByteOfCodePoint(*cp)) return std::nullopt;
    ++size;
  }
  return size;
}

// Returns the character's UTF-8 bytes, or the single offending byte if the text is malformed
// there. An empty result means that everything fits.
std::string FirstUnrepresentable(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const auto cp = NextCodePoint(utf8, pos);
    if (!cp || !ByteOfCodePoint(*cp)) return std::string(utf8.substr(start, pos - start));
  }
  return {};
}

std::string ToWindows1252OrThrow(std::string_view utf8, std::string_view what) {
  if (auto bytes = ToWindows1252(utf8)) return *std::move(bytes);
  throw Error(
      FailureKind::Program,
      Message{
          i18n::Tr("Texts", "%1 \"%2\" holds the character \"%3\", which a Windows-1252 file cannot hold."),
          {std::string(what), std::string(utf8), FirstUnrepresentable(utf8)}});
}

std::string ToLower(std::string_view utf8) {
  std::string out;
  AppendLower(out, utf8);
  return out;
}

// Each mapping of LowerCodePoint keeps the UTF-8 length, so the result is as long as the input and
// the reserve is exact. Malformed bytes are copied unchanged.
void AppendLower(std::string& out, std::string_view utf8) {
  out.reserve(out.size() + utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t run = AsciiRunEnd(utf8, pos);
    for (; pos < run; ++pos) out += LowerAscii(utf8[pos]);
    if (pos == utf8.size()) break;
    const std::size_t start = pos;
    const auto cp = NextCodePoint(utf8, pos);
    if (!cp) {
      out.append(utf8.substr(start, pos - start));
      continue;
    }
    AppendUtf8(out, LowerCodePoint(*cp));
  }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() == b.size() && a == b) return true;
  // Two ASCII texts fold letter by letter, with no copies made; only the rest need the tables.
  if (AsciiRunEnd(a, 0) == a.size() && AsciiRunEnd(b, 0) == b.size()) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
  }
  return ToLower(a) == ToLower(b);
}

// Orders by the lowered bytes, then by the exact ones, so 0 means identical and sorting stays
// definite. "a" comes before "B" by the first step; "A" comes before "a" only by the second.
int CompareIgnoreCase(std::string_view a, std::string_view b) {
  const int folded = ToLower(a).compare(ToLower(b));
  if (folded != 0) return folded < 0 ? -1 : 1;
  const int exact = a.compare(b);
  return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

// Counts code points, with each malformed byte as one: "a", a euro sign and a stray FF give 3 from
// five bytes. A combining accent counts separately from its letter.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    NextCodePoint(utf8, pos);
    ++count;
  }
  return count;
}

// Counts as CharacterCount does, so the cut never falls inside a valid sequence; a count beyond
// the end returns the whole text.
std::string LeftCharacters(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t taken = 0; taken < count && pos < utf8.size(); ++taken) NextCodePoint(utf8, pos);
  return std::string(utf8.substr(0, pos));
}

}  // namespace linkstow::text
