// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/text_set.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace linkstow {
namespace {

// Random texts against a plain map, through many growths of the table: an insert says whether
// the text was new, no lookup loses or invents one, and each text keeps the value of its first
// insert. Texts that differ only in length (a prefix of another) and the empty text are among
// them.
TEST(TextSet, AgreesWithAPlainSetThroughGrowth) {
  std::vector<std::string> texts{""};
  for (int k = 0; k < 3000; ++k)
    texts.push_back(std::string(static_cast<std::size_t>(k % 7), 'a') + std::to_string(k));
  TextSet set;
  std::map<std::string, std::size_t> reference;
  std::mt19937 random(20261221);
  for (std::size_t step = 0; step < 6000; ++step) {
    const std::string& text = texts[random() % texts.size()];
    ASSERT_EQ(set.Insert(text, step), reference.emplace(text, step).second)
        << "\"" << text << "\" at step " << step;
    if (step % 499 == 0) {
      for (const std::string& probe : texts) {
        const auto found = reference.find(probe);
        ASSERT_EQ(set.Contains(probe), found != reference.end()) << probe;
        ASSERT_EQ(set.Find(probe), found != reference.end() ? std::optional(found->second) : std::nullopt)
            << probe;
      }
    }
  }
  EXPECT_FALSE(set.Contains("a"));
  EXPECT_FALSE(set.Empty());
}

TEST(TextSet, AnEmptySetHoldsNothingNotEvenTheEmptyText) {
  TextSet set;
  EXPECT_TRUE(set.Empty());
  EXPECT_FALSE(set.Contains(""));
  set.Reserve(100);
  EXPECT_FALSE(set.Contains(""));
  EXPECT_TRUE(set.Insert(std::string_view()));
  EXPECT_TRUE(set.Contains(""));
  EXPECT_FALSE(set.Insert(""));
}

}  // namespace
}  // namespace linkstow
