// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <thread>

namespace linkstow {

// How many processors this process may run on: those its affinity allows where the system
// tells (a run pinned to two cores gets two), else all of them. Never less than one.
std::size_t UsableProcessors();

// Starts `work` on a new thread, which begins on a processor other than the caller's where
// there is one: the `index`-th (counted round) of those the caller may use, leaving the caller's
// out. Once running it may move to any of them, as the caller may. Some systems start a new
// thread beside its creator and leave it there for a tenth of a second before another, idle,
// processor takes it, which is the whole of a short task; so helpers would take turns on one
// processor instead of working side by side. Raises std::system_error as std::thread does.
std::thread StartThreadApart(std::size_t index, std::function<void()> work);

}  // namespace linkstow
