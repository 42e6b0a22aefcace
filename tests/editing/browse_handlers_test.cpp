// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/browse_handlers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/fake_seams.h"
#include "support/file_steps.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"

namespace linkstow {
namespace {

using test_support::FakeSeams;
using test_support::FakeTreeViewPort;

// Drives BrowseHandlers the way a tree view would: open, delete, show, drag and rename, once for
// the handheld tree and once for the computer tree. The fixtures build a session with one tree
// filled and hand it to the handlers with fake seams and a fake view. The tests queue an answer,
// call a handler, then look at its result, the recorded messages and the tree. Delete returns the
// node to select next, or null when the selection needs no move. On the computer side the files on
// disk are checked along with the nodes.
const std::string kDeleteQuestion = "Are you sure you want to delete the following?\r\n\r\n";

// The counts say how many links go into each folder from the first: none, none, three. That puts
// key0, key1 and key2 in Bookmarks3 and makes 14 nodes: the root, ten folders and three links.
struct HandheldBrowsing : ::testing::Test {
  HandheldBrowsing() { test_support::BuildHandheldTree(session.handheld, {0, 0, 3}); }

  Tree& tree() { return session.handheld; }

  Session session;
  FakeSeams fakes;
  FakeTreeViewPort view;
  // Has to come after session, fakes and view, because members are built in the order they are
  // declared and this one takes the other three.
  BrowseHandlers handlers{session, fakes.seams, TreeSide::Handheld, view};
};

// --- Opening ---------------------------------------------------------------------------------

TEST_F(HandheldBrowsing, OpeningALinkOpensItsAddressAlone) {
  handlers.Open(tree().At("key1"));
  // Stops here if nothing was opened, since the next lines read the first entry.
  ASSERT_EQ(fakes.shell.opened.size(), 1U);
  EXPECT_EQ(fakes.shell.opened[0].target, "http://example.com/1");
  EXPECT_EQ(fakes.shell.opened[0].showCommand, ShowCommand::Hide);
}

TEST_F(HandheldBrowsing, OpeningAFolderOpensNothing) {
  handlers.Open(tree().At("Bookmarks3"));
  handlers.Open(tree().At("Root"));
  EXPECT_TRUE(fakes.shell.opened.empty());
}

// --- Deleting --------------------------------------------------------------------------------

TEST_F(HandheldBrowsing, DeleteAnsweredYesRemovesTheLinkAndKeepsTheFolders) {
  fakes.messages.answers = {Answer::Yes};
  // key2 moves into the place of key1, so it is the node to select. The pointers are compared, so
  // it must be the very node in the tree.
  EXPECT_EQ(handlers.Delete(tree().At("key1")), &tree().At("key2"));

  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, kDeleteQuestion + "Link 1\r\nhttp://example.com/1");
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::None);
  EXPECT_FALSE(tree().Contains("key1"));
  // One less than the 14 nodes the fixture builds.
  EXPECT_EQ(tree().Count(), 13);
  // Positions count from 1 with the root first, so the ten folders sit at 2 to 11: position 4 is
  // Bookmarks3. A deletion that took or moved a folder would shift them.
  for (int i = 2; i <= 11; ++i) EXPECT_EQ(tree().At(i).Key(), "Bookmarks" + std::to_string(i - 1));
}

// Folder 3 holds key0, key1, key2; the selection goes to the link that takes the deleted one's
// place, else to the one before it, else to the folder.
struct DeleteSelectionCase {
  std::vector<const char*> deleted;  // in this order
  const char* selected;
};

class HandheldDeleteSelection : public HandheldBrowsing,
                                public ::testing::WithParamInterface<DeleteSelectionCase> {};

TEST_P(HandheldDeleteSelection, MovesToTheNeighbourOrTheFolder) {
  const Node* selected = nullptr;
  for (const char* key : GetParam().deleted) {
    // Each deletion asks its own question, so a Yes is queued for each round.
    fakes.messages.answers = {Answer::Yes};
    // Overwritten every round, so the check after the loop sees what the last deletion selected.
    selected = handlers.Delete(tree().At(key));
    ASSERT_FALSE(tree().Contains(key));
  }
  // Keeps the next line from reading through a null pointer.
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->Key(), GetParam().selected);
}

// The first two rows have a link after the deleted one, and the third has none and falls back to
// the one before. In the fourth, deleting key2 makes key1 the last link, so deleting key1 selects
// key0. In the fifth, key2 is the last link left and the folder is selected.
INSTANTIATE_TEST_SUITE_P(Neighbours, HandheldDeleteSelection,
                         ::testing::Values(DeleteSelectionCase{{"key0"}, "key1"},
                                           DeleteSelectionCase{{"key1"}, "key2"},
                                           DeleteSelectionCase{{"key2"}, "key1"},
                                           DeleteSelectionCase{{"key2", "key1"}, "key0"},
                                           DeleteSelectionCase{{"key0", "key1", "key2"}, "Bookmarks3"}));

TEST_F(HandheldBrowsing, DeleteAnsweredNoChangesNothing) {
  fakes.messages.answers = {Answer::No};
  EXPECT_EQ(handlers.Delete(tree().At("key1")), nullptr);  // the selection stays where it is
  EXPECT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_TRUE(tree().Contains("key1"));
}

TEST_F(HandheldBrowsing, DeleteLeavesTheRootTheTenFoldersAndTheOtherTreeWithoutAsking) {
  for (const char* key : {"Root", "Bookmarks1", "Bookmarks3", "Bookmarks10"}) {
    // Yes is ready on purpose: if a question were asked, the node would go and the checks below
    // would fail.
    fakes.messages.answers = {Answer::Yes};
    EXPECT_EQ(handlers.Delete(tree().At(key)), nullptr);
    EXPECT_TRUE(tree().Contains(key));
  }
  session.computer.Add("C:", "Favorites", NodeKind::Folder);
  // A link, which could be deleted in its own tree. It is refused here because the handlers belong
  // to the handheld side.
  Node& other = session.computer.AddChild("C:", "C:/a.url", "a", NodeKind::Link);
  EXPECT_EQ(handlers.Delete(other), nullptr);
  EXPECT_TRUE(session.computer.Contains("C:/a.url"));
  // Covers all five attempts above: the four handheld nodes and the computer link.
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(tree().Count(), 14);
}

// --- Showing ---------------------------------------------------------------------------------

TEST_F(HandheldBrowsing, ShowingANodeShowsItsTitleAndAddress) {
  handlers.Show(tree().At("key2"));
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, "Link 2\r\nhttp://example.com/2");
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::None);
}

// --- Starting a drag -------------------------------------------------------------------------

TEST_F(HandheldBrowsing, ADragFromALinkDragsIt) {
  handlers.StartDrag(tree().At("key1"));
  ASSERT_EQ(view.drags.size(), 1U);
  // The view gets the tree's own node, not a copy of it.
  EXPECT_EQ(view.drags[0], &tree().At("key1"));
}

TEST_F(HandheldBrowsing, ADragFromAFolderDragsNothing) {
  handlers.StartDrag(tree().At("Bookmarks3"));
  EXPECT_TRUE(view.drags.empty());
}

TEST_F(HandheldBrowsing, ANodeOfTheOtherTreeIsNotDraggedHere) {
  session.computer.Add("C:", "Favorites", NodeKind::Folder);
  // A link again, so that its tree, not its kind, is what stops the drag.
  Node& other = session.computer.AddChild("C:", "C:/a.url", "a", NodeKind::Link);
  handlers.StartDrag(other);
  EXPECT_TRUE(view.drags.empty());
}

// --- Renaming --------------------------------------------------------------------------------

struct RenameCase {
  const char* node;
  std::string newName;
  // The name as the handler leaves it, which for a folder can be shorter than the one typed.
  std::string expected;
};

class HandheldRenaming : public HandheldBrowsing, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(HandheldRenaming, CutsFolderNamesToSixteenCharacters) {
  bool cancel = false;
  std::string name = GetParam().newName;
  // Both cancel and name are passed to be changed: the handler sets cancel to refuse the edit and
  // writes a shortened name back into name.
  handlers.AfterLabelEdit(tree().At(GetParam().node), cancel, name);
  EXPECT_EQ(name, GetParam().expected);
  EXPECT_FALSE(cancel);
}

std::string Repeat(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// "Twenty characters!!!" has 20 characters and loses the last four, while "Exactly sixteen." has
// 16 and stays whole. The root is cut like a folder, from 17 to 16. The 20 accented letters take
// 40 bytes and keep 32, which is 16 characters. The link's title of 40 characters is not cut,
// since the limit is for folder names.
INSTANTIATE_TEST_SUITE_P(
    Names, HandheldRenaming,
    ::testing::Values(RenameCase{"Bookmarks2", "Twenty characters!!!", "Twenty character"},
                      RenameCase{"Bookmarks2", "Exactly sixteen.", "Exactly sixteen."},
                      RenameCase{"Bookmarks2", "", ""}, RenameCase{"Root", Repeat("r", 17), Repeat("r", 16)},
                      // Characters, not bytes: each of these is two bytes in UTF-8.
                      RenameCase{"Bookmarks2", Repeat("\u00E9", 20), Repeat("\u00E9", 16)},
                      RenameCase{"key1", Repeat("Title", 8), Repeat("Title", 8)}));

// A character the database cannot hold is refused when the name is typed, with the words that
// "Update Bookmarks" would refuse the same tree with; the node keeps its old text.
struct UnstorableCase {
  // Becomes part of the test's name through the function at the end of the list, so it may hold
  // only letters and digits.
  const char* name;
  const char* node;
  // A std::string and not a character pointer, because one row has a zero character in the middle.
  std::string newName;
};

class HandheldUnstorableRename : public HandheldBrowsing,
                                 public ::testing::WithParamInterface<UnstorableCase> {};

TEST_P(HandheldUnstorableRename, IsRefusedWithTheWritersWords) {
  const UnstorableCase& c = GetParam();
  Node& node = tree().At(c.node);
  // Kept because the node is given the refused text further down, to ask the writer about it, and
  // gets this one back at the end.
  const std::string oldText = node.Text();
  bool cancel = false;
  std::string name = c.newName;
  handlers.AfterLabelEdit(node, cancel, name);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::Ok);

  // The writer's refusal of the very text the node would have taken.
  node.SetText(name);
  std::string writers;
  // The refusal is expected to arrive as an exception. If the writer accepts the tree, writers
  // stays empty and the check after the block fails.
  try {
    CollectHandheldTree(tree(), text::kDefaultCodePage);
  } catch (const Error& refusal) {
    EXPECT_EQ(refusal.Why().kind, FailureKind::TreeNotWritable);
    writers = refusal.what();
  }
  ASSERT_FALSE(writers.empty()) << "the writer takes \"" << name << "\"";
  // Both places must use the same words. The rename adds just the sentence saying that the old
  // name stays.
  EXPECT_EQ(fakes.messages.shown[0].text, writers + " The name is left as it was.");
  node.SetText(oldText);
}

// In the long Polish name the ś is the 8th character and so within the first 16, "Dwadzieścia
// fold", which is why cutting does not save it. The row with the zero gives its length, 3 + 1 + 4
// = 8, because a string made from the bare literal would end at "Nul".
INSTANTIATE_TEST_SUITE_P(
    Characters, HandheldUnstorableRename,
    ::testing::Values(UnstorableCase{"folderPolish", "Bookmarks2", "Zak\u0142adki"},
                      UnstorableCase{"folderCyrillic", "Bookmarks2",
                                     "\u0417\u0430\u043a\u043b\u0430\u0434\u043a\u0438"},
                      // Cut to 16 characters first: the refusal names the name as it would be written.
                      UnstorableCase{"folderLongPolish", "Bookmarks3", "Dwadzie\u015Bcia folder\u00F3w"},
                      UnstorableCase{"linkEmoji", "key1", "Weather \U0001F326"},
                      UnstorableCase{"linkZero", "key0", std::string("Nul\0here", 8)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HandheldBrowsing, RenamesTheDatabaseCanHoldAreTaken) {
  // One folder, one link and the root, since each kind of node takes its own way through the
  // rename rules.
  for (const char* key : {"Bookmarks2", "key1", "Root"}) {
    bool cancel = false;
    std::string name = "Caf\u00E9 \u20AC \u0152uvres";  // in Windows-1252: é, €, Œ
    handlers.AfterLabelEdit(tree().At(key), cancel, name);
    EXPECT_FALSE(cancel) << key;
  }
  // The root's name is the program's own and never written, whatever it holds.
  bool cancel = false;
  std::string name = "Zak\u0142adki";
  handlers.AfterLabelEdit(tree().At("Root"), cancel, name);
  EXPECT_FALSE(cancel);
  // Counts for all four renames in this test, the root's Polish name included.
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// A folder name whose 17th character is one the database cannot hold is cut before it is
// checked: what would be written is all the database can hold.
TEST_F(HandheldBrowsing, ACharacterCutOffTheFolderNameIsNoReasonToRefuse) {
  bool cancel = false;
  std::string name = "Sixteen chars ok\u0142";
  handlers.AfterLabelEdit(tree().At("Bookmarks2"), cancel, name);
  EXPECT_FALSE(cancel);
  // The 16 characters before the ł are left, and each of them can be stored. Checking before
  // cutting would refuse this name.
  EXPECT_EQ(name, "Sixteen chars ok");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(ComputerRenaming, IsLeftAsItIs) {
  Session session;
  FakeSeams fakes;
  FakeTreeViewPort view;
  BrowseHandlers handlers{session, fakes.seams, TreeSide::Computer, view};
  const Node& favorites = session.computer.Add("C:", "Favorites", NodeKind::Folder);
  bool cancel = false;
  // Longer than the 16 characters a handheld folder may have, so a limit applied to the wrong side
  // would show.
  std::string name = Repeat("x", 20);
  handlers.AfterLabelEdit(favorites, cancel, name);
  EXPECT_EQ(name, Repeat("x", 20));
  EXPECT_FALSE(cancel);
}

// --- The computer tree: deleting a link deletes its file -------------------------------------

struct ComputerBrowsing : ::testing::Test {
  // Runs after the members are built, so the handlers exist before the tree is filled. They must
  // work on the session itself, not on a state taken earlier.
  ComputerBrowsing() { test_support::BuildFavorites(session, temp); }

  // Declared first and so destroyed last: the folder outlives the session whose nodes name files
  // in it.
  test_support::TempDir temp;
  Session session;
  FakeSeams fakes;
  FakeTreeViewPort view;
  BrowseHandlers handlers{session, fakes.seams, TreeSide::Computer, view};
};

TEST_F(ComputerBrowsing, DeleteAnsweredYesRemovesTheNodeAndItsFile) {
  // Makes both the node and its shortcut file. The node's key is the path of that file.
  Node& link =
      test_support::AddComputerLink(session.computer, session.favoritesPath, "News", "http://news.example/");
  // Copied before the deletion, because link refers to a node that is gone afterwards.
  const std::string path = link.Key();
  fakes.messages.answers = {Answer::Yes};
  EXPECT_EQ(handlers.Delete(link), nullptr);  // nothing takes its place in the selection
  EXPECT_EQ(fakes.messages.Texts(),
            (std::vector<std::string>{kDeleteQuestion + "News\r\nhttp://news.example/"}));
  EXPECT_FALSE(session.computer.Contains(path));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ComputerBrowsing, DeleteAnsweredNoKeepsNodeAndFile) {
  Node& link =
      test_support::AddComputerLink(session.computer, session.favoritesPath, "News", "http://news.example/");
  fakes.messages.answers = {Answer::No};
  // The node survives a No, so its key can still be read in the checks below.
  EXPECT_EQ(handlers.Delete(link), nullptr);
  EXPECT_TRUE(session.computer.Contains(link.Key()));
  EXPECT_TRUE(std::filesystem::exists(link.Key()));
}

TEST_F(ComputerBrowsing, DeleteOnFoldersAndTheRootDoesNothing) {
  for (const std::string& key : {session.favoritesPath, test_support::LinksFolder(session, 1)}) {
    // With a Yes waiting, a deletion that got as far as asking would take a whole folder from the
    // disk.
    fakes.messages.answers = {Answer::Yes};
    EXPECT_EQ(handlers.Delete(session.computer.At(key)), nullptr);
    EXPECT_TRUE(session.computer.Contains(key));
    EXPECT_TRUE(std::filesystem::is_directory(key));
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ComputerBrowsing, ALinkWhoseFileIsAlreadyGoneIsRemovedQuietly) {
  Node& link =
      test_support::AddComputerLink(session.computer, session.favoritesPath, "News", "http://news.example/");
  const std::string path = link.Key();
  // Removes the file behind the tree's back; the node is still there when Delete runs.
  std::filesystem::remove(path);
  fakes.messages.answers = {Answer::Yes};
  EXPECT_EQ(handlers.Delete(link), nullptr);
  EXPECT_EQ(fakes.messages.shown.size(), 1U);  // the question only
  // The missing file is no failure, as the result asked for is already reached: the node goes too.
  EXPECT_FALSE(session.computer.Contains(path));
}

#ifndef _WIN32
// Where names mind letter case, news.url is another link's file, not the one that is gone.
TEST_F(ComputerBrowsing, AGoneFileIsNotLookedForInOtherLetterCase) {
  Node& link =
      test_support::AddComputerLink(session.computer, session.favoritesPath, "News", "http://news.example/");
  // Differs from the first link just in its first letter, which makes it a second file where
  // letter case counts.
  Node& other =
      test_support::AddComputerLink(session.computer, session.favoritesPath, "news", "http://other.example/");
  const std::string otherPath = other.Key();
  std::filesystem::remove(link.Key());
  const std::string path = link.Key();
  fakes.messages.answers = {Answer::Yes};
  EXPECT_EQ(handlers.Delete(link), nullptr);
  EXPECT_EQ(fakes.messages.shown.size(), 1U);  // the question only
  EXPECT_FALSE(session.computer.Contains(path));
  EXPECT_TRUE(session.computer.Contains(otherPath));
  // A search that ignored letter case would find news.url in place of the missing News.url and
  // delete the wrong link's file.
  EXPECT_TRUE(std::filesystem::exists(otherPath));
}
#endif

// The folder refuses to let its files go, whoever runs the test.
TEST_F(ComputerBrowsing, AFileThatCannotBeDeletedIsReportedAndKeepsItsNode) {
  const std::string folder = test_support::LinksFolder(session, 2);
  Node& link = test_support::AddComputerLink(session.computer, folder, "News", "http://news.example/");
  const std::string path = link.Key();
  fakes.messages.answers = {Answer::Yes};
  {
    // The refusal lasts as long as this object lives. The block ends it before the checks, and
    // before the temporary folder is cleared away.
    const auto refusal = test_support::FileSteps::Refuse(test_support::Step::kRemove, folder);
    EXPECT_EQ(handlers.Delete(link), nullptr);
  }

  // The first message is the question, the second the report of the failure.
  ASSERT_EQ(fakes.messages.shown.size(), 2U);
  EXPECT_NE(fakes.messages.shown[1].text.find(path), std::string::npos) << fakes.messages.shown[1].text;
  EXPECT_EQ(fakes.messages.shown[1].buttons, MessageButtons::Ok);
  // The node may go only once the file has gone. Otherwise the tree would hide a link that is
  // still on the disk.
  EXPECT_TRUE(session.computer.Contains(path));
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace linkstow
