// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts inside the program are UTF-8. The files shared with Windows and the handheld (the
// bookmark database, users.dat, shortcut files, registry values) hold Windows-1252; they are
// converted here, at the edge, with a table of our own so every platform gives the same result.
//
// The table is a bijection of all 256 byte values: the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same number, as Windows
// does, so any byte string survives the trip to UTF-8 and back unchanged.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace linkstow::text {

std::string FromWindows1252(std::string_view bytes);
// FromWindows1252 appended to `out`, so a text made of several pieces is converted in place.
void AppendFromWindows1252(std::string& out, std::string_view bytes);

// Text that should be UTF-8 but may hold a stray byte from elsewhere (a file written by hand):
// its UTF-8 characters as they are, and every byte that is no part of one as its Windows-1252
// character. The result is always valid UTF-8.
std::string FromUtf8OrWindows1252(std::string_view bytes);

// Whether `bytes` is valid UTF-8 throughout.
bool IsUtf8(std::string_view bytes);
// The length of the UTF-8 character that begins at `pos` (1 for ASCII), or 0 where none valid
// does: no overlong form, no surrogate, nothing beyond U+10FFFF, none cut short by the end.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t pos);

// Nullopt when the text holds a character Windows-1252 cannot hold (or is not valid UTF-8).
std::optional<std::string> ToWindows1252(std::string_view utf8);
// The length of what ToWindows1252 gives, found without making it; nullopt where it gives none.
std::optional<std::size_t> Windows1252Size(std::string_view utf8);

// As ToWindows1252, but a character that cannot be held raises an Error that names `what`
// and the character, so nothing is ever silently dropped.
std::string ToWindows1252OrThrow(std::string_view utf8, std::string_view what);

// The first character of `utf8` that Windows-1252 cannot hold, or empty when there is none.
std::string FirstUnrepresentable(std::string_view utf8);

// Lower case as the file system and the Windows find calls see it: ASCII and every letter of
// the Windows-1252 repertoire. Other characters are left as they are.
std::string ToLower(std::string_view utf8);
// ToLower(utf8) added to the end of `out`.
void AppendLower(std::string& out, std::string_view utf8);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Three-way comparison of the lower-cased texts; ties broken by the exact texts so the order
// is total and stable.
int CompareIgnoreCase(std::string_view a, std::string_view b);

// One character as UTF-8 appended to `out`; `cp` is a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t cp);

// Decodes the UTF-8 character at `pos` and advances past it; nullopt (advancing one byte) for
// anything that is not a valid, shortest-form sequence of a scalar value. `pos` must be inside
// `utf8`.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& pos);

// Character counts and cuts, counting characters (code points), as the program's positions do.
std::size_t CharacterCount(std::string_view utf8);
std::string LeftCharacters(std::string_view utf8, std::size_t count);

}  // namespace linkstow::text
