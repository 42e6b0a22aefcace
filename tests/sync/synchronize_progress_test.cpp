// SPDX-License-Identifier: GPL-3.0-or-later
// "Synchronize" told of its steps and stopped between two shortcut files: what it wrote by then
// stays, whole, in the tree too, and the message says how many.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "support/fake_progress.h"
#include "sync/sync_fixture.h"
#include "sync/synchronize.h"

namespace linkstow::test_support {
namespace {

using ::testing::ElementsAre;
using Report = std::pair<std::size_t, std::size_t>;

class SynchronizeSteps : public SyncFixture {
 protected:
  SynchronizeSteps() {
    AddComputerLink(1, "A.url", "http://A/");  // there already
    for (const char* title : {"A", "B", "C"}) AddHandheldLink(1, title, "http://" + std::string(title) + "/");
    for (const char* title : {"D", "E"}) AddHandheldLink(2, title, "http://" + std::string(title) + "/");
  }

  SyncOutcome RunWith(PassProgress& progress) {
    Session& session = state.session;
    return Synchronize(session.handheld, session.computer, session.favoritesPath, fakes.seams, progress);
  }

  std::vector<std::string> Files(int folder) const {
    std::vector<std::string> names;
    for (const auto& entry : files::ListFolder(LinksFolder(folder))) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The handheld's links dealt with, of all five: the ones already there with their folder's plan,
// then one for each file written; each folder, the empty ones too, has its turn.
TEST_F(SynchronizeSteps, TellsTheLinksDealtWithAfterEachFolderAndFile) {
  RecordedProgress progress;
  const SyncOutcome outcome = RunWith(progress);
  EXPECT_EQ(outcome.end, SyncEnd::Completed);
  EXPECT_EQ(outcome.copied, 4);
  ASSERT_EQ(progress.reports.size(), 6U + 8U);
  EXPECT_THAT(
      std::vector<Report>(progress.reports.begin(), progress.reports.begin() + 6),
      ElementsAre(Report{1, 5}, Report{2, 5}, Report{3, 5}, Report{3, 5}, Report{4, 5}, Report{5, 5}));
  EXPECT_EQ(progress.reports.back(), (Report{5, 5}));
}

// Stopped after any file, the pass keeps the files written by then, each whole, shows their
// links in the tree, writes nothing more and says how many it copied.
TEST_F(SynchronizeSteps, AStopBetweenTwoFilesKeepsWhatWasWrittenAndSaysHowMany) {
  struct Case {
    std::size_t stopAfter;
    std::vector<std::string> folder1;
    std::vector<std::string> folder2;
    int copied;
  };
  const Case cases[] = {
      {2, {"A.url", "B.url"}, {}, 1},
      {3, {"A.url", "B.url", "C.url"}, {}, 2},
      {5, {"A.url", "B.url", "C.url"}, {"D.url"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopAfter);
    for (int folder : {1, 2}) {
      for (const auto& entry : files::ListFolder(LinksFolder(folder))) {
        if (entry.name == "A.url") continue;
        files::RemoveFile(JoinPath(LinksFolder(folder), entry.name));
        state.session.computer.Remove(
            state.session.computer.At(JoinPath(LinksFolder(folder), entry.name)).Index());
      }
    }
    fakes.messages.shown.clear();
    const int nodes = state.session.computer.Count();
    RecordedProgress progress(c.stopAfter);
    const SyncOutcome outcome = RunWith(progress);
    EXPECT_EQ(outcome.end, SyncEnd::Cancelled);
    EXPECT_EQ(outcome.copied, c.copied);
    EXPECT_EQ(progress.reports.size(), c.stopAfter);
    EXPECT_EQ(Files(1), c.folder1);
    EXPECT_EQ(Files(2), c.folder2);
    EXPECT_EQ(files::ReadFile(ShortcutPath(1, "B")), ShortcutBytes("http://B/"));
    EXPECT_EQ(state.session.computer.Count(), nodes + c.copied);
    EXPECT_EQ(state.session.computer.At(ShortcutPath(1, "B")).Address(), "http://B/");
    EXPECT_THAT(fakes.messages.Texts(),
                ElementsAre("Synchronize was cancelled. Links copied to the computer before then: " +
                            std::to_string(c.copied) + "."));
  }
}

// The files are written without a change to either tree: the nodes follow in a step of their
// own, which a window takes on its own thread.
TEST_F(SynchronizeSteps, WritingChangesNeitherTree) {
  Session& session = state.session;
  const int computerNodes = session.computer.Count();
  const int handheldNodes = session.handheld.Count();
  SyncWrites writes = WriteSynchronizedLinks(session.handheld, session.computer, session.favoritesPath);
  EXPECT_EQ(session.computer.Count(), computerNodes);
  EXPECT_EQ(session.handheld.Count(), handheldNodes);
  EXPECT_EQ(writes.written.size(), 4U);
  EXPECT_EQ(Files(2), (std::vector<std::string>{"D.url", "E.url"}));
  EXPECT_TRUE(fakes.messages.shown.empty());

  const SyncOutcome outcome = ShowSynchronizedLinks(session.computer, std::move(writes), fakes.seams);
  EXPECT_EQ(outcome.copied, 4);
  EXPECT_EQ(session.computer.Count(), computerNodes + 4);
  EXPECT_EQ(session.computer.At(ShortcutPath(2, "E")).Parent()->Key(), LinksFolder(2));
  EXPECT_THAT(fakes.messages.Texts(), ElementsAre("Links Synchronized."));
}

}  // namespace
}  // namespace linkstow::test_support
