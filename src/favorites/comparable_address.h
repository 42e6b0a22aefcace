// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace linkstow {

// An address as two shortcuts for the same page compare: the scheme and the host in lower case
// (they are case-insensitive; the path and the query are not), without one slash that ends the
// path, and without surrounding blanks. "HTTP://Example.COM/" and "http://example.com" are the
// same page; "http://example.com/A" and "http://example.com/a" need not be.
std::string ComparableAddress(std::string_view address);

}  // namespace linkstow
