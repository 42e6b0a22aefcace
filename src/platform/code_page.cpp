// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/code_page.h"

#include <algorithm>
#include <array>

#include "platform/code_page_native.h"
#include "platform/text.h"

namespace linkstow::text {
namespace {

// A byte that is no part of a character: U+10FF00 + the byte (see code_page.h).
constexpr char32_t kStrayByteBase = 0x10FF00;

bool IsStrayByte(char32_t cp) { return cp >= kStrayByteBase && cp <= kStrayByteBase + 0xFF; }

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

struct Names {
  CodePage codePage;
  int number;
  std::string_view name;
  std::array<std::string_view, 5> others;  // other spellings, lower case
};

constexpr std::array<Names, 7> kNames{{
    {CodePage::Windows1252, 1252, "windows-1252", {"cp1252", "1252", "latin1", "iso-8859-1", "western"}},
    {CodePage::ShiftJis, 932, "shift-jis", {"cp932", "932", "sjis", "shift_jis", "windows-31j"}},
    {CodePage::Gbk, 936, "gbk", {"cp936", "936", "gb2312", "windows-936", "gb2312/gbk"}},
    {CodePage::Big5, 950, "big5", {"cp950", "950", "big-5", "windows-950", ""}},
    {CodePage::Windows1250, 1250, "windows-1250", {"cp1250", "1250", "", "", ""}},
    {CodePage::Windows1251, 1251, "windows-1251", {"cp1251", "1251", "", "", ""}},
    {CodePage::Windows1253, 1253, "windows-1253", {"cp1253", "1253", "", "", ""}},
}};

const Names& NamesOf(CodePage codePage) {
  return *std::find_if(kNames.begin(), kNames.end(),
                       [codePage](const Names& n) { return n.codePage == codePage; });
}

// Appends `utf8` (valid, no stray bytes in it) in the set; false when a character cannot be held.
bool AppendRun(CodePage codePage, std::string_view utf8, std::string& out) {
  if (IsAscii(utf8)) {
    out.append(utf8);  // ASCII is itself in every one of the sets
    return true;
  }
  return native::AppendEncoded(CodePageNumber(codePage), utf8, out);
}

// The bytes of one character (UTF-8 `character`, whose code point is `cp`) in the set; nullopt
// when it cannot be held.
std::optional<std::string> EncodedCharacter(CodePage codePage, std::string_view character, char32_t cp) {
  if (IsStrayByte(cp)) return std::string(1, static_cast<char>(cp - kStrayByteBase));
  std::string out;
  if (!AppendRun(codePage, character, out)) return std::nullopt;
  return out;
}

void AppendStrayByte(std::string& out, char byte) {
  AppendUtf8(out, kStrayByteBase + static_cast<unsigned char>(byte));
}

// Appends `decoded`, the characters that `bytes` (whole characters of the set) decode to. A set
// may give one character for two byte sequences (Shift-JIS's NEC and IBM kanji, a few of
// Big5's): writing the character back would give the other sequence, so such bytes are kept as
// stray bytes instead, and a title nobody edited is written back byte for byte.
void AppendCharactersOfBytes(std::string& out, CodePage codePage, std::string_view bytes,
                             std::string_view decoded) {
  std::string again;
  if (AppendRun(codePage, decoded, again) && again == bytes) {
    out.append(decoded);
    return;
  }
  const int number = CodePageNumber(codePage);
  std::size_t pos = 0;  // in `bytes`
  std::size_t at = 0;   // in `decoded`
  while (at < decoded.size() && pos < bytes.size()) {
    const std::size_t start = at;
    NextCodePoint(decoded, at);
    const std::string_view character = decoded.substr(start, at - start);
    std::string own;
    if (AppendRun(codePage, character, own) && bytes.substr(pos, own.size()) == own) {
      out.append(character);
      pos += own.size();
      continue;
    }
    // The character's own bytes are the shortest start that decodes to it.
    std::size_t length = 1;
    for (; pos + length < bytes.size(); ++length) {
      std::string one;
      if (native::DecodeValidStart(number, bytes.substr(pos, length), one) == length && one == character)
        break;
    }
    for (std::size_t i = 0; i < length; ++i) AppendStrayByte(out, bytes[pos + i]);
    pos += length;
  }
}
}  // namespace

bool IsDoubleByte(CodePage codePage) {
  return codePage == CodePage::ShiftJis || codePage == CodePage::Gbk || codePage == CodePage::Big5;
}

int CodePageNumber(CodePage codePage) { return NamesOf(codePage).number; }

std::string_view CodePageName(CodePage codePage) { return NamesOf(codePage).name; }

std::optional<CodePage> CodePageFromText(std::string_view given) {
  const std::string lower = ToLower(given);
  for (const Names& names : kNames) {
    if (lower == names.name) return names.codePage;
    for (const std::string_view other : names.others) {
      if (!other.empty() && lower == other) return names.codePage;
    }
  }
  return std::nullopt;
}

std::string Decode(CodePage codePage, std::string_view bytes) {
  std::string out;
  AppendDecoded(out, codePage, bytes);
  return out;
}

void AppendDecoded(std::string& out, CodePage codePage, std::string_view bytes) {
  if (codePage == CodePage::Windows1252 || IsAscii(bytes)) {
    AppendFromWindows1252(out, bytes);
    return;
  }
  const int number = CodePageNumber(codePage);
  out.reserve(out.size() + bytes.size() * 3 / 2);
  std::size_t pos = 0;
  std::string piece;
  while (pos < bytes.size()) {
    piece.clear();
    const std::size_t valid = native::DecodeValidStart(number, bytes.substr(pos), piece);
    AppendCharactersOfBytes(out, codePage, bytes.substr(pos, valid), piece);
    pos += valid;
    if (pos == bytes.size()) break;
    AppendStrayByte(out, bytes[pos]);
    ++pos;
  }
}

std::optional<std::string> Encode(CodePage codePage, std::string_view utf8) {
  if (codePage == CodePage::Windows1252) return ToWindows1252(utf8);
  std::string out;
  out.reserve(utf8.size());
  // Runs of characters go to the converter whole; a stray byte goes back as the byte it was.
  std::size_t runStart = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    const std::optional<char32_t> cp = NextCodePoint(utf8, pos);
    if (!cp) return std::nullopt;
    if (!IsStrayByte(*cp)) continue;
    if (!AppendRun(codePage, utf8.substr(runStart, start - runStart), out)) return std::nullopt;
    out += static_cast<char>(*cp - kStrayByteBase);
    runStart = pos;
  }
  if (!AppendRun(codePage, utf8.substr(runStart), out)) return std::nullopt;
  return out;
}

std::optional<std::size_t> EncodedSize(CodePage codePage, std::string_view utf8) {
  if (codePage == CodePage::Windows1252) return Windows1252Size(utf8);
  if (IsAscii(utf8)) return utf8.size();
  if (std::optional<std::string> bytes = Encode(codePage, utf8)) return bytes->size();
  return std::nullopt;
}

std::string FirstUnencodable(CodePage codePage, std::string_view utf8) {
  if (codePage == CodePage::Windows1252) return FirstUnrepresentable(utf8);
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const std::optional<char32_t> cp = NextCodePoint(utf8, pos);
    const std::string_view character = utf8.substr(start, pos - start);
    if (!cp || !EncodedCharacter(codePage, character, *cp)) return std::string(character);
  }
  return {};
}

std::string LeftFitting(CodePage codePage, std::string_view utf8, std::size_t maxBytes) {
  if (codePage == CodePage::Windows1252) return LeftCharacters(utf8, maxBytes);
  std::size_t used = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const std::optional<char32_t> cp = NextCodePoint(utf8, pos);
    std::size_t size = 1;
    if (cp) {
      if (const std::optional<std::string> bytes =
              EncodedCharacter(codePage, utf8.substr(start, pos - start), *cp))
        size = bytes->size();
    }
    if (used + size > maxBytes) return std::string(utf8.substr(0, start));
    used += size;
  }
  return std::string(utf8);
}

}  // namespace linkstow::text
