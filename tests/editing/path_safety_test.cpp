// SPDX-License-Identifier: GPL-3.0-or-later
// Titles come from the bookmark database; dropped onto the computer tree they become file
// names. Whatever they hold, the file lands in the target folder and nowhere else.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "editing/computer_drop.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"

namespace linkstow {
namespace {

std::set<std::filesystem::path> EverythingUnder(const std::string& folder) {
  std::set<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) found.insert(entry.path());
  return found;
}

std::string Repeat(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

class HostileTitles : public ::testing::TestWithParam<std::string> {};

TEST_P(HostileTitles, MakeOneFileInTheTargetFolderOnly) {
  const std::string& title = GetParam();
  test_support::TempDir temp;
  Session session;
  // Deep enough that a title climbing out of the target folder would still land in `temp`,
  // where the listing below sees it.
  const std::string favorites = temp.MakeFolder("one/two/three/Favorites");
  session.favoritesPath = favorites;
  session.computer.Add(favorites, "Favorites", NodeKind::Folder);
  const std::string target = temp.MakeFolder("one/two/three/Favorites/Target");
  session.computer.AddChild(favorites, target, "Target", NodeKind::Folder);
  test_support::BuildHandheldTree(session.handheld, {1});
  Node& link = session.handheld.At("key0");
  link.SetText(title);

  const auto before = EverythingUnder(temp.Path());
  test_support::FakeSeams fakes;
  ComputerTreeDragDrop(session, fakes.seams, &session.computer.At(target), TreeSide::Handheld, link.Ref());
  const auto after = EverythingUnder(temp.Path());

  std::vector<std::filesystem::path> added;
  for (const auto& path : after) {
    if (!before.contains(path)) added.push_back(path);
  }
  EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
  ASSERT_EQ(added.size(), 1U);
  EXPECT_EQ(added[0].parent_path(), std::filesystem::path(target));
  EXPECT_EQ(added[0].extension(), ".url");
  EXPECT_TRUE(std::filesystem::is_regular_file(added[0]));

  const Node& folder = session.computer.At(target);
  ASSERT_EQ(folder.ChildCount(), 1);
  const Node& node = *folder.Child();
  EXPECT_EQ(node.Text(), title);
  // Keys are UTF-8; a path made from a plain string would read them in the ANSI code page on Windows.
  EXPECT_EQ(std::filesystem::path(std::u8string(node.Key().begin(), node.Key().end())), added[0]);
}

INSTANTIATE_TEST_SUITE_P(Titles, HostileTitles,
                         ::testing::Values("..\\..\\x", "../../x", "a/../../../b", "/etc/passwd",
                                           "C:\\Windows\\win", "..", ".", "", "CON", "nul.txt", "LPT1",
                                           Repeat("x", 300), Repeat("\u00E9", 200),
                                           "tab\there\nnew\rline\x01\x1F\x7F", "a*b?c\"d<e>f|g:h"));

}  // namespace
}  // namespace linkstow
