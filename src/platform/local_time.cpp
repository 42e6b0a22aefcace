// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/local_time.h"

namespace linkstow {

// Both branches fill a local struct, so no static buffer is shared between threads.
std::tm LocalTime(std::time_t when) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &when);
#else
  localtime_r(&when, &local);
#endif
  return local;
}

}  // namespace linkstow
