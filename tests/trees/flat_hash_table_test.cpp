// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/flat_hash_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace linkstow {
namespace {

struct Entry {
  int key = 0;
  int value = 0;
};
struct KeyOfEntry {
  int operator()(const Entry& entry) const { return entry.key; }
};

// Integer keys: the standard library here hashes an integer to itself, so 0 and 1, whose hashes
// the table keeps for its empty and removed slots, share their hashes with 2 and 3, and keys
// sixteen apart share their first slot. Through growth, removals and reuse of removed slots the
// table must agree with a plain map, and an insert of a key it holds keeps the first value.
TEST(FlatHashTable, AgreesWithAPlainMapThroughCollisionsRemovalsAndGrowth) {
  FlatHashTable<Entry, KeyOfEntry> table;
  std::map<int, int> reference;
  std::mt19937 random(20270102);
  for (int step = 0; step < 20000; ++step) {
    const int key = static_cast<int>(random() % 96) * (step % 3 == 0 ? 16 : 1);
    if (random() % 3 == 0) {
      table.Erase(key);
      reference.erase(key);
    } else {
      const auto [held, inserted] = table.Insert({key, step});
      const auto [expected, isNew] = reference.emplace(key, step);
      ASSERT_EQ(inserted, isNew) << key;
      ASSERT_EQ(held->value, expected->second) << key;
    }
    ASSERT_EQ(table.Size(), reference.size());
    if (step % 101 == 0) {
      for (int probe = 0; probe < 96 * 16; ++probe) {
        const Entry* found = table.Find(probe);
        const auto expected = reference.find(probe);
        ASSERT_EQ(found != nullptr, expected != reference.end()) << probe << " at step " << step;
        if (found != nullptr) {
          ASSERT_EQ(found->value, expected->second) << probe;
        }
      }
    }
  }
  table.Clear();
  EXPECT_EQ(table.Size(), 0U);
  EXPECT_EQ(table.Find(0), nullptr);
}

}  // namespace
}  // namespace linkstow
