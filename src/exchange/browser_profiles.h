// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The browser profiles on this machine whose bookmarks can be read: Firefox's, found through
// its profiles.ini, and those of Chromium and its kin (Chrome, Edge, Brave, Vivaldi), found as
// the profile folders of their user data folders that hold a Bookmarks file.

#include <string>
#include <vector>

namespace linkstow::exchange {

enum class BrowserKind { Firefox, Chromium, Chrome, Edge, Brave, Vivaldi };

// "firefox", "chromium", "chrome", "edge", "brave", "vivaldi".
const char* BrowserKindKey(BrowserKind kind);
// "Firefox", "Chromium", "Google Chrome", "Microsoft Edge", "Brave", "Vivaldi".
const char* BrowserKindName(BrowserKind kind);
// Whether the bookmarks are a Bookmarks JSON file (else Firefox's places.sqlite).
bool IsChromiumFamily(BrowserKind kind);

// Which of the Chromium family a Bookmarks file belongs to, told by the folder it lies in
// ("google-chrome", "microsoft-edge" …); Chromium when the path tells none.
BrowserKind ChromiumKindOfPath(const std::string& bookmarksFile);

struct BrowserProfile {
  BrowserKind kind = BrowserKind::Firefox;
  std::string name;  // as the browser shows it
  // What the reader is handed: the profile folder for Firefox, the Bookmarks file for the
  // Chromium family.
  std::string path;
  bool isDefault = false;  // the profile the browser starts with
};

// Where the browsers keep their profiles.
struct BrowserPlaces {
  std::vector<std::string> firefoxFolders;  // each holding a profiles.ini
  struct UserData {
    BrowserKind kind;
    std::string folder;  // holding "Local State" and the profile folders
  };
  std::vector<UserData> chromiumFolders;
};

// The places of the browsers as Linux packages, snaps and Flatpaks install them, under the
// home folder and the configuration folder ($XDG_CONFIG_HOME, usually ~/.config): Firefox's in
// ~/.mozilla/firefox and, as Firefox makes them today, in the configuration folder's
// mozilla/firefox; those of Chromium, Chrome, Edge, Brave and Vivaldi (and their beta and
// development channels) in the configuration folder; and each one's snap and Flatpak home.
BrowserPlaces LinuxBrowserPlaces(const std::string& home, const std::string& configFolder);

// The places of the Chromium family on Windows, below %LOCALAPPDATA%: those of Chromium,
// Chrome, Edge, Brave and Vivaldi, with their beta, development and canary channels (the
// Windows build reads no Firefox bookmarks).
BrowserPlaces WindowsBrowserPlaces(const std::string& localAppData);

// The places of this machine: on Linux from $HOME and $XDG_CONFIG_HOME; on Windows the
// Chromium family's folders in %LOCALAPPDATA% (this build reads no Firefox bookmarks there).
// Empty where no home folder is known.
BrowserPlaces ThisMachinesBrowserPlaces();

// The profiles found, Firefox's first, each browser's in the order it lists them. A place that
// does not exist or cannot be read holds none; a profile whose bookmark store is missing (a
// browser never started with it) is left out. Only profiles this build can read are listed.
std::vector<BrowserProfile> FindBrowserProfiles(const BrowserPlaces& places);

}  // namespace linkstow::exchange
