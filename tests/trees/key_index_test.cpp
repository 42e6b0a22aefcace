// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/key_index.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "trees/tree.h"

namespace linkstow {
namespace {

// Random adds and removals against a plain set: the index's growth, its tombstones and the
// reuse of removed slots must never lose or invent a key.
TEST(KeyIndex, AgreesWithAPlainSetThroughAddsAndRemovals) {
  Tree tree;
  tree.Add("root", "Root", NodeKind::Folder);
  std::set<std::string> reference{"root"};
  std::mt19937 random(20261221);
  for (int step = 0; step < 20000; ++step) {
    const std::string key = "k" + std::to_string(random() % 700);
    if (!reference.contains(key)) {
      tree.AddChild("root", key, key, NodeKind::Link);
      reference.insert(key);
    } else if (random() % 2 == 0) {
      tree.Remove(tree.At(key).Index());
      reference.erase(key);
    }
    if (step % 97 == 0) {
      for (int k = 0; k < 700; ++k) {
        const std::string probe = "k" + std::to_string(k);
        const Node* found = tree.Find(probe);
        ASSERT_EQ(found != nullptr, reference.contains(probe)) << probe << " at step " << step;
        if (found != nullptr) {
          ASSERT_EQ(found->Key(), probe);
        }
      }
    }
  }
  tree.Clear();
  EXPECT_FALSE(tree.Contains("root"));
}

}  // namespace
}  // namespace linkstow
