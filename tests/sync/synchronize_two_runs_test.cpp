// SPDX-License-Identifier: GPL-3.0-or-later
// Two passes of "Synchronize" on one Favorites folder at once (two programs, say). Each writes
// its own temporary copy of a shortcut, so a pass whose write fails never takes away the file
// that the other pass has put in place.

#include <gtest/gtest.h>

#include <cerrno>

#include "support/file_steps.h"
#include "sync/sync_fixture.h"

namespace linkstow {
namespace {

using test_support::FileSteps;
using test_support::ShortcutBytes;
using test_support::Step;

class TwoSynchronizePasses : public test_support::SyncFixture {
 protected:
  // The computer tree of another program that loaded the same Favorites folder.
  void FillOtherComputerTree(Tree& other) const {
    const std::string& favorites = state.session.favoritesPath;
    other.Add(favorites, "Favorites", NodeKind::Folder);
    const std::string bookmarks = JoinPath(favorites, "Bookmarks");
    other.AddChild(favorites, bookmarks, "Bookmarks", NodeKind::Folder);
    for (int n = 1; n <= kLinksFolderCount; ++n) {
      other.AddChild(bookmarks, LinksFolder(n), LinksFolderName(n), NodeKind::Folder);
    }
  }
};

TEST_F(TwoSynchronizePasses, APassWhoseWriteFailsLeavesTheOtherPassesFile) {
  AddHandheldLink(1, "News", "http://news.example/");
  AddHandheldLink(1, "Weather", "http://weather.example/");
  const std::string news = ShortcutPath(1, "News");

  Tree other;
  FillOtherComputerTree(other);
  SyncOutcome otherOutcome;
  bool otherRan = false;
  const FileSteps steps([&](Step step, std::string_view path) {
    if (step != Step::kReplace || path != news || otherRan) return 0;
    // Just before this pass puts News in place, the other pass runs whole; then this pass's
    // rename fails.
    otherRan = true;
    otherOutcome = Synchronize(state.session.handheld, other, state.session.favoritesPath, fakes.seams);
    return EIO;
  });
  const SyncOutcome outcome = Run();

  ASSERT_TRUE(otherRan);
  EXPECT_EQ(otherOutcome.end, SyncEnd::Completed);
  EXPECT_EQ(otherOutcome.copied, 2);
  EXPECT_TRUE(otherOutcome.skipped.empty());
  // This pass lists News as not copied (Weather, which it then finds in place, is not its to
  // judge here).
  ASSERT_FALSE(outcome.skipped.empty());
  EXPECT_EQ(outcome.skipped[0].title, "News");
  EXPECT_EQ(outcome.skipped[0].reason, SkipReason::WriteFailed);
  // The other pass's News is still there, and nothing else is beside the two shortcuts.
  EXPECT_EQ(files::ReadFile(news), ShortcutBytes("http://news.example/"));
  EXPECT_EQ(files::ReadFile(ShortcutPath(1, "Weather")), ShortcutBytes("http://weather.example/"));
  EXPECT_EQ(files::ListFolder(LinksFolder(1)).size(), 2U);
}

}  // namespace
}  // namespace linkstow
