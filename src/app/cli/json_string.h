// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace linkstow::cli {

// Appends `text`, which must be UTF-8, as a JSON string exactly as nlohmann::json's dump()
// writes it without ensure_ascii: the quote, the backslash and the control characters escaped
// (\b \t \n \f \r, the others as \u00xx), every other character as it is. A record's address of
// a megabyte is copied in long runs instead of character by character.
void AppendJsonString(std::string& out, std::string_view text);

// AppendJsonString(out, text) where `text` is UTF-8 (as text::IsUtf8 tells), in one pass that
// both checks and writes; else false, with `out` as it was.
bool AppendJsonStringIfUtf8(std::string& out, std::string_view text);

}  // namespace linkstow::cli
