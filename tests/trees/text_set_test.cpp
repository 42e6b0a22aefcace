#include "trees/text_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace linkstow {
namespace {

// Random texts against a plain set, through many growths of the table: an insert says whether
// the text was new, and no lookup loses or invents one. Texts that differ only in length (a
// prefix of another) and the empty text are among them.
TEST(TextSet, AgreesWithAPlainSetThroughGrowth) {
  std::vector<std::string> texts{""};
  for (int k = 0; k < 3000; ++k)
    texts.push_back(std::string(static_cast<std::size_t>(k % 7), 'a') + std::to_string(k));
  TextSet set;
  std::set<std::string> reference;
  std::mt19937 random(20261221);
  for (int step = 0; step < 6000; ++step) {
    const std::string& text = texts[random() % texts.size()];
    ASSERT_EQ(set.Insert(text), reference.insert(text).second) << "\"" << text << "\" at step " << step;
    if (step % 499 == 0) {
      for (const std::string& probe : texts)
        ASSERT_EQ(set.Contains(probe), reference.contains(probe)) << probe;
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
