// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/safe_file_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/paths.h"

namespace linkstow {
namespace {

// Checks how a title becomes a file name that stays within its folder, keeps clear of Windows
// device names and leaves room for an ending. One table compares exact results; a second holds
// awkward titles to the same few properties, whatever name comes out. Plain tests then pin down
// where a long title is cut, and how a tree node is found from the path of its shortcut file.
struct NameCase {
  const char* title;
  const char* expected;
};

class SafeFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFileNames, StayInsideTheFolder) { EXPECT_EQ(SafeFileName(GetParam().title), GetParam().expected); }

// A replaced character becomes one underscore, so "..\..\x" gives "_._.._x": the leading dot and
// both backslashes change, the other dots stay. A device name gets its underscore before the
// extension, as in "con_.txt", while "COM0" and "Console" are left alone.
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
  // ".url.new" takes 8 bytes, so 300 letters must come out as exactly 247.
  EXPECT_EQ(SafeFileName(title).size() + std::string_view(".url.new").size(), 255U);
  std::string wide;
  for (int i = 0; i < 200; ++i) wide += "\u00E9";  // two bytes each
  const std::string cut = SafeFileName(wide);
  EXPECT_LE(cut.size() + std::string_view(".url.new").size(), 255U);
  // 247 is odd and each character here takes two bytes, so a whole cut ends at 246 bytes or fewer.
  EXPECT_EQ(cut.size() % 2, 0U) << "cut inside a character";
}

struct AnyTitleCase {
  const char* name;
  std::string title;
};

// Lets GoogleTest print a failing row by its name instead of dumping a title of broken bytes.
void PrintTo(const AnyTitleCase& row, std::ostream* os) { *os << row.name; }

class AnyTitle : public ::testing::TestWithParam<AnyTitleCase> {};

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Titles are outside input: a Linux file name in another encoding is no UTF-8 at all.
TEST_P(AnyTitle, GivesANameThatIsNeitherEmptyNorHiddenAndFits) {
  const std::string name = SafeFileName(GetParam().title);
  ASSERT_FALSE(name.empty());
  EXPECT_NE(name.front(), '.');
  EXPECT_LE(name.size() + std::string_view(".url.new").size(), 255U);
  EXPECT_EQ(name.find_first_of("\\/:*?\"<>|"), std::string::npos) << name;
  // The path builder must use this same name, or the file on disk would differ from the name
  // checked above.
  EXPECT_EQ(FileNameFromPath(ShortcutPathFor("F", GetParam().title)), name + ".url");
}

INSTANTIATE_TEST_SUITE_P(
    Titles, AnyTitle,
    ::testing::Values(AnyTitleCase{"Empty", ""}, AnyTitleCase{"Dot", "."}, AnyTitleCase{"Dots", "..."},
                      AnyTitleCase{"ControlCharacters", "\x01\x02\n"},
                      AnyTitleCase{"LongRunOfContinuationBytes", std::string(300, '\x80')},
                      AnyTitleCase{"DotThenContinuationBytes", "." + std::string(300, '\xBF')},
                      AnyTitleCase{"LongTwoByteCharacters", Repeated("\u00E9", 200)},
                      AnyTitleCase{"LongFourByteCharacters", "x" + Repeated("\U0001F600", 100)},
                      AnyTitleCase{"LongDeviceName", "con." + std::string(300, 'x')},
                      AnyTitleCase{"LongSeparators", std::string(300, '/')}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SafeFileNames, ACutKeepsWholeCharactersAndAsMuchOfOtherBytesAsFits) {
  const std::size_t limit = 255 - std::string_view(".url.new").size();
  // A four-byte character across the limit goes whole.
  const std::string title = std::string(limit - 2, 'x') + "\U0001F600";
  // 245 letters and the four-byte character make 249 bytes, two over the limit of 247, so the
  // whole character is dropped.
  EXPECT_EQ(SafeFileName(title), std::string(limit - 2, 'x'));
  // Bytes that are no UTF-8 are cut at the limit, not stepped back over to nothing.
  EXPECT_EQ(SafeFileName(std::string(300, '\x80')), std::string(limit, '\x80'));
}

TEST(SafeFileNames, NodeOwningFileIgnoresLetterCase) {
  Tree tree;
  tree.Add("F", "Favorites", NodeKind::Folder);
  const std::string news = JoinPath("F", "News.url");
  tree.AddChild("F", news, "News", NodeKind::Link);
  // The tree holds "News.url" and the title asked for is "news"; the result must be the tree's own
  // node, not a copy.
  EXPECT_EQ(NodeOwningFile(tree.At("F"), ShortcutPathFor("F", "news")), &tree.At(news));
  EXPECT_EQ(NodeOwningFile(tree.At("F"), ShortcutPathFor("F", "Weather")), nullptr);
}

}  // namespace
}  // namespace linkstow
