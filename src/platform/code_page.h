// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The character sets a handheld's bookmark database may be in. The database does not say which
// one it holds: a handheld sold in Japan writes Shift-JIS, one sold in Western Europe
// Windows-1252, and the user says which (the setting "LSW-HandheldCodePage").
//
// Windows-1252 goes through the program's own table (text.h); every other set through the
// platform's converter: iconv on Linux, MultiByteToWideChar and WideCharToMultiByte on Windows.
//
// Decoding never loses a byte. A byte that is no part of a character of the set (a folder name
// the handheld cut in the middle of a double-byte character, a title from another set) becomes
// the private-use character U+10FF00 + the byte, and encoding gives that byte back, so a title
// nobody edited is written back as it was read. No character set maps anything to plane 16.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace linkstow::text {

enum class CodePage { Windows1252, ShiftJis, Gbk, Big5, Windows1250, Windows1251, Windows1253 };

// In the order a window offers them, the default first.
inline constexpr CodePage kCodePages[] = {CodePage::Windows1252, CodePage::ShiftJis,    CodePage::Gbk,
                                          CodePage::Big5,        CodePage::Windows1250, CodePage::Windows1251,
                                          CodePage::Windows1253};
inline constexpr CodePage kDefaultCodePage = CodePage::Windows1252;

// Whether the set has characters of two bytes (Shift-JIS, GBK, Big5) beside those of one.
bool IsDoubleByte(CodePage codePage);
// The Windows code page number: 1252, 932, 936, 950, 1250, 1251, 1253.
int CodePageNumber(CodePage codePage);
// The set's usual name, as settings and the console's --code-page hold it: "windows-1252",
// "shift-jis", "gbk", "big5", "windows-1250", "windows-1251", "windows-1253".
std::string_view CodePageName(CodePage codePage);
// The set a setting or an option names: its name or number as above, or one of the usual other
// spellings ("cp932", "sjis", "gb2312", "cp1252", …), letter case aside; nullopt for any other.
std::optional<CodePage> CodePageFromText(std::string_view text);

// The file's bytes as UTF-8; always valid UTF-8.
std::string Decode(CodePage codePage, std::string_view bytes);
// Decode appended to `out`.
void AppendDecoded(std::string& out, CodePage codePage, std::string_view bytes);

// The bytes of `utf8` in the set; nullopt when it holds a character the set cannot hold (or is
// not valid UTF-8).
std::optional<std::string> Encode(CodePage codePage, std::string_view utf8);
// The length of what Encode gives; nullopt where it gives none.
std::optional<std::size_t> EncodedSize(CodePage codePage, std::string_view utf8);
// The first character of `utf8` that the set cannot hold, or empty when there is none.
std::string FirstUnencodable(CodePage codePage, std::string_view utf8);

// The longest start of `utf8`, in whole characters, whose bytes in the set take at most
// `maxBytes`, so a field of fixed width never gets half a double-byte character. A character the
// set cannot hold counts one byte, so that it stays in the cut and the refusal can name it.
std::string LeftFitting(CodePage codePage, std::string_view utf8, std::size_t maxBytes);

}  // namespace linkstow::text
