// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace linkstow {

// Separates the fields of a link's tag: field 1 the URL, field 2 the ExtraText of a link that
// came from the handheld database.
inline constexpr char kTagSeparator = '\x01';

// Field n (from 1) of a separated text. A text without a separator yields the whole text for
// every n; asking past the last field yields the last field.
std::string TagField(int n, std::string_view text);

// Whether a link's tag holds more than one separator: then its URL or its ExtraText holds
// U+0001 itself, and the tag no longer tells where the URL ends. Field 1 of such a tag is a URL
// cut short, so whatever writes the URL out refuses the link instead.
bool TagIsAmbiguous(std::string_view tag);

}  // namespace linkstow
