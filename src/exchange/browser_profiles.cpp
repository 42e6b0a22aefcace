// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/browser_profiles.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "exchange/firefox_places.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow::exchange {
namespace {

// The sections of an INI file, each a map of its keys; nullopt when the file cannot be read.
using IniSections = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // A carriage return is dropped at the end only: ReadIni splits at the line feed, which leaves
  // one behind on each line of a CRLF file.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Sections are kept in file order, and a repeated header starts a section of its own rather than
// joining the earlier one. Within a section a repeated key keeps its last value, and keys before
// the first header are dropped.
std::optional<IniSections> ReadIni(const std::string& file) {
  if (!files::PathExists(file, {})) return std::nullopt;
  std::string bytes;
  try {
    bytes = text::FromUtf8OrWindows1252(files::ReadFile(file));
  } catch (const Error&) {
    return std::nullopt;
  }
  IniSections sections;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // A last line without a line feed runs to the end of the text; start then lands one past the
    // size, which ends the loop.
    if (end == std::string::npos) end = bytes.size();
    const std::string_view line = Trimmed(std::string_view(bytes).substr(start, end - start));
    start = end + 1;
    // The empty test has to come first, as front() and back() need at least one character here and
    // below.
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    // A lone "[" fails the second half of the test, so the line holds at least two characters and
    // size() - 2 cannot wrap; "[]" gives a section with an empty name.
    if (line.front() == '[' && line.back() == ']') {
      sections.emplace_back(std::string(line.substr(1, line.size() - 2)),
                            std::map<std::string, std::string>{});
    } else if (const std::size_t equals = line.find('=');
               equals != std::string_view::npos && !sections.empty()) {
      // The split is at the first "=", so a value may hold more of them: "Path = a=b" stores "a=b"
      // under "Path".
      sections.back().second[std::string(Trimmed(line.substr(0, equals)))] =
          std::string(Trimmed(line.substr(equals + 1)));
    }
  }
  return sections;
}

// A missing key and one with an empty value look the same to callers, who treat both as not given.
std::string ValueOf(const std::map<std::string, std::string>& keys, const std::string& key) {
  const auto found = keys.find(key);
  return found != keys.end() ? found->second : std::string();
}

// profiles.ini writes paths with "/" on every platform.
std::string NativeRelative(std::string path) {
  std::replace(path.begin(), path.end(), '/', kPathSeparator);
  return path;
}

// Gathers the install defaults from both files before looking at any profile, because whether a
// profile's own Default=1 counts depends on there being no install default at all.
void AddFirefoxProfiles(const std::string& folder, std::vector<BrowserProfile>& found) {
  const std::optional<IniSections> profiles = ReadIni(JoinPath(folder, "profiles.ini"));
  if (!profiles) return;
  // The profile each installed Firefox starts with: installs.ini, or the Install sections that
  // newer versions keep in profiles.ini itself. Older versions mark one profile Default=1.
  std::vector<std::string> installDefaults;
  // In profiles.ini only the Install sections may be taken: there Default holds a profile's path,
  // while in a Profile section it is the flag "1". In installs.ini every section with a Default
  // counts.
  const auto takeDefaults = [&installDefaults](const IniSections& ini, bool everySection) {
    for (const auto& [name, keys] : ini) {
      const std::string value = ValueOf(keys, "Default");
      // rfind with position 0 can match only at the start, which makes it a prefix test.
      if ((everySection || name.rfind("Install", 0) == 0) && !value.empty()) installDefaults.push_back(value);
    }
  };
  takeDefaults(*profiles, /*everySection=*/false);
  if (const std::optional<IniSections> installs = ReadIni(JoinPath(folder, "installs.ini"))) {
    takeDefaults(*installs, /*everySection=*/true);
  }
  for (const auto& [section, keys] : *profiles) {
    // This passes over sections such as General and Install, and a profile without a path, which
    // could not be located.
    if (section.rfind("Profile", 0) != 0 || ValueOf(keys, "Path").empty()) continue;
    const std::string relative = ValueOf(keys, "Path");
    BrowserProfile profile;
    profile.kind = BrowserKind::Firefox;
    profile.name = ValueOf(keys, "Name").empty() ? relative : ValueOf(keys, "Name");
    // Only an explicit IsRelative=0 makes the path absolute; a missing key counts as relative.
    // Path=Profiles/ab.work then becomes the names Profiles and ab.work below the folder.
    profile.path = ValueOf(keys, "IsRelative") == "0" ? relative : JoinPath(folder, NativeRelative(relative));
    // Install defaults are compared with Path exactly as the file spells it, before separators are
    // changed, since both sides are written the same way. With several installs more than one
    // profile can be marked; once any install default exists, Default=1 is ignored.
    profile.isDefault = installDefaults.empty() ? ValueOf(keys, "Default") == "1"
                                                : std::find(installDefaults.begin(), installDefaults.end(),
                                                            relative) != installDefaults.end();
    // The store is looked for before the profile is moved into the list, as its path is needed for
    // the check.
    if (files::PathExists(JoinPath(profile.path, "places.sqlite"), {})) found.push_back(std::move(profile));
  }
}

// Chromium's "Local State": the names its profile folders are shown by, and the last one used.
struct LocalState {
  // Keyed by the profile folder's name, such as "Profile 1", not by its full path.
  std::map<std::string, std::string> names;
  std::string lastUsed;
};

// The state is declared outside the try block, so whatever was read before an exception is still
// returned. A document without info_cache throws at that step, yet keeps the last used profile
// already taken.
LocalState ReadLocalState(const std::string& folder) {
  LocalState state;
  try {
    const auto document = nlohmann::json::parse(files::ReadFile(JoinPath(folder, "Local State")));
    const auto& profile = document.at("profile");
    // The const document does not create missing keys, so contains() must come before each use of
    // []; a value of the wrong type is passed over instead of throwing.
    if (profile.contains("last_used") && profile["last_used"].is_string()) {
      state.lastUsed = profile["last_used"].get<std::string>();
    }
    for (const auto& [folderName, info] : profile.at("info_cache").items()) {
      if (info.is_object() && info.contains("name") && info["name"].is_string()) {
        state.names[folderName] = info["name"].get<std::string>();
      }
    }
  } catch (const std::exception&) {
    // No Local State, or one this program cannot read: the folders are shown by their names.
  }
  return state;
}

// "Default", then "Profile 1", "Profile 2" … "Profile 10" as Chromium numbers them.
bool ShownBefore(const std::string& a, const std::string& b) {
  // Tuples compare left to right: false sorts before true, which puts "Default" first; then
  // shorter names go first, so "Profile 2" (9 characters) precedes "Profile 10" (10), where plain
  // text order would reverse them; equal lengths go by text.
  const auto key = [](const std::string& name) { return std::tuple(name != "Default", name.size(), name); };
  return key(a) < key(b);
}

// A subfolder counts as a profile only if it holds a Bookmarks file, which leaves out the other
// folders kept beside the profiles. Local State merely adds names and the default mark; it never
// adds a profile.
void AddChromiumProfiles(const BrowserPlaces::UserData& userData, std::vector<BrowserProfile>& found) {
  std::vector<files::FolderEntry> entries;
  try {
    entries = files::ListFolder(userData.folder);
  } catch (const Error&) {
    return;
  }
  std::vector<std::string> folders;
  for (const files::FolderEntry& entry : entries) {
    if (entry.kind != files::EntryKind::Folder) continue;
    if (files::PathExists(JoinPath(JoinPath(userData.folder, entry.name), "Bookmarks"), {})) {
      folders.push_back(entry.name);
    }
  }
  if (folders.empty()) return;
  std::sort(folders.begin(), folders.end(), ShownBefore);
  const LocalState state = ReadLocalState(userData.folder);
  // The conditional yields a temporary string, which binding to a const reference keeps alive
  // until the function returns.
  const std::string& lastUsed = state.lastUsed.empty() ? std::string("Default") : state.lastUsed;
  for (const std::string& folder : folders) {
    BrowserProfile profile;
    profile.kind = userData.kind;
    const auto name = state.names.find(folder);
    profile.name = name != state.names.end() && !name->second.empty() ? name->second : folder;
    profile.path = JoinPath(JoinPath(userData.folder, folder), "Bookmarks");
    // Compared by folder name, not shown name. If the last used profile has no Bookmarks file it
    // is not in the list, and none is marked.
    profile.isDefault = folder == lastUsed;
    found.push_back(std::move(profile));
  }
}

// Where the browsers keep their profiles on Linux: a folder holding profiles.ini for Firefox,
// the user data folder (holding "Local State" and the profile folders) for the others. Firefox
// of today makes its profiles in the configuration folder, older ones and those upgraded from
// them keep ~/.mozilla. A snap sees a home of its own under ~/snap/NAME ("common" where the snap
// points its home or configuration there, else "current", its revision's own); a Flatpak sees
// ~/.var/app/ID as its home, with "config" as its configuration folder.
enum class Base { Home, Config };
struct LinuxPlace {
  BrowserKind kind;
  Base base;
  std::string_view path;  // below the base, "/" between the names
};
// The rows' order is the order in which places are searched and their profiles listed. The count
// must match the rows: a larger one would add a zeroed row, which reads as Firefox in the home
// folder itself.
constexpr std::array<LinuxPlace, 28> kLinuxPlaces{{
    {BrowserKind::Firefox, Base::Home, ".mozilla/firefox"},
    {BrowserKind::Firefox, Base::Config, "mozilla/firefox"},
    {BrowserKind::Firefox, Base::Home, "snap/firefox/common/.mozilla/firefox"},
    {BrowserKind::Firefox, Base::Home, "snap/firefox/common/.config/mozilla/firefox"},
    {BrowserKind::Firefox, Base::Home, "snap/firefox/current/.config/mozilla/firefox"},
    {BrowserKind::Firefox, Base::Home, ".var/app/org.mozilla.firefox/.mozilla/firefox"},
    {BrowserKind::Firefox, Base::Home, ".var/app/org.mozilla.firefox/config/mozilla/firefox"},
    {BrowserKind::Chromium, Base::Config, "chromium"},
    {BrowserKind::Chromium, Base::Home, "snap/chromium/common/chromium"},
    {BrowserKind::Chromium, Base::Home, "snap/chromium/current/.config/chromium"},
    {BrowserKind::Chromium, Base::Home, ".var/app/org.chromium.Chromium/config/chromium"},
    {BrowserKind::Chrome, Base::Config, "google-chrome"},
    {BrowserKind::Chrome, Base::Config, "google-chrome-beta"},
    {BrowserKind::Chrome, Base::Config, "google-chrome-unstable"},
    {BrowserKind::Chrome, Base::Home, ".var/app/com.google.Chrome/config/google-chrome"},
    {BrowserKind::Edge, Base::Config, "microsoft-edge"},
    {BrowserKind::Edge, Base::Config, "microsoft-edge-beta"},
    {BrowserKind::Edge, Base::Config, "microsoft-edge-dev"},
    {BrowserKind::Edge, Base::Home, ".var/app/com.microsoft.Edge/config/microsoft-edge"},
    {BrowserKind::Brave, Base::Config, "BraveSoftware/Brave-Browser"},
    {BrowserKind::Brave, Base::Config, "BraveSoftware/Brave-Browser-Beta"},
    {BrowserKind::Brave, Base::Config, "BraveSoftware/Brave-Browser-Nightly"},
    {BrowserKind::Brave, Base::Home, "snap/brave/current/.config/BraveSoftware/Brave-Browser"},
    {BrowserKind::Brave, Base::Home, ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser"},
    {BrowserKind::Vivaldi, Base::Config, "vivaldi"},
    {BrowserKind::Vivaldi, Base::Config, "vivaldi-snapshot"},
    {BrowserKind::Vivaldi, Base::Home, "snap/vivaldi/current/.config/vivaldi"},
    {BrowserKind::Vivaldi, Base::Home, ".var/app/com.vivaldi.Vivaldi/config/vivaldi"},
}};

// Where the Chromium family keeps its user data on Windows, below %LOCALAPPDATA%: each
// browser's stable channel and its beta, development, nightly and canary ("SxS") ones.
struct WindowsPlace {
  BrowserKind kind;
  std::string_view path;  // below %LOCALAPPDATA%, "/" between the names
};
constexpr std::array<WindowsPlace, 13> kWindowsPlaces{{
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
}};

// `folder` with the names of `path` ("/" between them) below it, in the platform's own spelling.
std::string Below(std::string folder, std::string_view path) {
  // Joins one name per turn, so "Google/Chrome Beta/User Data" takes three; an empty path returns
  // the folder unchanged.
  while (!path.empty()) {
    // When no slash is left, find gives npos, and the minimum turns that into the length of the
    // last name.
    const std::size_t slash = std::min(path.find('/'), path.size());
    folder = JoinPath(folder, std::string(path.substr(0, slash)));
    // Drops the name together with its slash. The last name has no slash after it, so the count is
    // capped: removing more than the view holds is undefined.
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return folder;
}

}  // namespace

const char* BrowserKindKey(BrowserKind kind) {
  switch (kind) {
    case BrowserKind::Firefox:
      return "firefox";
    case BrowserKind::Chromium:
      return "chromium";
    case BrowserKind::Chrome:
      return "chrome";
    case BrowserKind::Edge:
      return "edge";
    case BrowserKind::Brave:
      return "brave";
    case BrowserKind::Vivaldi:
      return "vivaldi";
  }
  // Reached only by a value outside the enumeration. With no default label in the switch, a
  // compiler can warn when a new kind is not handled.
  return "unknown";
}

const char* BrowserKindName(BrowserKind kind) {
  switch (kind) {
    case BrowserKind::Firefox:
      return "Firefox";
    case BrowserKind::Chromium:
      return "Chromium";
    case BrowserKind::Chrome:
      return "Google Chrome";
    case BrowserKind::Edge:
      return "Microsoft Edge";
    case BrowserKind::Brave:
      return "Brave";
    case BrowserKind::Vivaldi:
      return "Vivaldi";
  }
  return "a browser";
}

// Every kind but Firefox counts, so a new kind outside the Chromium family has to be excluded
// here.
bool IsChromiumFamily(BrowserKind kind) { return kind != BrowserKind::Firefox; }

// The whole path is searched in lower case and the first match in the table wins.
BrowserKind ChromiumKindOfPath(const std::string& bookmarksFile) {
  const std::string path = text::ToLower(bookmarksFile);
  const std::string separator(1, kPathSeparator);
  // Two spellings are needed: Linux names one folder "google-chrome", Windows nests Chrome in
  // Google. Matching a part also covers channels, as "google-chrome-beta" contains
  // "google-chrome".
  const std::pair<std::string, BrowserKind> kinds[] = {
      {"google-chrome", BrowserKind::Chrome}, {"google" + separator + "chrome", BrowserKind::Chrome},
      {"microsoft-edge", BrowserKind::Edge},  {"microsoft" + separator + "edge", BrowserKind::Edge},
      {"bravesoftware", BrowserKind::Brave},  {"vivaldi", BrowserKind::Vivaldi},
  };
  for (const auto& [part, kind] : kinds) {
    if (path.find(part) != std::string::npos) return kind;
  }
  return BrowserKind::Chromium;
}

// Only builds paths and never looks at the disk, so most may not exist; FindBrowserProfiles passes
// over those.
BrowserPlaces LinuxBrowserPlaces(const std::string& home, const std::string& configFolder) {
  BrowserPlaces places;
  for (const LinuxPlace& place : kLinuxPlaces) {
    std::string folder = Below(place.base == Base::Home ? home : configFolder, place.path);
    if (place.kind == BrowserKind::Firefox) {
      places.firefoxFolders.push_back(std::move(folder));
    } else {
      places.chromiumFolders.push_back({place.kind, std::move(folder)});
    }
  }
  return places;
}

BrowserPlaces WindowsBrowserPlaces(const std::string& localAppData) {
  BrowserPlaces places;
  for (const WindowsPlace& place : kWindowsPlaces)
    places.chromiumFolders.push_back({place.kind, Below(localAppData, place.path)});
  return places;
}

BrowserPlaces ThisMachinesBrowserPlaces() {
#ifdef _WIN32
  const auto local = EnvironmentValue("LOCALAPPDATA");
  return local ? WindowsBrowserPlaces(*local) : BrowserPlaces{};
#else
  const auto home = EnvironmentValue("HOME");
  if (!home) return {};
  // A relative $XDG_CONFIG_HOME is to be ignored, as the settings file's place ignores it.
  const auto config = EnvironmentValue("XDG_CONFIG_HOME");
  // With HOME=/home/u and XDG_CONFIG_HOME unset, the configuration folder is /home/u/.config.
  return LinuxBrowserPlaces(*home, config && config->front() == '/' ? *config : JoinPath(*home, ".config"));
#endif
}

std::vector<BrowserProfile> FindBrowserProfiles(const BrowserPlaces& places) {
  std::vector<BrowserProfile> found;
  // Where this build cannot read Firefox's store, its folders are not searched, so no profile is
  // offered that could not be opened.
  if (FirefoxBookmarksReadable()) {
    for (const std::string& folder : places.firefoxFolders) AddFirefoxProfiles(folder, found);
  }
  for (const BrowserPlaces::UserData& userData : places.chromiumFolders) AddChromiumProfiles(userData, found);
  return found;
}

}  // namespace linkstow::exchange
