// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/synchronize.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "favorites/favorites_loader.h"
#include "favorites/shortcut_file.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/file_steps.h"
#include "sync/duplicate_titles.h"
#include "sync/sync_fixture.h"

namespace linkstow::test_support {
namespace {

using Synchronizing = SyncFixture;

// Texts come out in the order of ChildNodes, so comparing the result with a vector checks the
// order of the children as well as their presence, and a stray extra child fails the test.
std::vector<std::string> ChildTexts(const Node& folder) {
  std::vector<std::string> texts;
  for (const Node* child : folder.ChildNodes()) texts.push_back(child->Text());
  return texts;
}

// Counts the entries on disk whether or not a node stands for them, and subfolders count too. A
// leftover temporary file therefore shows up here even when the tree looks right.
std::size_t FilesIn(const std::string& folder) { return files::ListFolder(folder).size(); }

// --- the duplicate warning -------------------------------------------------------------------

TEST_F(Synchronizing, DuplicatesAreWarnedAboutAndYesCopiesEachIntoItsOwnFolder) {
  AddHandheldLink(1, "News", "http://one.example/");
  AddHandheldLink(3, "News", "http://three.example/");
  // The answer has to be in place before Run, because the question comes up in the middle of the
  // pass.
  fakes.messages.answers = {Answer::Yes};

  const SyncOutcome outcome = Run();

  ASSERT_EQ(fakes.messages.shown.size(), 2U);
  const ShownMessage& warning = fakes.messages.shown[0];
  // The report names the later folder first: the link of folder 3 stands above that of folder 1,
  // though it was added second.
  EXPECT_EQ(warning.text, DuplicateTitleWarning("Bookmark 03: News\r\nBookmark 01: News\r\n"));
  EXPECT_EQ(warning.buttons, MessageButtons::YesNo);
  EXPECT_EQ(warning.icon, MessageIcon::Exclamation);
  EXPECT_EQ(warning.title, kProgramTitle);
  const ShownMessage& done = fakes.messages.shown[1];
  EXPECT_EQ(done.text, "Links Synchronized.");
  EXPECT_EQ(done.buttons, MessageButtons::Ok);
  EXPECT_EQ(done.icon, MessageIcon::Information);

  EXPECT_EQ(outcome.end, SyncEnd::Completed);
  // Both are copied because a title only collides inside one folder. News in folder 1 and News in
  // folder 3 end up as two separate files.
  EXPECT_EQ(outcome.copied, 2);
  EXPECT_EQ(files::ReadFile(ShortcutPath(1, "News")), ShortcutBytes("http://one.example/"));
  EXPECT_EQ(files::ReadFile(ShortcutPath(3, "News")), ShortcutBytes("http://three.example/"));
}

TEST_F(Synchronizing, NoCopiesNothingAndSaysNothingMore) {
  AddHandheldLink(1, "News", "http://one.example/");
  AddHandheldLink(1, "News", "http://two.example/");
  AddHandheldLink(2, "Weather", "http://weather.example/");
  // The count is taken before the pass so that a single node added anywhere in the computer tree
  // would show.
  const int nodesBefore = state.session.computer.Count();
  fakes.messages.answers = {Answer::No};

  EXPECT_EQ(Run().end, SyncEnd::Declined);

  // The warning is the only message: a declined pass gives no closing notice either.
  EXPECT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(state.session.computer.Count(), nodesBefore);
  EXPECT_EQ(FilesIn(LinksFolder(1)), 0U);
  // Weather is no duplicate, yet it stays behind too. The answer No stops the whole pass, not just
  // the links named in the warning.
  EXPECT_EQ(FilesIn(LinksFolder(2)), 0U);
}

TEST_F(Synchronizing, ALongReportIsCutIn127Characters) {
  // With 60 characters in the title, a report line is 13 + 60 + 2 = 75 characters and two lines
  // make 150, which is past the limit of 127. The cut falls in the second line, after its 13
  // character prefix and 39 of the T's.
  const std::string title(60, 'T');
  AddHandheldLink(1, title, "http://a/");
  AddHandheldLink(2, title, "http://b/");
  fakes.messages.answers = {Answer::No};
  Run();
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  const std::string report = "Bookmark 02: " + title + "\r\nBookmark 01: " + title + "\r\n";
  // Only the report is measured against the 127. The fixed warning text and the blank line before
  // it are not counted, and the three dots come on top.
  EXPECT_EQ(fakes.messages.shown[0].text,
            std::string(kDuplicateWarning) + "\r\n\r\n" + report.substr(0, 127) + "...");
}

TEST_F(Synchronizing, WithoutDuplicatesTheCopyStartsAtOnce) {
  AddHandheldLink(4, "Mail", "http://mail.example/");
  Run();
  // The closing notice is the only message, so no question was asked. No answer is prepared for
  // one either.
  EXPECT_EQ(fakes.messages.Texts(), std::vector<std::string>{"Links Synchronized."});
  EXPECT_TRUE(files::PathExists(ShortcutPath(4, "Mail"), ""));
}

TEST_F(Synchronizing, AnEmptyHandheldTreeIsNotTouched) {
  // Clearing takes the folders away along with the links. A pass over a tree without nodes ends as
  // NotRun, without even the closing notice.
  state.session.handheld.Clear();
  EXPECT_EQ(Run().end, SyncEnd::NotRun);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// A pass runs in one go, folder after folder: no handler of the window runs in the middle of it.
TEST_F(Synchronizing, CopiesEveryFolderInOneGo) {
  // The titles differ from folder to folder, so no duplicate warning comes up and the closing
  // notice is the only message expected below.
  for (int n = 1; n <= kLinksFolderCount; ++n)
    AddHandheldLink(n, "Link " + std::to_string(n), "http://x.example/");

  const SyncOutcome outcome = Run();

  EXPECT_EQ(outcome.copied, kLinksFolderCount);
  for (int n = 1; n <= kLinksFolderCount; ++n) EXPECT_EQ(FilesIn(LinksFolder(n)), 1U) << n;
  EXPECT_EQ(fakes.messages.Texts(), std::vector<std::string>{"Links Synchronized."});
}

// --- the copy ----------------------------------------------------------------------------------

TEST_F(Synchronizing, ACopiedLinkBecomesTheLastChildOfItsLinksFolderAndAShortcutFile) {
  // The folder needs a child beforehand: in an empty folder the first and the last place would be
  // the same, and the order check below would prove nothing.
  AddComputerLink(2, "Earlier.url", "http://earlier.example/");
  Node& source = AddHandheldLink(2, "Weather", "http://weather.example/", "extra text");
  // This is a copy of the fields, while source refers to the live node. Comparing the two after
  // the pass shows whether the pass wrote to the handheld link.
  const Link sourceFields = source.Fields();
  const int handheldNodes = state.session.handheld.Count();

  Run();

  const std::string key = JoinPath(LinksFolder(2), "Weather.url");
  // The path is spelled out once here, so a change in how LinksFolder or JoinPath builds it is
  // noticed. The other tests use those helpers on both sides of their checks.
  EXPECT_EQ(key, state.session.favoritesPath + kPathSeparator + "Bookmarks" + kPathSeparator + "Links 02" +
                     kPathSeparator + "Weather.url");
  const Node* node = state.session.computer.Find(key);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Text(), "Weather");
  EXPECT_EQ(node->Kind(), NodeKind::Link);
  EXPECT_EQ(node->Fields(), (Link{"http://weather.example/", "extra text"}));
  // Compares addresses: the parent must be the very node of Links 02 in the computer tree, not one
  // that merely has equal contents.
  EXPECT_EQ(node->Parent(), &state.session.computer.At(LinksFolder(2)));
  EXPECT_EQ(ChildTexts(*node->Parent()), (std::vector<std::string>{"Earlier", "Weather"}));
  // The ExtraText stays with the node; the file holds the address alone.
  EXPECT_EQ(files::ReadFile(key), ShortcutBytes("http://weather.example/"));
  // The handheld tree is read only.
  EXPECT_EQ(state.session.handheld.Count(), handheldNodes);
  EXPECT_EQ(source.Fields(), sourceFields);
}

TEST_F(Synchronizing, FoldersArePairedByPositionAlone) {
  // The handheld folder names play no part, and other Links folders are not looked at.
  state.session.handheld.At(3).SetText("Links 05");
  // This link has the file name that the handheld link of folder 2 will get, but it sits in Links
  // 05. It must neither stop that copy nor lose its own address.
  AddComputerLink(5, "Weather.url", "http://other.example/");
  AddHandheldLink(2, "Weather", "http://weather.example/");
  AddHandheldLink(10, "Ten", "http://ten.example/");

  EXPECT_EQ(Run().copied, 2);

  EXPECT_EQ(files::ReadFile(ShortcutPath(2, "Weather")), ShortcutBytes("http://weather.example/"));
  EXPECT_EQ(files::ReadFile(ShortcutPath(5, "Weather")), ShortcutBytes("http://other.example/"));
  EXPECT_TRUE(files::PathExists(ShortcutPath(10, "Ten"), ""));
  EXPECT_EQ(state.session.computer.At(LinksFolder(5)).ChildCount(), 1);
}

TEST_F(Synchronizing, OfOneTitleTwiceInAFolderOnlyTheFirstIsCopied) {
  AddHandheldLink(2, "Weather", "http://first.example/");
  AddHandheldLink(2, "Weather", "http://second.example/");
  // The repeated title raises the duplicate warning even within one folder, so the pass needs a
  // Yes to get as far as the copy.
  fakes.messages.answers = {Answer::Yes};
  const SyncOutcome outcome = Run();
  EXPECT_EQ(outcome.copied, 1);
  // The second link is neither copied nor listed, although its address differs from the one just
  // copied. Copied plus skipped can therefore be less than the number of handheld links. A link
  // that was in the folder before the pass is treated differently: there another address is listed
  // as HeldByAnotherAddress.
  EXPECT_TRUE(outcome.skipped.empty());
  EXPECT_EQ(ChildTexts(state.session.computer.At(LinksFolder(2))), std::vector<std::string>{"Weather"});
  EXPECT_EQ(files::ReadFile(ShortcutPath(2, "Weather")), ShortcutBytes("http://first.example/"));
}

TEST_F(Synchronizing, AnEmptyComputerFolderReceivesEveryLinkInHandheldOrder) {
  // The titles are added out of alphabetical order on purpose of the check below: B, A, C can only
  // come out again if nothing sorts them.
  AddHandheldLink(6, "B", "http://b/");
  AddHandheldLink(6, "A", "http://a/");
  AddHandheldLink(6, "C", "http://c/");
  EXPECT_EQ(Run().copied, 3);
  EXPECT_EQ(ChildTexts(state.session.computer.At(LinksFolder(6))), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(FilesIn(LinksFolder(6)), 3U);
}

TEST_F(Synchronizing, RunningTwiceCopiesNothingTheSecondTime) {
  AddHandheldLink(1, "News", "http://news.example/");
  AddHandheldLink(7, "Mail", "http://mail.example/");
  EXPECT_EQ(Run().copied, 2);
  const int nodes = state.session.computer.Count();
  // The file is changed behind the back of the tree, whose node still has the old address. If the
  // second pass wrote the link again, the edited address would be lost.
  files::WriteFile(ShortcutPath(1, "News"), ShortcutBytes("http://edited.example/"));

  const SyncOutcome second = Run();

  EXPECT_EQ(second.copied, 0);
  EXPECT_TRUE(second.skipped.empty());
  EXPECT_EQ(state.session.computer.Count(), nodes);
  EXPECT_EQ(files::ReadFile(ShortcutPath(1, "News")), ShortcutBytes("http://edited.example/"));
  // The messages of both passes are collected in one list, which is why the notice is expected
  // twice.
  EXPECT_EQ(fakes.messages.Texts(), (std::vector<std::string>{"Links Synchronized.", "Links Synchronized."}));
}

TEST_F(Synchronizing, ATitleThatIsNoFileNameStaysInsideItsLinksFolder) {
  AddHandheldLink(1, "../../Evil", "http://evil.example/");
  AddHandheldLink(1, "a/b: c?", "http://ab.example/");
  EXPECT_EQ(Run().copied, 2);
  const Node& folder = state.session.computer.At(LinksFolder(1));
  ASSERT_EQ(folder.ChildCount(), 2);
  for (const Node* node : folder.ChildNodes()) {
    // The key and the text part ways here: the text keeps the title as it is, while the key is the
    // path made from the folder and a file name derived from that title.
    EXPECT_EQ(node->Key(), ShortcutPathFor(LinksFolder(1), node->Text()));
    EXPECT_TRUE(files::PathExists(node->Key(), "")) << node->Key();
  }
  EXPECT_EQ(folder.ChildNodes()[0]->Text(), "../../Evil");
  // Used raw, the first title would lead two levels up from Links 01, to a file beside Bookmarks.
  // Two entries here show that both files were written inside the folder.
  EXPECT_EQ(FilesIn(LinksFolder(1)), 2U);
  EXPECT_EQ(FilesIn(JoinPath(state.session.favoritesPath, "Bookmarks")), 10U);  // the ten Links folders
}

// --- links that cannot be copied -----------------------------------------------------------------

struct ShownSkip {
  // Expected entries are matched with the outcome by position, so a test has to list them in the
  // order in which the pass skips the links.
  std::string title;
  SkipReason reason;
};

// Checks the outcome and the messages against one expected list, so the two cannot drift apart. A
// failed ASSERT in here returns from this helper only and the calling test carries on, so a caller
// that indexes the skipped links afterwards cannot rely on the size check below.
void ExpectSkipped(const SyncOutcome& outcome, const FakeMessageBoxes& messages,
                   const std::vector<ShownSkip>& expected) {
  ASSERT_EQ(outcome.skipped.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(outcome.skipped[i].title, expected[i].title);
    EXPECT_EQ(outcome.skipped[i].reason, expected[i].reason) << expected[i].title;
  }
  // The list comes before the closing notice, and names every skipped title.
  ASSERT_GE(messages.shown.size(), 2U);
  // The list is the last message but one. The check above keeps this unsigned subtraction from
  // wrapping around when fewer than two messages were shown.
  const ShownMessage& list = messages.shown[messages.shown.size() - 2];
  EXPECT_EQ(list.text, SkippedLinksMessage(outcome.skipped));
  EXPECT_EQ(list.icon, MessageIcon::Exclamation);
  EXPECT_EQ(list.buttons, MessageButtons::Ok);
  // The colon before and the bracket after the title make the match exact: ": Locked (" is not
  // found in a line for "Locked too", which a search for the bare title would accept.
  for (const ShownSkip& skip : expected)
    EXPECT_NE(list.text.find(": " + skip.title + " ("), std::string::npos);
  EXPECT_EQ(messages.shown.back().text, "Links Synchronized.");
}

TEST_F(Synchronizing, ANewKeyThatIsTakenBySubfolderIsSkippedAndListed) {
  // The subfolder occupies the very key that the new link would get, since the title Weather leads
  // to Weather.url.
  Node& subfolder = AddComputerFolder(2, "Weather.url");
  AddHandheldLink(2, "Weather", "http://weather.example/");
  AddHandheldLink(2, "Rain", "http://rain.example/");

  const SyncOutcome outcome = Run();

  ExpectSkipped(outcome, fakes.messages, {{"Weather", SkipReason::NameTaken}});
  EXPECT_EQ(outcome.copied, 1);
  // The same index means that the node at this key is still the subfolder itself and was not
  // removed and replaced by a link.
  EXPECT_EQ(state.session.computer.At(JoinPath(LinksFolder(2), "Weather.url")).Index(), subfolder.Index());
  EXPECT_TRUE(files::IsFolder(JoinPath(LinksFolder(2), "Weather.url")));
  EXPECT_EQ(ChildTexts(state.session.computer.At(LinksFolder(2))),
            (std::vector<std::string>{"Weather.url", "Rain"}));
  EXPECT_EQ(
      fakes.messages.shown[0].text,
      "These links were not copied to the computer:\r\n\r\nBookmark 02: Weather (the name \"Weather.url\" is "
      "already taken in \"Links 02\")\r\n");
}

TEST_F(Synchronizing, TwoNewLinksWhoseFilesDifferOnlyInLetterCaseCopyTheFirst) {
  AddHandheldLink(1, "News", "http://first.example/");
  AddHandheldLink(1, "NEWS", "http://second.example/");
  const SyncOutcome outcome = Run();
  // The names News.url and NEWS.url are compared without regard to case, so the second link is
  // refused even where the file system could hold both. Unlike an exact repeat of a title, it is
  // listed.
  ExpectSkipped(outcome, fakes.messages, {{"NEWS", SkipReason::WouldOverwrite}});
  EXPECT_EQ(files::ReadFile(ShortcutPath(1, "News")), ShortcutBytes("http://first.example/"));
}

// The folder refuses new files, whoever runs the test.
TEST_F(Synchronizing, AnUnwritableLinksFolderSkipsItsLinksAndTheRestGoesOn) {
  AddHandheldLink(3, "Locked", "http://locked.example/");
  AddHandheldLink(3, "Locked too", "http://locked2.example/");
  AddHandheldLink(4, "Open", "http://open.example/");

  // Declared outside the block so that the result outlives the refusal, which is wanted for the
  // pass alone and not for the checks that follow.
  SyncOutcome outcome;
  {
    const auto refusal = FileSteps::Refuse(Step::kCreate, LinksFolder(3));
    outcome = Run();
  }

  ExpectSkipped(outcome, fakes.messages,
                {{"Locked", SkipReason::WriteFailed}, {"Locked too", SkipReason::WriteFailed}});
  EXPECT_NE(outcome.skipped[0].why.find("Links 03"), std::string::npos) << "the reason names the file";
  // A failed write must not leave a node behind, or the tree would show a link that has no file.
  EXPECT_EQ(state.session.computer.At(LinksFolder(3)).ChildCount(), 0);
  EXPECT_EQ(outcome.copied, 1);
  EXPECT_TRUE(files::PathExists(ShortcutPath(4, "Open"), ""));
  EXPECT_EQ(FilesIn(LinksFolder(3)), 0U);
}

// A full disk, met only when the pass writes: the link gets no node and no file, the rest goes
// on, and the list says apart which links were not written.
TEST_F(Synchronizing, AShortcutThatCannotBeWrittenIsListedAsNotWritten) {
  AddHandheldLink(2, "Weather", "http://weather.example/");
  AddHandheldLink(2, "Rain", "http://rain.example/");
  // This pair brings in a skip of another kind, needed to see that the message keeps unwritten
  // links apart from those left out on purpose.
  AddComputerLink(3, "News.url", "http://pc.example/");
  AddHandheldLink(3, "News", "http://handheld.example/");
  // Only the write of Weather fails. Rain goes into the same folder and must still succeed.
  const FileSteps full = FileSteps::FailAt(Step::kWrite, ShortcutPath(2, "Weather"), ENOSPC);

  const SyncOutcome outcome = Run();

  // The outcome keeps the order of the pass, with Weather of folder 2 before News of folder 3. The
  // message regroups them, so News comes first in the text checked below.
  ExpectSkipped(outcome, fakes.messages,
                {{"Weather", SkipReason::WriteFailed}, {"News", SkipReason::HeldByAnotherAddress}});
  // Of the two skipped links only the one with WriteFailed counts as unwritten.
  EXPECT_EQ(UnwrittenLinks(outcome), 1);
  EXPECT_EQ(outcome.copied, 1);
  EXPECT_EQ(ChildTexts(state.session.computer.At(LinksFolder(2))), std::vector<std::string>{"Rain"});
  EXPECT_EQ(FilesIn(LinksFolder(2)), 1U) << "no temporary copy stays behind";
  const std::string& list = fakes.messages.shown.at(0).text;
  const std::string notCopied =
      "These links were not copied to the computer:\r\n\r\nBookmark 03: News (its file \"News.url\" in "
      "\"Links 03\" holds another address, \"http://pc.example/\")\r\n";
  const std::string unwritten =
      "\r\nThese links could not be written to the computer, so they are not there:\r\n\r\nBookmark 02: "
      "Weather (the shortcut file could not be written: ";
  // Only the beginning is compared, up to the point where the system's own error text starts. That
  // text varies with the platform and is looked for separately below.
  EXPECT_EQ(list.substr(0, notCopied.size() + unwritten.size()), notCopied + unwritten);
  EXPECT_NE(list.find(std::strerror(ENOSPC)), std::string::npos) << list;
}

TEST_F(Synchronizing, ALinksFolderMissingFromTheTreeSkipsItsLinks) {
  // The node is taken out of the tree before the pass, so the handheld folder 9 has no counterpart
  // there to receive its link.
  state.session.computer.Remove(state.session.computer.At(LinksFolder(9)).Index());
  AddHandheldLink(9, "Nine", "http://nine.example/");
  const SyncOutcome outcome = Run();
  ExpectSkipped(outcome, fakes.messages, {{"Nine", SkipReason::FolderMissing}});
  EXPECT_EQ(FilesIn(LinksFolder(9)), 0U);
}

TEST_F(Synchronizing, AddressesThatWouldChangeTheFileAreListedWithTheOthersNotCopied) {
  // A shortcut file is read line by line, so written as it stands this address would add an
  // IconFile line and a second URL line to the file.
  AddHandheldLink(1, "Share", "http://a/\r\nIconFile=\\\\host\\share\\i.ico\r\nURL=http://b/");
  // The string is put together from parts because a plain literal would end at its first NUL. This
  // way the address really has 9 + 1 + 9 = 19 characters.
  AddHandheldLink(1, "Zero", std::string("http://a/") + '\0' + "http://b/");
  AddHandheldLink(1, "Fine", "http://fine.example/");
  AddComputerFolder(2, "Weather.url");
  AddHandheldLink(2, "Weather", "http://weather.example/");

  const SyncOutcome outcome = Run();

  ExpectSkipped(outcome, fakes.messages,
                {{"Share", SkipReason::UnsafeAddress},
                 {"Zero", SkipReason::UnsafeAddress},
                 {"Weather", SkipReason::NameTaken}});
  // Asserted again in the test itself, since the lines below index the list and a failure inside
  // the helper does not end the test.
  ASSERT_EQ(outcome.skipped.size(), 3U);
  // The reason names the first character that is refused: in the pair of carriage return and line
  // feed that is the carriage return.
  EXPECT_EQ(outcome.skipped[0].why, UnsafeAddressReason("\r"));
  // Built with a count, because the literal "\0" would turn into an empty string.
  EXPECT_EQ(outcome.skipped[1].why, UnsafeAddressReason(std::string(1, '\0')));
  EXPECT_EQ(outcome.copied, 1);
  EXPECT_EQ(ChildTexts(state.session.computer.At(LinksFolder(1))), std::vector<std::string>{"Fine"});
  EXPECT_EQ(FilesIn(LinksFolder(1)), 1U);
}

TEST_F(Synchronizing, AfterARestartTheLinksCopiedUnderSafeNamesAreFoundAgain) {
  // The titles cover different ways of being unfit as a file name: separators and reserved
  // characters, leading dots, a Windows device name, no text at all and a control character. Plain
  // is the counterexample that needs no change.
  AddHandheldLink(1, "A/B: Q?", "http://ab.example/");
  AddHandheldLink(1, "../../Evil", "http://evil.example/");
  AddHandheldLink(1, "Plain", "http://plain.example/");
  AddHandheldLink(4, "con", "http://device.example/");
  AddHandheldLink(4, "", "http://untitled.example/");
  AddHandheldLink(4, "Tab\there", "http://tab.example/");
  EXPECT_EQ(Run().copied, 6);

  // What the next start shows: the nodes carry the file names, not the titles.
  Tree& computer = state.session.computer;
  computer.Clear();
  // The root goes in first, because the folders and files registered next hang below it.
  computer.Add(state.session.favoritesPath, "Favorites", NodeKind::Folder);
  RegisterFolderFiles(computer, state.session.favoritesPath);
  // In "../../Evil" the first dot and both slashes have become underscores, which gives
  // "_._.._Evil". From here on the titles can no longer be read from the tree, so the next pass
  // has to recognise these links by the names their titles lead to.
  ASSERT_EQ(ChildTexts(computer.At(LinksFolder(1))),
            (std::vector<std::string>{"_._.._Evil", "A_B_ Q_", "Plain"}));
  const int nodes = computer.Count();
  // Drops the notice of the first pass, so the check below sees the second pass alone.
  fakes.messages.shown.clear();

  const SyncOutcome again = Run();

  EXPECT_EQ(again.copied, 0);
  EXPECT_TRUE(again.skipped.empty());
  EXPECT_EQ(fakes.messages.Texts(), std::vector<std::string>{"Links Synchronized."});
  EXPECT_EQ(computer.Count(), nodes);
  EXPECT_EQ(FilesIn(LinksFolder(1)), 3U);
  EXPECT_EQ(FilesIn(LinksFolder(4)), 3U);
}

// --- one handheld link against what its Links folder already holds -------------------------------

enum class Holds {
  // The Links folder starts out empty, and neither `existing` nor `contents` is used.
  Nothing,
  Link,               // a shortcut file and its node: `existing` is the file name, `contents` its address
  Subfolder,          // a folder and its node: `existing` is the folder name
  FileWithoutNode,    // a file no node stands for: `existing` is the file name, `contents` its bytes
  FolderWithoutNode,  // a folder no node stands for: `existing` is its name
};

// One row sets a single handheld link against at most one entry already in its Links folder. The
// rows name the fields with designated initializers, which C++ requires in declaration order, so
// moving a field here means moving it in the whole table.
struct OneLinkCase {
  // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
  // letters, digits and underscores.
  const char* name;
  int folder;
  Holds holds;
  const char* existing;
  const char* contents;
  const char* title;  // the handheld link
  // Being a C string, it cannot carry a NUL; that address has a test of its own above.
  const char* address;
  int copied;
  std::optional<SkipReason> skipped;    // the link's reason; nullopt when nothing is skipped
  std::vector<std::string> nodesAfter;  // the Links folder's children after the pass
  // Can exceed the number of nodes: a file that no node stands for gives no child but one entry.
  std::size_t filesAfter;               // entries of the Links folder on disk after the pass
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OneLinkCase. With it a failure shows the row's name.
void PrintTo(const OneLinkCase& c, std::ostream* os) { *os << c.name; }

// Some rows fix which reason wins when several apply. The address with a line feed is reported as
// WouldOverwrite when a file of its name exists, and as UnsafeAddress only in an empty folder. The
// address with U+0001 is AmbiguousAddress even beside a link of the same title, where another
// address would otherwise give HeldByAnotherAddress. With title "a/b" and the file a_b.url, a
// different address gives NameTaken, while "A/B: Q?" beside "A_B_ Q_.url" with the same address
// counts as present.
const OneLinkCase kOneLinkCases[] = {
    {.name = "ALinkOfTheSameTitleAndAddressIsPresent",
     .folder = 1,
     .holds = Holds::Link,
     .existing = "News.url",
     .contents = "http://news.example/",
     .title = "News",
     .address = "http://news.example/",
     .copied = 0,
     .skipped = std::nullopt,
     .nodesAfter = {"News"},
     .filesAfter = 1},
    // Not copied, as a link of the same title never is, but said: the computer keeps its own.
    {.name = "ALinkOfTheSameTitleHoldingAnotherAddressIsLeftOutAndListed",
     .folder = 1,
     .holds = Holds::Link,
     .existing = "News.url",
     .contents = "http://pc.example/",
     .title = "News",
     .address = "http://handheld.example/",
     .copied = 0,
     .skipped = SkipReason::HeldByAnotherAddress,
     .nodesAfter = {"News"},
     .filesAfter = 1},
    {.name = "ASubfolderNamedLikeTheTitleCountsAsPresent",
     .folder = 3,
     .holds = Holds::Subfolder,
     .existing = "Weather",
     .contents = "",
     .title = "Weather",
     .address = "http://weather.example/",
     .copied = 0,
     .skipped = std::nullopt,
     .nodesAfter = {"Weather"},
     .filesAfter = 1},
    {.name = "ALinkWhoseNameOnlyBeginsLikeTheTitleDoesNotStopTheCopy",
     .folder = 4,
     .holds = Holds::Link,
     .existing = "Newsletter.url",
     .contents = "http://letter.example/",
     .title = "News",
     .address = "http://news.example/",
     .copied = 1,
     .skipped = std::nullopt,
     .nodesAfter = {"Newsletter", "News"},
     .filesAfter = 2},
    {.name = "ALinkWhoseFileDiffersOnlyInLetterCaseFromAnotherLinksFileIsSkipped",
     .folder = 1,
     .holds = Holds::Link,
     .existing = "News.url",
     .contents = "http://pc.example/",
     .title = "news",
     .address = "http://handheld.example/",
     .copied = 0,
     .skipped = SkipReason::WouldOverwrite,
     .nodesAfter = {"News"},
     .filesAfter = 1},
    {.name = "TitlesThatMakeOneFileNameCopyTheFirst",
     .folder = 1,
     .holds = Holds::Link,
     .existing = "a_b.url",
     .contents = "http://pc.example/",
     .title = "a/b",
     .address = "http://handheld.example/",
     .copied = 0,
     .skipped = SkipReason::NameTaken,
     .nodesAfter = {"a_b"},
     .filesAfter = 1},
    // Left out of the tree (a hidden file on Windows), or put there since start-up.
    {.name = "AFileThatNoNodeStandsForIsNeverOverwritten",
     .folder = 8,
     .holds = Holds::FileWithoutNode,
     .existing = "Mail.url",
     .contents = "not mine to replace",
     .title = "Mail",
     .address = "http://mail.example/",
     .copied = 0,
     .skipped = SkipReason::WouldOverwrite,
     .nodesAfter = {},
     .filesAfter = 1},
    {.name = "ALinkCopiedBeforeUnderItsSafeNameIsPresent",
     .folder = 2,
     .holds = Holds::Link,
     .existing = "A_B_ Q_.url",
     .contents = "http://ab.example/",
     .title = "A/B: Q?",
     .address = "http://ab.example/",
     .copied = 0,
     .skipped = std::nullopt,
     .nodesAfter = {"A_B_ Q_"},
     .filesAfter = 1},
    {.name = "AFileAtTheSafePathHoldingTheAddressIsPresentWithoutANode",
     .folder = 8,
     .holds = Holds::FileWithoutNode,
     .existing = "Mail.url",
     .contents = "[InternetShortcut]\r\nURL=http://mail.example/\r\n",
     .title = "Mail",
     .address = "http://mail.example/",
     .copied = 0,
     .skipped = std::nullopt,
     .nodesAfter = {},
     .filesAfter = 1},
    {.name = "AFileWithoutANodeInOtherLetterCaseIsNeverOverwritten",
     .folder = 8,
     .holds = Holds::FileWithoutNode,
     .existing = "MAIL.URL",
     .contents = "not mine to replace",
     .title = "Mail",
     .address = "http://mail.example/",
     .copied = 0,
     .skipped = SkipReason::WouldOverwrite,
     .nodesAfter = {},
     .filesAfter = 1},
    {.name = "AFileInOtherLetterCaseHoldingTheAddressIsPresentWithoutANode",
     .folder = 8,
     .holds = Holds::FileWithoutNode,
     .existing = "mail.url",
     .contents = "[InternetShortcut]\r\nURL=http://mail.example/\r\n",
     .title = "Mail",
     .address = "http://mail.example/",
     .copied = 0,
     .skipped = std::nullopt,
     .nodesAfter = {},
     .filesAfter = 1},
    {.name = "AFolderWithoutANodeNamedLikeTheFileIsNoFileAndTheCopyIsRefused",
     .folder = 6,
     .holds = Holds::FolderWithoutNode,
     .existing = "Maps.url",
     .contents = "",
     .title = "Maps",
     .address = "http://maps.example/",
     .copied = 0,
     .skipped = SkipReason::WriteFailed,
     .nodesAfter = {},
     .filesAfter = 1},
    {.name = "AFileAtTheSafePathHoldingAnotherAddressIsNeverOverwritten",
     .folder = 8,
     .holds = Holds::FileWithoutNode,
     .existing = "Mail.url",
     .contents = "[InternetShortcut]\r\nURL=http://other.example/\r\n",
     .title = "Mail",
     .address = "http://mail.example/",
     .copied = 0,
     .skipped = SkipReason::WouldOverwrite,
     .nodesAfter = {},
     .filesAfter = 1},
    {.name = "AnAddressWithLineBreaksIsSkipped",
     .folder = 9,
     .holds = Holds::Nothing,
     .existing = "",
     .contents = "",
     .title = "Share",
     .address = "http://a/\r\nIconFile=\\\\host\\share\\i.ico\r\nURL=http://b/",
     .copied = 0,
     .skipped = SkipReason::UnsafeAddress,
     .nodesAfter = {},
     .filesAfter = 0},
    {.name = "AnAddressWithALineFeedIsSkippedAndTheFileOfItsNameKept",
     .folder = 9,
     .holds = Holds::FileWithoutNode,
     .existing = "Share.url",
     .contents = "[InternetShortcut]\r\nURL=http://a/\r\n",
     .title = "Share",
     .address = "http://a/\nURL=http://b/",
     .copied = 0,
     .skipped = SkipReason::WouldOverwrite,
     .nodesAfter = {},
     .filesAfter = 1},
    // The tag holds U+0001 twice: the URL itself holds one, and cut there it would be another
    // address.
    {.name = "AURLHoldingU0001IsRefusedNotCutThere",
     .folder = 7,
     .holds = Holds::Nothing,
     .existing = "",
     .contents = "",
     .title = "Split",
     .address = "http://split.example/a\x01"
                "b",
     .copied = 0,
     .skipped = SkipReason::AmbiguousAddress,
     .nodesAfter = {},
     .filesAfter = 0},
    {.name = "AURLHoldingU0001BesideALinkOfItsTitleIsRefusedToo",
     .folder = 7,
     .holds = Holds::Link,
     .existing = "Split.url",
     .contents = "http://split.example/a",
     .title = "Split",
     .address = "http://split.example/a\x01"
                "b",
     .copied = 0,
     .skipped = SkipReason::AmbiguousAddress,
     .nodesAfter = {"Split"},
     .filesAfter = 1},
    {.name = "AnAddressBeyondWindows1252IsCopiedInTheWideSection",
     .folder = 5,
     .holds = Holds::Nothing,
     .existing = "",
     .contents = "",
     .title = "Snowman",
     .address = "http://\u2603.example/",
     .copied = 1,
     .skipped = std::nullopt,
     .nodesAfter = {"Snowman"},
     .filesAfter = 1},
};

class OneHandheldLink : public SyncFixture, public ::testing::WithParamInterface<OneLinkCase> {};

TEST_P(OneHandheldLink, IsCopiedOrSkippedForWhatItsLinksFolderHolds) {
  const OneLinkCase& c = GetParam();
  const std::string existing = JoinPath(LinksFolder(c.folder), c.existing);
  switch (c.holds) {
    case Holds::Nothing:
      break;
    case Holds::Link:
      AddComputerLink(c.folder, c.existing, c.contents);
      break;
    case Holds::Subfolder:
      AddComputerFolder(c.folder, c.existing);
      break;
    case Holds::FileWithoutNode:
      // Written past the tree, so the pass can learn of this file only by looking at the disk. The
      // contents go in as raw bytes, whereas for a link they are an address.
      files::WriteFile(existing, c.contents);
      break;
    case Holds::FolderWithoutNode:
      files::CreateFolder(existing);
      break;
  }
  AddHandheldLink(c.folder, c.title, c.address);

  const SyncOutcome outcome = Run();

  EXPECT_EQ(outcome.copied, c.copied);
  if (c.skipped) {
    ExpectSkipped(outcome, fakes.messages, {{c.title, *c.skipped}});
  } else {
    EXPECT_TRUE(outcome.skipped.empty());
    // A link that counts as present is passed over in silence, so only the closing notice appears.
    EXPECT_EQ(fakes.messages.Texts(), std::vector<std::string>{"Links Synchronized."});
  }
  // What was there before is left as it was.
  switch (c.holds) {
    case Holds::Nothing:
      break;
    case Holds::Link:
      // The address is turned into the bytes of a shortcut first, matching how this row was set
      // up; the file without a node is compared byte for byte instead.
      EXPECT_EQ(files::ReadFile(existing), ShortcutBytes(c.contents));
      break;
    case Holds::Subfolder:
      EXPECT_TRUE(files::IsFolder(existing));
      break;
    case Holds::FileWithoutNode:
      EXPECT_EQ(files::ReadFile(existing), c.contents);
      break;
    case Holds::FolderWithoutNode:
      EXPECT_TRUE(files::IsFolder(existing));
      break;
  }
  if (c.copied == 1) {
    // Reads the address back from the file, which works for any address, including one that
    // Windows-1252 cannot express.
    EXPECT_EQ(ReadShortcutUrl(ShortcutPath(c.folder, c.title)), c.address);
    // The exact bytes are compared only when the address fits Windows-1252. The snowman U+2603
    // does not, and its file has a wide section as well, so for that row the address read back is
    // the whole check.
    if (text::ToWindows1252(c.address)) {
      EXPECT_EQ(files::ReadFile(ShortcutPath(c.folder, c.title)), ShortcutBytes(c.address));
    }
  }
  EXPECT_EQ(ChildTexts(state.session.computer.At(LinksFolder(c.folder))), c.nodesAfter);
  EXPECT_EQ(FilesIn(LinksFolder(c.folder)), c.filesAfter);
}

// All rows of the table are taken, so a new row becomes a test of its own without further code.
// The lambda names it after the row instead of its index.
INSTANTIATE_TEST_SUITE_P(Synchronizing, OneHandheldLink, ::testing::ValuesIn(kOneLinkCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace linkstow::test_support
