// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Some bookmarks are not links a user means to carry from one place to another: a
// "javascript:" address runs a script in whatever page is open, a "data:" address is a page of
// its own that can pose as any site, and a "place:" address is a query that only Firefox's own
// store can answer. Every import leaves them out and says so; none of them is ever written to a
// shortcut file or the handheld's database.

#include <optional>
#include <string>
#include <string_view>

namespace linkstow::exchange {

// Nothing when the address may be carried; else why not, in words for the user. The scheme is
// found as browsers find it: leading spaces and control characters are passed over, and tabs
// and line breaks inside it do not count, so "  Java\tScript:" is a "javascript:" address too.
std::optional<std::string> WhyAddressIsLeftOut(std::string_view address);

}  // namespace linkstow::exchange
