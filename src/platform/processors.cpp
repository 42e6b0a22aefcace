// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processors.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#ifdef __linux__
#include <pthread.h>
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

#ifdef __linux__

std::thread StartThreadApart(std::size_t index, std::function<void()> work) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const bool known = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0;
  const int own = ::sched_getcpu();
  std::vector<int> others;
  if (known) {
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &allowed) && cpu != own) others.push_back(cpu);
    }
  }
  if (others.empty()) return std::thread(std::move(work));

  // The thread waits until it has been moved, so that it widens its affinity only after the
  // narrow one is set, and never has it narrowed for good.
  auto placed = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([placed, allowed, work = std::move(work)] {
    placed->wait(false);
    (void)::sched_setaffinity(0, sizeof allowed, &allowed);
    work();
  });
  cpu_set_t start;
  CPU_ZERO(&start);
  CPU_SET(others[index % others.size()], &start);
  // Where the system refuses, the thread starts where it would have.
  (void)::pthread_setaffinity_np(thread.native_handle(), sizeof start, &start);
  placed->store(true);
  placed->notify_one();
  return thread;
}

#else

// Windows spreads new threads over idle processors at once.
std::thread StartThreadApart(std::size_t /*index*/, std::function<void()> work) {
  return std::thread(std::move(work));
}

#endif

}  // namespace linkstow
