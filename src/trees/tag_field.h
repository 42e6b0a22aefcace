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

}  // namespace linkstow
