// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-7, in which Windows writes the values of a shortcut file's "[InternetShortcut.W]" section:
// ASCII as it is, every other character in a run of modified Base64 between "+" and "-".

#include <string>
#include <string_view>

namespace linkstow::text {

// The UTF-8 text of a UTF-7 value. Forgiving, as Windows is: a run may end without its "-" (at
// any character that is no Base64 digit), and a byte outside ASCII stands for its Windows-1252
// character.
std::string FromUtf7(std::string_view utf7);

// The UTF-7 form of a UTF-8 text: printable ASCII as it is but for "+" ("+-"), "\" and "~",
// everything else in Base64 runs, each closed with "-" so that no reader mistakes what follows.
std::string ToUtf7(std::string_view utf8);

}  // namespace linkstow::text
