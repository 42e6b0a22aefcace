#include "trees/key_index.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>

namespace linkstow {
namespace {

// Random inserts and erases against a plain map: growth, tombstones and reuse of removed slots
// must never lose or invent a key.
TEST(KeyIndex, AgreesWithAPlainMapThroughInsertsAndErases) {
  KeyIndex index;
  std::map<std::string, std::unique_ptr<std::string>> reference;  // the keys' stable storage
  std::mt19937 random(20261221);
  auto* const marker = reinterpret_cast<Node*>(0x10);
  for (int step = 0; step < 20000; ++step) {
    const std::string key = "k" + std::to_string(random() % 700);
    const auto found = reference.find(key);
    if (found == reference.end()) {
      auto owned = std::make_unique<std::string>(key);
      index.Insert(*owned, marker);
      reference.emplace(key, std::move(owned));
    } else if (random() % 2 == 0) {
      index.Erase(*found->second);
      reference.erase(found);
    }
    if (step % 97 == 0) {
      for (int k = 0; k < 700; ++k) {
        const std::string probe = "k" + std::to_string(k);
        ASSERT_EQ(index.Contains(probe), reference.contains(probe)) << probe << " at step " << step;
      }
    }
  }
  index.Clear();
  EXPECT_FALSE(index.Contains("k1"));
}

}  // namespace
}  // namespace linkstow
