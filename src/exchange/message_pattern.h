// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Messages for the user made from one sentence with numbered places ("Cannot read %1: %2."),
// so that a translation can put the file and the reason wherever its language wants them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace linkstow::exchange {

// `pattern` with "%1" … "%9" replaced by the values in their order; a place without a value,
// and any other "%", stay as they are. A value is never searched for places itself.
std::string FillMessage(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace linkstow::exchange
