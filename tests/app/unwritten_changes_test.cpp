// SPDX-License-Identifier: GPL-3.0-or-later
// The question before the handheld tree's unwritten edits would be dropped, on a database
// loaded from a file made here.

#include "app/unwritten_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_tree.h"
#include "platform/files.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

// Checks that edits to the handheld tree are noticed, and that the user is asked before they are
// dropped. The fixture writes a sample database and loads it, so each test starts with a tree that
// matches its file. Tests then edit the tree directly and script the answers of the fake message
// box. The load must come before the edits, because it sets the state they are compared with.
class UnwrittenChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    database =
        dir.WriteFile("Bookmarks.PDB", test_support::SampleDatabase(test_support::BookmarksByFolder({2, 1})));
    state.session.databasePath = database;
    LoadHandheldBookmarks(state, fakes.seams);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a database
    // that did not load.
    ASSERT_TRUE(state.updateEnabled);
    // Drops whatever the load may have shown, so the tests count only their own questions.
    fakes.messages.shown.clear();
  }
  // Looks the node up on each call, so it stays right after a reload. Folder 1 must hold a link,
  // since front() on an empty list is undefined.
  Node& FirstLink() { return *HandheldFolder(state.session.handheld, 1).ChildNodes().front(); }

  test_support::TempDir dir;
  std::string database;
  test_support::FakeSeams fakes;
  MainWindowState state;
};

TEST_F(UnwrittenChanges, SeesEveryKindOfEditAndNothingElse) {
  EXPECT_FALSE(HasUnwrittenHandheldChanges(state)) << "just loaded";
  const std::function<void(Tree&)> edits[] = {
      [](Tree& t) { HandheldFolder(t, 2).SetText("Renamed"); },
      [](Tree& t) { HandheldFolder(t, 1).ChildNodes().front()->SetText("Other title"); },
      [](Tree& t) {
        HandheldFolder(t, 1).ChildNodes().front()->SetFields({"http://other.example/", std::nullopt});
      },
      [](Tree& t) {
        Node& link = *HandheldFolder(t, 1).ChildNodes().front();
        // Passes the old address back in, so the note is the only difference.
        link.SetFields({link.Fields().address, std::string("a note")});
      },
      // A letter moved from the address to the end of the title: the same bytes in a row.
      [](Tree& t) {
        Node& link = *HandheldFolder(t, 1).ChildNodes().front();
        // A copy, because SetFields below replaces the field. With title "T" and address "http",
        // the edit gives "Th" and "ttp": joined, both read "Thttp", so a comparison that ignores
        // where one field ends would miss it.
        const std::string address = link.Fields().address;
        link.SetText(link.Text() + address.substr(0, 1));
        link.SetFields({address.substr(1), link.Fields().extraText});
      },
      [](Tree& t) { t.Remove(HandheldFolder(t, 1).ChildNodes().front()->Index()); },
  };
  for (const auto& edit : edits) {
    // Reloading discards the previous edit, so each one is judged alone; the ASSERT after it
    // confirms the clean start.
    LoadHandheldBookmarks(state, fakes.seams);
    ASSERT_FALSE(HasUnwrittenHandheldChanges(state));
    edit(state.session.handheld);
    EXPECT_TRUE(HasUnwrittenHandheldChanges(state));
  }
  // An edit undone by hand leaves nothing to write.
  LoadHandheldBookmarks(state, fakes.seams);
  const std::string title = FirstLink().Text();
  FirstLink().SetText("Other");
  FirstLink().SetText(title);
  EXPECT_FALSE(HasUnwrittenHandheldChanges(state));
}

TEST_F(UnwrittenChanges, AsksNothingWithoutEditsNorWithoutADatabase) {
  EXPECT_EQ(AskBeforeDiscardingHandheldEdits(state, fakes.seams), BeforeDiscarding::Go);
  // A state that never loaded a database.
  MainWindowState empty;
  EXPECT_EQ(AskBeforeDiscardingHandheldEdits(empty, fakes.seams), BeforeDiscarding::Go);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(UnwrittenChanges, WriteDiscardOrCancel) {
  const std::string before = files::ReadFile(database);
  FirstLink().SetText("Edited here");

  fakes.messages.answers = {Answer::Cancel};
  EXPECT_EQ(AskBeforeDiscardingHandheldEdits(state, fakes.seams), BeforeDiscarding::Stay);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, kWriteChangesFirstQuestion);
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::WriteDiscardCancel);

  // Cancel left the edit in the tree, so the same question comes up again and takes the next
  // answer.
  fakes.messages.answers = {Answer::No};
  EXPECT_EQ(AskBeforeDiscardingHandheldEdits(state, fakes.seams), BeforeDiscarding::Go);
  EXPECT_EQ(files::ReadFile(database), before) << "discarding writes nothing";

  // Answering No did not undo the edit either, so there is still something to write here.
  fakes.messages.answers = {Answer::Yes};
  EXPECT_EQ(AskBeforeDiscardingHandheldEdits(state, fakes.seams), BeforeDiscarding::Go);
  EXPECT_NE(files::ReadFile(database), before);
  EXPECT_FALSE(HasUnwrittenHandheldChanges(state)) << "what was written is no longer unwritten";
}

TEST_F(UnwrittenChanges, StaysWhenTheWriteFails) {
  FirstLink().SetText("Edited here");
  files::RemoveFile(database);
  // Written where nobody can: the database's folder is gone.
  state.session.databasePath = dir.Join("gone/Bookmarks.PDB");
  fakes.messages.answers = {Answer::Yes};
  // Going on after a failed write would lose the edits, so the answer is Stay even though the user
  // chose to write.
  EXPECT_EQ(AskBeforeDiscardingHandheldEdits(state, fakes.seams), BeforeDiscarding::Stay);
  EXPECT_TRUE(HasUnwrittenHandheldChanges(state));
}

}  // namespace
}  // namespace linkstow
