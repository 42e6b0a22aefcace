// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up home folder with the browsers' profile folders laid out as they lay them out.

#include "exchange/browser_profiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "exchange/firefox_places.h"
#include "platform/paths.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow::exchange {
namespace {

// One profile as a line: kind, name, path below the home folder, and "*" for the default.
std::vector<std::string> Lines(const std::vector<BrowserProfile>& profiles, const std::string& home) {
  std::vector<std::string> lines;
  for (const BrowserProfile& p : profiles) {
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. A path outside the home folder stays whole, as the profile in "elsewhere/work" does
    // below.
    std::string path = p.path.rfind(home, 0) == 0 ? "~" + p.path.substr(home.size()) : p.path;
    // Platform separators become slashes last, so the expected lines are the same wherever the
    // tests run.
    std::replace(path.begin(), path.end(), kPathSeparator, '/');
    lines.push_back(std::string(BrowserKindKey(p.kind)) + " | " + p.name + " | " + path +
                    (p.isDefault ? " *" : ""));
  }
  return lines;
}

// googletest makes a new fixture object for each test, so each starts with its own temporary
// folder and an empty home in it, and no test sees another's profiles.
class BrowserProfiles : public ::testing::Test {
 protected:
  // Searches at the moment of the call, so a test has to write its files first. Home and
  // configuration folder are handed over as arguments, and the result comes back as text lines
  // that ElementsAre can compare in order.
  [[nodiscard]] std::vector<std::string> Found() const {
    return Lines(FindBrowserProfiles(LinuxBrowserPlaces(home, dir.Join("home/.config"))), home);
  }

  // Has to stay above home: members are initialized in the order they are declared, and home is
  // made by calling this one.
  test_support::TempDir dir;
  std::string home = dir.MakeFolder("home");
};

TEST_F(BrowserProfiles, AnEmptyHomeHoldsNone) { EXPECT_TRUE(Found().empty()); }

TEST_F(BrowserProfiles, FirefoxProfilesComeFromProfilesIniAndTheInstallsDefault) {
  // GTEST_SKIP also returns from the test, so nothing below runs in a build without Firefox
  // support.
  if (!FirefoxBookmarksReadable()) GTEST_SKIP() << "this build reads no Firefox bookmarks";
  // Two defaults compete here: Default=1 in [Profile1] and the path named by the [Install...]
  // section. The install's choice wins, so x1.default-release gets the star and x0.default does
  // not. The CRLF line ends must not stick to the values, or no path would match its folder.
  dir.WriteFile("home/.mozilla/firefox/profiles.ini",
                "[Install4F96D1932A9F858E]\r\nDefault=x1.default-release\r\nLocked=1\r\n\r\n"
                "[Profile1]\r\nName=default\r\nIsRelative=1\r\nPath=x0.default\r\nDefault=1\r\n\r\n"
                "[Profile0]\r\nName=default-release\r\nIsRelative=1\r\nPath=x1.default-release\r\n\r\n"
                "[Profile2]\r\nName=Work\r\nIsRelative=0\r\nPath=" +
                    dir.Join("elsewhere/work") +
                    "\r\n\r\n"
                    "[Profile3]\r\nName=Never started\r\nIsRelative=1\r\nPath=x3.fresh\r\n\r\n"
                    "[General]\r\nStartWithLastProfile=1\r\nVersion=2\r\n");
  // Empty files are enough: a profile is listed because its places.sqlite is there, not for what
  // it contains.
  dir.WriteFile("home/.mozilla/firefox/x0.default/places.sqlite", "");
  dir.WriteFile("home/.mozilla/firefox/x1.default-release/places.sqlite", "");
  dir.WriteFile("elsewhere/work/places.sqlite", "");
  // The folder exists but has no places.sqlite, so "Never started" is missing from the expected
  // list although profiles.ini names it.
  dir.MakeFolder("home/.mozilla/firefox/x3.fresh");
  // The snap's Firefox keeps its own, and names its default in installs.ini alone.
  dir.WriteFile("home/snap/firefox/common/.mozilla/firefox/profiles.ini",
                "[Profile0]\nName=snappy\nIsRelative=1\nPath=s0.snappy\n");
  // Default= holds the profile's path, not its name, and is matched with Path=s0.snappy from the
  // profiles.ini beside it.
  dir.WriteFile("home/snap/firefox/common/.mozilla/firefox/installs.ini", "[ABCDEF]\nDefault=s0.snappy\n");
  dir.WriteFile("home/snap/firefox/common/.mozilla/firefox/s0.snappy/places.sqlite", "");

  // [Profile1] is expected ahead of [Profile0], as the sections stand in the file and not by their
  // numbers. Each profiles.ini has a default of its own, so two lines carry a star. "Work" has
  // IsRelative=0 and is therefore taken as a full path rather than joined to the Firefox folder.
  EXPECT_THAT(Found(), ::testing::ElementsAre(
                           "firefox | default | ~/.mozilla/firefox/x0.default",
                           "firefox | default-release | ~/.mozilla/firefox/x1.default-release *",
                           "firefox | Work | " + dir.Path() + "/elsewhere/work",
                           "firefox | snappy | ~/snap/firefox/common/.mozilla/firefox/s0.snappy *"));
}

TEST_F(BrowserProfiles, AnOlderFirefoxMarksItsDefaultInTheProfileItself) {
  if (!FirefoxBookmarksReadable()) GTEST_SKIP() << "this build reads no Firefox bookmarks";
  // With no [Install...] section and no installs.ini, Default=1 in the profile decides. [Profile1]
  // leaves IsRelative out, and its path is still expected below the folder of profiles.ini.
  dir.WriteFile(
      "home/.mozilla/firefox/profiles.ini",
      "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\nPath=old.default\n"
      "Default=1\n\n[Profile1]\nName=second\nPath=old.second\n");
  dir.WriteFile("home/.mozilla/firefox/old.default/places.sqlite", "");
  dir.WriteFile("home/.mozilla/firefox/old.second/places.sqlite", "");
  EXPECT_THAT(Found(), ::testing::ElementsAre("firefox | default | ~/.mozilla/firefox/old.default *",
                                              "firefox | second | ~/.mozilla/firefox/old.second"));
}

TEST_F(BrowserProfiles, ChromiumFamilyProfilesAreTheFoldersWithABookmarksFileNamedByLocalState) {
  // The keys of info_cache are folder names and each "name" is what the user sees: "Profile 2" is
  // listed as "Jane at work". last_used holds a folder name too, and puts the star on that profile
  // instead of on "Default".
  dir.WriteFile("home/.config/chromium/Local State",
                R"({"profile":{"info_cache":{"Default":{"name":"Person 1"},"Profile 10":{"name":"Tenth"},)"
                R"("Profile 2":{"name":"Jane at work"}},"last_used":"Profile 2"}})");
  dir.WriteFile("home/.config/chromium/Default/Bookmarks", "{}");
  dir.WriteFile("home/.config/chromium/Profile 10/Bookmarks", "{}");
  dir.WriteFile("home/.config/chromium/Profile 2/Bookmarks", "{}");
  dir.WriteFile("home/.config/chromium/Profile 3/Bookmarks", "{}");  // not in Local State
  dir.MakeFolder("home/.config/chromium/System Profile");            // no bookmarks
  dir.WriteFile("home/.config/chromium/Bookmarks", "{}");            // not a profile
  // Chrome with a Local State that cannot be read: the folders are shown by their names.
  dir.WriteFile("home/.config/google-chrome/Local State", "{not json");
  // Without a readable last_used the star is still expected on "Default". Edge and Brave below
  // have no Local State at all and are expected to come out the same way.
  dir.WriteFile("home/.config/google-chrome/Default/Bookmarks", "{}");
  dir.WriteFile("home/.config/microsoft-edge/Default/Bookmarks", "{}");
  dir.WriteFile("home/.var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Default/Bookmarks", "{}");

  // The order is part of the check: browser by browser, and within one by profile number. Compared
  // as text, "Profile 10" would come before "Profile 2"; here the order is Default, 2, 3, 10.
  EXPECT_THAT(Found(),
              ::testing::ElementsAre(
                  "chromium | Person 1 | ~/.config/chromium/Default/Bookmarks",
                  "chromium | Jane at work | ~/.config/chromium/Profile 2/Bookmarks *",
                  "chromium | Profile 3 | ~/.config/chromium/Profile 3/Bookmarks",
                  "chromium | Tenth | ~/.config/chromium/Profile 10/Bookmarks",
                  "chrome | Default | ~/.config/google-chrome/Default/Bookmarks *",
                  "edge | Default | ~/.config/microsoft-edge/Default/Bookmarks *",
                  "brave | Default | ~/.var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/"
                  "Default/Bookmarks *"));
}

// Every place a browser of today keeps its profiles in, each alone in a home of its own: the
// one profile there is found, as its browser's.
TEST(BrowserProfilePlaces, EachPlaceIsLookedInAlone) {
  // One row of the table: a folder to fill and the browser its profile must be credited to.
  struct Place {
    BrowserKind kind;
    const char* folder;  // below the home folder
  };
  // For Firefox the folder is the one that holds profiles.ini; for the others it is the one that
  // holds the profile folders, such as "Default". A place added to the search needs a row here to
  // be covered.
  const Place places[] = {
      {BrowserKind::Firefox, ".mozilla/firefox"},
      {BrowserKind::Firefox, ".config/mozilla/firefox"},
      {BrowserKind::Firefox, "snap/firefox/common/.mozilla/firefox"},
      {BrowserKind::Firefox, "snap/firefox/common/.config/mozilla/firefox"},
      {BrowserKind::Firefox, "snap/firefox/current/.config/mozilla/firefox"},
      {BrowserKind::Firefox, ".var/app/org.mozilla.firefox/.mozilla/firefox"},
      {BrowserKind::Firefox, ".var/app/org.mozilla.firefox/config/mozilla/firefox"},
      {BrowserKind::Chromium, ".config/chromium"},
      {BrowserKind::Chromium, "snap/chromium/common/chromium"},
      {BrowserKind::Chromium, "snap/chromium/current/.config/chromium"},
      {BrowserKind::Chromium, ".var/app/org.chromium.Chromium/config/chromium"},
      {BrowserKind::Chrome, ".config/google-chrome"},
      {BrowserKind::Chrome, ".config/google-chrome-beta"},
      {BrowserKind::Chrome, ".config/google-chrome-unstable"},
      {BrowserKind::Chrome, ".var/app/com.google.Chrome/config/google-chrome"},
      {BrowserKind::Edge, ".config/microsoft-edge"},
      {BrowserKind::Edge, ".config/microsoft-edge-beta"},
      {BrowserKind::Edge, ".config/microsoft-edge-dev"},
      {BrowserKind::Edge, ".var/app/com.microsoft.Edge/config/microsoft-edge"},
      {BrowserKind::Brave, ".config/BraveSoftware/Brave-Browser"},
      {BrowserKind::Brave, ".config/BraveSoftware/Brave-Browser-Beta"},
      {BrowserKind::Brave, ".config/BraveSoftware/Brave-Browser-Nightly"},
      {BrowserKind::Brave, "snap/brave/current/.config/BraveSoftware/Brave-Browser"},
      {BrowserKind::Brave, ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser"},
      {BrowserKind::Vivaldi, ".config/vivaldi"},
      {BrowserKind::Vivaldi, ".config/vivaldi-snapshot"},
      {BrowserKind::Vivaldi, "snap/vivaldi/current/.config/vivaldi"},
      {BrowserKind::Vivaldi, ".var/app/com.vivaldi.Vivaldi/config/vivaldi"},
  };
  for (const Place& place : places) {
    // All rows share one assertion, so the folder is added to a failure's message to tell which
    // row it was.
    SCOPED_TRACE(place.folder);
    // Passes over this row alone; GTEST_SKIP would end the test and leave the Chromium rows
    // unchecked.
    if (place.kind == BrowserKind::Firefox && !FirefoxBookmarksReadable()) continue;
    // A new temporary folder for each row, so that profiles written for earlier rows cannot turn
    // up in this one.
    const test_support::TempDir dir;
    const std::string home = dir.MakeFolder("home");
    // WriteFile is given paths below the temporary folder, hence the "home/" in front; the
    // expected line writes the same place as "~/".
    const std::string folder = std::string("home/") + place.folder;
    std::string expected;
    if (place.kind == BrowserKind::Firefox) {
      dir.WriteFile(folder + "/profiles.ini",
                    "[Profile0]\nName=default-release\nIsRelative=1\nPath=p.default\n");
      dir.WriteFile(folder + "/p.default/places.sqlite", "");
      // No star here: neither an install section nor Default=1 marks the profile, and being the
      // only one does not make it the default. In the Chromium branch below, "Default" gets its
      // star without any Local State.
      expected = std::string("firefox | default-release | ~/") + place.folder + "/p.default";
    } else {
      dir.WriteFile(folder + "/Default/Bookmarks", "{}");
      expected =
          std::string(BrowserKindKey(place.kind)) + " | Default | ~/" + place.folder + "/Default/Bookmarks *";
    }
    // The search goes through the whole list of Linux places, not just this row's. Expecting
    // exactly one line therefore also shows that no second place claims the folder, for example
    // that google-chrome-beta is not reported again as google-chrome.
    const std::vector<std::string> found =
        Lines(FindBrowserProfiles(LinuxBrowserPlaces(home, dir.Join("home/.config"))), home);
    EXPECT_THAT(found, ::testing::ElementsAre(expected));
  }
}

// On Windows the Chromium family keeps its user data below %LOCALAPPDATA%, each channel in a
// folder of its own; a profile in any of them is found, and named after its browser.
TEST(BrowserProfilePlaces, EveryChromiumChannelOnWindowsIsFound) {
  // Folders are written with slashes and relative to the local application data folder; Lines
  // turns the platform's separators into slashes before the comparison.
  const std::pair<BrowserKind, const char*> places[] = {
      {BrowserKind::Chromium, "Chromium/User Data"},
      {BrowserKind::Chrome, "Google/Chrome/User Data"},
      {BrowserKind::Chrome, "Google/Chrome Beta/User Data"},
      {BrowserKind::Chrome, "Google/Chrome Dev/User Data"},
      {BrowserKind::Chrome, "Google/Chrome SxS/User Data"},
      {BrowserKind::Edge, "Microsoft/Edge/User Data"},
      {BrowserKind::Edge, "Microsoft/Edge Beta/User Data"},
      {BrowserKind::Edge, "Microsoft/Edge Dev/User Data"},
      {BrowserKind::Edge, "Microsoft/Edge SxS/User Data"},
      {BrowserKind::Brave, "BraveSoftware/Brave-Browser/User Data"},
      {BrowserKind::Brave, "BraveSoftware/Brave-Browser-Beta/User Data"},
      {BrowserKind::Brave, "BraveSoftware/Brave-Browser-Nightly/User Data"},
      {BrowserKind::Vivaldi, "Vivaldi/User Data"},
  };
  for (const auto& [kind, folder] : places) {
    SCOPED_TRACE(folder);
    const test_support::TempDir dir;
    // Takes the part of the home folder in Lines, so "~" in the expected line stands for
    // AppData/Local.
    const std::string local = dir.MakeFolder("AppData/Local");
    dir.WriteFile(std::string("AppData/Local/") + folder + "/Default/Bookmarks", "{}");
    // WindowsBrowserPlaces gets its base folder as an argument instead of asking the system, so
    // this test needs no Windows and has no #ifdef around it.
    EXPECT_THAT(Lines(FindBrowserProfiles(WindowsBrowserPlaces(local)), local),
                ::testing::ElementsAre(std::string(BrowserKindKey(kind)) + " | Default | ~/" + folder +
                                       "/Default/Bookmarks *"));
  }
}

#ifndef _WIN32
// The configuration folder is $XDG_CONFIG_HOME where it is set to a full path, else ~/.config.
TEST(BrowserProfilePlaces, TheConfigurationFolderIsXdgConfigHome) {
  const test_support::TempDir dir;
  test_support::ScopedEnvironment environment;
  // Points the lookup at the temporary home, so that profiles of the account running the tests do
  // not get into the result.
  environment.Set("HOME", dir.MakeFolder("home"));
  // A different browser in each of the two candidate folders: the path that comes back tells which
  // of them was taken as the configuration folder.
  dir.WriteFile("elsewhere/chromium/Default/Bookmarks", "{}");
  dir.WriteFile("home/.config/google-chrome/Default/Bookmarks", "{}");
  // Asks for the machine's places anew at each call, so every change made to the environment below
  // takes effect in the next result.
  const auto paths = [] {
    std::vector<std::string> found;
    for (const BrowserProfile& p : FindBrowserProfiles(ThisMachinesBrowserPlaces())) found.push_back(p.path);
    return found;
  };
  // A full path replaces ~/.config rather than adding to it: the google-chrome profile there must
  // not be listed.
  environment.Set("XDG_CONFIG_HOME", dir.Join("elsewhere"));
  EXPECT_THAT(paths(), ::testing::ElementsAre(dir.Join("elsewhere/chromium/Default/Bookmarks")));
  // No value, an empty value and a relative path. All three must fall back to ~/.config, so the
  // chromium profile in "elsewhere" is no longer found.
  for (const std::optional<std::string>& ignored :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("elsewhere")}) {
    environment.Set("XDG_CONFIG_HOME", ignored);
    EXPECT_THAT(paths(), ::testing::ElementsAre(dir.Join("home/.config/google-chrome/Default/Bookmarks")));
  }
}
#endif

TEST(ChromiumKindOfPath, TheFolderTellsTheBrowser) {
  // Only the text of the path is judged; none of these files exist. The beta channel counts as
  // Chrome, and a path that names no known browser, such as "/tmp/Bookmarks", falls back to
  // Chromium.
  const std::vector<std::pair<std::string, BrowserKind>> cases = {
      {"/home/jane/.config/google-chrome/Default/Bookmarks", BrowserKind::Chrome},
      {"/home/jane/.config/google-chrome-beta/Profile 1/Bookmarks", BrowserKind::Chrome},
      {"/home/jane/.config/microsoft-edge/Default/Bookmarks", BrowserKind::Edge},
      {"/home/jane/.config/BraveSoftware/Brave-Browser/Default/Bookmarks", BrowserKind::Brave},
      {"/home/jane/.config/vivaldi/Default/Bookmarks", BrowserKind::Vivaldi},
      {"/home/jane/.config/chromium/Default/Bookmarks", BrowserKind::Chromium},
      {"/tmp/Bookmarks", BrowserKind::Chromium},
  };
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ChromiumKindOfPath(path), kind);
  }
}

}  // namespace
}  // namespace linkstow::exchange
