// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The platform's own converter for the handheld's multi-byte and other single-byte sets
// (code_page.h), one implementation per platform. Nothing but code_page.cpp calls these.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace linkstow::text::native {

// Decodes the longest start of `bytes` that is whole characters of the set `number` (a Windows
// code page number), appending their UTF-8 to `out`; returns how many bytes it took. Raises an
// Error when this system has no converter for the set.
std::size_t DecodeValidStart(int number, std::string_view bytes, std::string& out);

// `utf8` (valid UTF-8) in the set `number`, appended to `out`; false, with `out` as far as it
// got, when it holds a character the set cannot hold. Raises an Error as above.
bool AppendEncoded(int number, std::string_view utf8, std::string& out);

}  // namespace linkstow::text::native
