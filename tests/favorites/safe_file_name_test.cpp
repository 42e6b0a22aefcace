#include "favorites/safe_file_name.h"

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace linkstow {
namespace {

struct NameCase {
  const char* title;
  const char* expected;
};

class SafeFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFileNames, StayInsideTheFolder) { EXPECT_EQ(SafeFileName(GetParam().title), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SafeFileNames,
    ::testing::Values(NameCase{"News", "News"}, NameCase{"Caf\u00E9 & Bar", "Caf\u00E9 & Bar"},
                      NameCase{"..\\..\\x", "_._.._x"}, NameCase{"/etc/passwd", "_etc_passwd"},
                      NameCase{"..", "_."}, NameCase{".hidden", "_hidden"}, NameCase{"C:\\boot", "C__boot"},
                      NameCase{"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"}, NameCase{"tab\there\x01", "tab_here_"},
                      NameCase{"CON", "CON_"}, NameCase{"con.txt", "con_.txt"}, NameCase{"Lpt9", "Lpt9_"},
                      NameCase{"COM0", "COM0"}, NameCase{"Console", "Console"}, NameCase{"", "_"}));

TEST(SafeFileNames, LongTitlesFitWithTheExtension) {
  const std::string title(300, 'x');
  EXPECT_EQ(SafeFileName(title).size() + std::string_view(".url.new").size(), 255U);
  std::string wide;
  for (int i = 0; i < 200; ++i) wide += "\u00E9";  // two bytes each
  const std::string cut = SafeFileName(wide);
  EXPECT_LE(cut.size() + std::string_view(".url.new").size(), 255U);
  EXPECT_EQ(cut.size() % 2, 0U) << "cut inside a character";
}

TEST(SafeFileNames, NodeOwningFileIgnoresLetterCase) {
  Tree tree;
  tree.Add("F", "Favorites", kImageFolder);
  const std::string news = JoinPath("F", "News.url");
  tree.AddChild("F", news, "News", kImageLink);
  EXPECT_EQ(NodeOwningFile(tree.At("F"), ShortcutPathFor("F", "news")), &tree.At(news));
  EXPECT_EQ(NodeOwningFile(tree.At("F"), ShortcutPathFor("F", "Weather")), nullptr);
}

}  // namespace
}  // namespace linkstow
