// SPDX-License-Identifier: GPL-3.0-or-later
// A helper thread begins on a processor other than its creator's, and may then run wherever its
// creator may: it is nudged, not pinned.
#include "platform/processors.h"

#include <gtest/gtest.h>

#include <vector>

#ifdef __linux__
#include <sched.h>

namespace linkstow {
namespace {

std::vector<int> Processors(const cpu_set_t& set) {
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
  }
  return cpus;
}

// What the started thread saw as it began its work.
struct Seen {
  int cpu = -1;
  std::vector<int> allowed;
};

Seen StartAndWatch(std::size_t index) {
  Seen seen;
  std::thread thread = StartThreadApart(index, [&seen] {
    seen.cpu = ::sched_getcpu();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) seen.allowed = Processors(allowed);
  });
  thread.join();
  return seen;
}

class ThreadApartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CPU_ZERO(&before_);
    ASSERT_EQ(::sched_getaffinity(0, sizeof before_, &before_), 0);
  }
  void TearDown() override { ASSERT_EQ(::sched_setaffinity(0, sizeof before_, &before_), 0); }

  // Narrows the calling thread to the first `count` processors it may use; false where it may
  // use fewer.
  bool AllowFirst(std::size_t count) {
    const std::vector<int> cpus = Processors(before_);
    if (cpus.size() < count) return false;
    cpu_set_t narrow;
    CPU_ZERO(&narrow);
    for (std::size_t i = 0; i < count; ++i) CPU_SET(cpus[i], &narrow);
    return ::sched_setaffinity(0, sizeof narrow, &narrow) == 0;
  }

  cpu_set_t before_{};
};

TEST_F(ThreadApartTest, BeginsBesideTheCallerAndMayGoWhereverItMay) {
  if (!AllowFirst(2)) GTEST_SKIP() << "one processor only";
  cpu_set_t caller;
  CPU_ZERO(&caller);
  ASSERT_EQ(::sched_getaffinity(0, sizeof caller, &caller), 0);
  for (std::size_t index = 0; index < 3; ++index) {
    // The caller stays where it is while the thread starts: it is the only runnable thread here.
    const int own = ::sched_getcpu();
    const Seen seen = StartAndWatch(index);
    EXPECT_NE(seen.cpu, own) << "index " << index;
    EXPECT_EQ(seen.allowed, Processors(caller)) << "index " << index;
  }
}

TEST_F(ThreadApartTest, OnOneProcessorRunsThere) {
  ASSERT_TRUE(AllowFirst(1));
  const Seen seen = StartAndWatch(0);
  EXPECT_EQ(seen.cpu, Processors(before_).front());
  EXPECT_EQ(seen.allowed, std::vector<int>{Processors(before_).front()});
}

}  // namespace
}  // namespace linkstow

#endif
