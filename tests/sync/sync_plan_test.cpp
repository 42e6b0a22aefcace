// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of "Synchronize" against what the pass then does: for each profile of the two trees,
// the plan writes nothing, and the real run copies exactly the links the plan lists (each into
// the file it names) and skips exactly the ones it lists, for the same reasons.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "sync/sync_fixture.h"
#include "sync/synchronize.h"

namespace linkstow::test_support {
namespace {

// Every file below the Favorites folder with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) found[entry.path().string()] = files::ReadFile(entry.path().string());
  }
  return found;
}

struct Skip {
  int folder;
  std::string title;
  SkipReason reason;
  std::string why;
  friend bool operator==(const Skip&, const Skip&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Skip& s) {
    return out << "{" << s.folder << ", " << s.title << ", " << static_cast<int>(s.reason) << ", " << s.why
               << "}";
  }
};

std::vector<Skip> Skips(const std::vector<SkippedLink>& skipped) {
  std::vector<Skip> list;
  for (const SkippedLink& s : skipped) list.push_back({s.folder, s.title, s.reason, s.why});
  return list;
}

// The fixture as a value each profile arranges.
class SyncPlanProfile : public SyncFixture {
 public:
  void TestBody() override {}
  using SyncFixture::AddComputerFolder;
  using SyncFixture::AddComputerLink;
  using SyncFixture::AddHandheldLink;
  using SyncFixture::fakes;
  using SyncFixture::LinksFolder;
  using SyncFixture::Run;
  using SyncFixture::state;
};

struct Profile {
  const char* name;
  std::function<void(SyncPlanProfile&)> arrange;
  std::size_t copies;  // how many the plan lists
  std::size_t skips;
};

// The checks that tell the profiles apart from each other come from the counts; what is compared
// with the real run is everything.
std::vector<Profile> Profiles() {
  return {
      {"links into empty folders",
       [](SyncPlanProfile& f) {
         f.AddHandheldLink(1, "One", "http://one.example/");
         f.AddHandheldLink(1, "Two", "http://two.example/");
         f.AddHandheldLink(7, "Seven", "http://seven.example/", "extra");
       },
       3, 0},
      {"a link already there by its title",
       [](SyncPlanProfile& f) {
         f.AddComputerLink(2, "News.url", "http://news.example/");
         f.AddHandheldLink(2, "News", "http://news.example/");
         f.AddHandheldLink(2, "Weather", "http://weather.example/");
       },
       1, 0},
      {"a link of its title there, holding another address",
       [](SyncPlanProfile& f) {
         f.AddComputerLink(2, "News.url", "http://old.example/");
         f.AddHandheldLink(2, "News", "http://new.example/");
       },
       0, 1},
      {"a URL holding U+0001",
       [](SyncPlanProfile& f) { f.AddHandheldLink(2, "Split", std::string("http://a/\x01") + "b"); }, 0, 1},
      {"two links of one title in one folder",
       [](SyncPlanProfile& f) {
         f.AddHandheldLink(3, "Twice", "http://first.example/");
         f.AddHandheldLink(3, "Twice", "http://second.example/");
       },
       1, 0},
      {"two titles of one safe file name, other addresses",
       [](SyncPlanProfile& f) {
         f.AddHandheldLink(4, "a/b", "http://slash.example/");
         f.AddHandheldLink(4, "a_b", "http://underscore.example/");
       },
       1, 1},
      {"two titles of one safe file name, one address",
       [](SyncPlanProfile& f) {
         f.AddHandheldLink(4, "a/b", "http://same.example/");
         f.AddHandheldLink(4, "a:b", "http://same.example/");
       },
       1, 0},
      {"titles that differ only in letter case",
       [](SyncPlanProfile& f) {
         f.AddHandheldLink(5, "Mail", "http://mail.example/");
         f.AddHandheldLink(5, "MAIL", "http://other-mail.example/");
       },
       1, 1},
      {"a file on disk that the tree lacks",
       [](SyncPlanProfile& f) {
         files::WriteFile(JoinPath(f.LinksFolder(6), "Stray.url"), ShortcutBytes("http://stray.example/"));
         f.AddHandheldLink(6, "Stray", "http://other.example/");
         f.AddHandheldLink(6, "Fine", "http://fine.example/");
       },
       1, 1},
      {"a copy an earlier run made under its safe name",
       [](SyncPlanProfile& f) {
         files::WriteFile(JoinPath(f.LinksFolder(6), "What_.url"), ShortcutBytes("http://what.example/"));
         f.AddHandheldLink(6, "What?", "http://what.example/");
       },
       0, 0},
      {"a folder of the file's name",
       [](SyncPlanProfile& f) {
         f.AddComputerFolder(8, "Clash.url");
         f.AddHandheldLink(8, "Clash", "http://clash.example/");
       },
       0, 1},
      {"a missing Links folder",
       [](SyncPlanProfile& f) {
         Tree& computer = f.state.session.computer;
         computer.Remove(computer.At(f.LinksFolder(9)).Index());
         f.AddHandheldLink(9, "Lost", "http://lost.example/");
         f.AddHandheldLink(9, "Also lost", "http://also.example/");
         f.AddHandheldLink(10, "Kept", "http://kept.example/");
       },
       1, 2},
      {"an address that would change the file's lines",
       [](SyncPlanProfile& f) {
         f.AddHandheldLink(10, "Sneaky", "http://x.example/\r\nIconFile=\\\\server\\share\\x.ico");
         f.AddHandheldLink(10, "Plain", "http://plain.example/");
       },
       1, 1},
      {"everything at once, in several folders",
       [](SyncPlanProfile& f) {
         f.AddComputerLink(1, "Old.url", "http://old.example/");
         f.AddHandheldLink(1, "Old", "http://old.example/");
         f.AddHandheldLink(1, "a/b", "http://one.example/");
         f.AddHandheldLink(1, "a_b", "http://two.example/");
         f.AddHandheldLink(2, "Line", "http://line.example/\n");
         f.AddHandheldLink(2, "New", "http://new.example/");
         f.AddHandheldLink(3, "New", "http://new-three.example/");
       },
       3, 2},
  };
}

TEST(SyncPlan, ListsWhatTheRealRunThenDoesCaseForCase) {
  for (const Profile& profile : Profiles()) {
    SCOPED_TRACE(profile.name);
    SyncPlanProfile f;
    profile.arrange(f);
    const std::string favorites = f.state.session.favoritesPath;
    const auto before = FilesBelow(favorites);
    const int nodesBefore = f.state.session.computer.Count();

    const SyncPlan plan = PlanSynchronize(f.state.session.handheld, f.state.session.computer, favorites);

    EXPECT_EQ(plan.copies.size(), profile.copies);
    EXPECT_EQ(plan.skipped.size(), profile.skips);
    // Nothing written, nothing added to the tree.
    EXPECT_EQ(FilesBelow(favorites), before);
    EXPECT_EQ(f.state.session.computer.Count(), nodesBefore);

    f.fakes.messages.answers = {Answer::Yes};  // to a duplicate-title warning, if one comes
    const SyncOutcome outcome = f.Run();

    ASSERT_EQ(outcome.end, SyncEnd::Completed);
    EXPECT_EQ(static_cast<std::size_t>(outcome.copied), plan.copies.size());
    EXPECT_EQ(Skips(outcome.skipped), Skips(plan.skipped));
    // The files the run made are the plan's, each holding its link's address, each with its node.
    std::map<std::string, std::string> made;
    for (const auto& [path, bytes] : FilesBelow(favorites)) {
      if (!before.contains(path)) made[path] = bytes;
    }
    std::map<std::string, std::string> planned;
    for (const PlannedCopy& copy : plan.copies) {
      planned[copy.file] = ShortcutBytes(copy.url);
      const Node* node = f.state.session.computer.Find(copy.file);
      ASSERT_NE(node, nullptr) << copy.file;
      EXPECT_EQ(node->Text(), copy.title);
      EXPECT_EQ(node->Fields(), (Link{copy.url, copy.extraText}));
      EXPECT_EQ(node->Parent()->Key(), copy.folderKey);
    }
    EXPECT_EQ(made, planned);
  }
}

// A write that fails only when the pass makes it is the one thing a plan cannot foresee: the pass
// lists it among the skips, in its place.
TEST(SyncPlan, AWriteThatFailsInTheRunIsListedInItsPlace) {
  SyncPlanProfile f;
  f.AddHandheldLink(1, "First", "http://first.example/");
  f.AddHandheldLink(1, "Second", "http://second.example/");
  f.AddHandheldLink(1, "a/b", "http://one.example/");
  f.AddHandheldLink(1, "a_b", "http://two.example/");
  const SyncPlan plan =
      PlanSynchronize(f.state.session.handheld, f.state.session.computer, f.state.session.favoritesPath);
  ASSERT_EQ(plan.copies.size(), 3U);
  ASSERT_EQ(plan.skipped.size(), 1U);
  // What the pass will write first is taken by a folder meanwhile.
  files::CreateFolder(plan.copies[0].file);

  const SyncOutcome outcome = f.Run();

  EXPECT_EQ(outcome.copied, 2);
  ASSERT_EQ(outcome.skipped.size(), 2U);
  EXPECT_EQ(outcome.skipped[0].title, "First");
  EXPECT_EQ(outcome.skipped[0].reason, SkipReason::WriteFailed);
  EXPECT_EQ(outcome.skipped[1].title, "a_b");
}

// The window's preview plans what the pass would copy, and nothing without a database.
TEST(SyncPlan, ThePreviewPlansThePassAndNothingWithoutADatabase) {
  SyncPlanProfile f;
  f.AddHandheldLink(1, "One", "http://one.example/");
  EXPECT_EQ(PreviewSynchronize(f.state).copies.size(), 1U);

  f.state.session.handheld.Clear();
  EXPECT_TRUE(PreviewSynchronize(f.state).copies.empty());
}

}  // namespace
}  // namespace linkstow::test_support
