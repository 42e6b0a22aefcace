// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_guide.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using ::testing::HasSubstr;

// The guide lies beside the program (the Windows zip, a build folder) or in ../share/linkstow
// (an install in any prefix); beside it comes first.
TEST(UserGuide, IsFoundBesideTheProgramOrInTheInstalledDataFolder) {
  struct Case {
    const char* what;
    std::vector<const char*> guides;  // files made, under the temporary folder
    const char* found;                // the one found; null: none
  };
  const std::vector<Case> cases = {
      {"beside", {"prefix/bin/user-guide.html"}, "prefix/bin/user-guide.html"},
      {"installed", {"prefix/share/linkstow/user-guide.html"}, "prefix/share/linkstow/user-guide.html"},
      {"both",
       {"prefix/share/linkstow/user-guide.html", "prefix/bin/user-guide.html"},
       "prefix/bin/user-guide.html"},
      {"none", {"prefix/share/doc/linkstow/user-guide.html"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::TempDir dir;
    const std::string bin = dir.MakeFolder("prefix/bin");
    for (const char* guide : c.guides) dir.WriteFile(guide, guide);  // each holds its own name
    const auto found = FindUserGuide(bin);
    if (c.found == nullptr) {
      EXPECT_FALSE(found.has_value()) << *found;
    } else {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(files::ReadFile(*found), c.found);
    }
  }
}

TEST(UserGuide, OpensInTheBrowserOrSaysWhereItWasLookedFor) {
  test_support::TempDir dir;
  test_support::FakeSeams fakes;
  const std::string bin = dir.MakeFolder("bin");
  OpenUserGuide(bin, fakes.seams);
  EXPECT_TRUE(fakes.shell.opened.empty());
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("\"" + bin + "\""));
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::Ok);

  const std::string guide = dir.WriteFile("bin/user-guide.html", "<html></html>");
  OpenUserGuide(bin, fakes.seams);
  ASSERT_EQ(fakes.shell.opened.size(), 1U);
  EXPECT_EQ(fakes.shell.opened[0].target, guide);
  EXPECT_EQ(fakes.shell.opened[0].showCommand, ShowCommand::Normal);
  EXPECT_EQ(fakes.messages.shown.size(), 1U);
}

// The guide that ships covers what a user does with the program.
TEST(UserGuide, TheShippedGuideCoversEveryTask) {
  const std::string guide = files::ReadFile(LINKSTOW_USER_GUIDE);
  for (const char* topic :
       {"<title>Linkstow Help</title>", "id=\"trees\"", "id=\"synchronize\"", "Preview Synchronize",
        "id=\"update\"", "J-Pilot", "pilot-xfer -p", "wine start", "HotSync your device", "id=\"settings\"",
        "Backups found", "id=\"exchange\"", "Import Bookmarks", "Export Bookmarks", "id=\"history\"",
        "Restore Bookmarks", "SPDX-License-Identifier: GPL-3.0-or-later"}) {
    EXPECT_THAT(guide, HasSubstr(topic));
  }
  EXPECT_THAT(guide, ::testing::Not(HasSubstr("example.org")));
}

}  // namespace
}  // namespace linkstow
