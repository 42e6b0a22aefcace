// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace linkstow {
namespace {

// Tests the path helpers on fixed texts. Rows are written with Windows backslashes; P swaps each
// for the platform's kPathSeparator, so FileNameFromPath sees a native path. StripExtension gets
// the row unchanged.
std::string P(std::string s) {
  for (char& c : s) {
    if (c == '\\') c = kPathSeparator;
  }
  return s;
}

TEST(TrimAtNul, CutsAtTheFirstZero) {
  std::string field = "Bookmarks.PDB";
  field.resize(260, '\0');
  EXPECT_EQ(TrimAtNul(field), "Bookmarks.PDB");
  // The length is spelled out because building the string from a bare literal would stop at its
  // leading zero and leave nothing to cut.
  EXPECT_EQ(TrimAtNul(std::string("\0abc", 4)), "");
  EXPECT_EQ(TrimAtNul("abc"), "abc");
}

// An empty expectation means there was nothing to split off: "readme" has neither folder nor
// extension.
struct PieceCase {
  const char* input;
  const char* fileName;
  const char* stripped;
};

class PathPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PathPieces, FileNameAndExtension) {
  EXPECT_EQ(FileNameFromPath(P(GetParam().input)), GetParam().fileName);
  EXPECT_EQ(StripExtension(GetParam().input), GetParam().stripped);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathPieces,
                         ::testing::Values(PieceCase{"C:\\Favorites\\Links 01", "Links 01", ""},
                                           PieceCase{"Search Page.url", "", "Search Page"},
                                           PieceCase{"readme", "", ""}, PieceCase{"a.b.url", "", "a.b"},
                                           PieceCase{".hidden", "", ""},
                                           PieceCase{"C:\\Favorites\\", "", ""}));

}  // namespace
}  // namespace linkstow
