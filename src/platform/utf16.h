// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-16, the Windows file system's and console's text, beside the program's UTF-8. A Windows
// name may hold a surrogate that has no partner; it is carried as the three bytes the UTF-8
// scheme gives its number (as WTF-8 does), so such a file can still be named, opened and
// renamed: the trip to UTF-8 and back gives every UTF-16 text back unchanged.

#include <string>
#include <string_view>

namespace linkstow::text {

// Every character of `utf8` as UTF-16. A byte that begins no valid sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

#ifdef _WIN32
// The same on Windows' own wide texts (wchar_t is a UTF-16 unit there).
std::wstring ToWide(std::string_view utf8);
std::string FromWide(std::wstring_view wide);
#endif

}  // namespace linkstow::text
