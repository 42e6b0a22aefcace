// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processors.h"

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace linkstow {

std::size_t UsableProcessors() {
#ifdef __linux__
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    if (count > 0) return static_cast<std::size_t>(count);
  }
#endif
  const unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? count : 1;
}

}  // namespace linkstow
