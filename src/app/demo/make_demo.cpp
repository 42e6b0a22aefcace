// SPDX-License-Identifier: GPL-3.0-or-later
// linkstow-demo DIR: makes a complete demo profile in DIR, all with the program's own code: a
// settings file standing in for the registry, a Favorites folder with a few folders and links,
// and a HotSync folder with two users, the first of which has a bookmark database.

#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/demo/users_dat.h"
#include "favorites/shortcut_file.h"
#include "handheld/pdb_format.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow::demo {
namespace {

struct Link {
  std::string title;
  std::string url;
};

struct Folder {
  std::string name;
  std::vector<Link> links;
};

constexpr std::array<std::string_view, 2> kUsers = {"Jane Doe", "Sam Carter"};

void MakeFolder(const std::string& path) {
  if (!files::IsFolder(path)) files::CreateFolder(path);
}

void MakeFavorites(const std::string& favorites) {
  MakeFolder(favorites);
  WriteShortcut(favorites, "Search Page", "https://search.example.org/");
  WriteShortcut(favorites, "Linkstow Help", "https://linkstow.example.org/support");
  const std::vector<Folder> folders = {
      {"News",
       {{"Morning Paper", "https://news.example.com/"}, {"Tech Daily", "https://tech.example.net/daily"}}},
      {"Reference",
       {{"Dictionary", "https://dictionary.example.org/"},
        {"Encyclop\u00E6dia", "https://wiki.example.org/"}}},
      {"Travel", {{"Timetables", "https://trains.example.com/timetable"}}},
  };
  for (const auto& folder : folders) {
    const std::string path = JoinPath(favorites, folder.name);
    MakeFolder(path);
    for (const auto& link : folder.links) WriteShortcut(path, link.title, link.url);
  }
}

pdb::BookmarkRecord Record(int folder, int position, const std::string& title, const std::string& extra,
                           const std::string& url) {
  pdb::BookmarkRecord record;
  record.slot = static_cast<std::uint8_t>(folder * pdb::kLinksPerFolder + position);
  record.title = text::ToWindows1252OrThrow(title, "The demo title");
  record.extraText = extra;
  record.url = url;
  return record;
}

std::string MakeDatabase() {
  pdb::PdbHeader header;
  header.name = pdb::TextField<pdb::kNameSize>("Bookmarks-LSWD");
  header.version = 1;
  header.creationDate = 1'134'000'000;
  header.modificationDate = 1'167'000'000;
  header.lastBackupDate = 1'167'000'000;
  header.modificationNumber = 12;
  header.type = pdb::TextField<pdb::kFourCharacterSize>("DATA");
  header.creator = pdb::TextField<pdb::kFourCharacterSize>("LSWD");

  pdb::PageNames names;
  const std::vector<std::string> folderNames = {"Daily",    "News", "Weather", "Travel", "Reference",
                                                "Shopping", "Tech", "Sports",  "Music",  "Misc"};
  for (std::size_t i = 0; i < names.names.size(); ++i) names.names[i] = folderNames[i];

  const std::vector<pdb::BookmarkRecord> records = {
      Record(0, 0, "Search Page", "", "https://search.example.org/"),
      Record(0, 1, "Mail", "", "https://mail.example.com/"),
      Record(1, 0, "Morning Paper", "", "https://news.example.com/"),
      Record(1, 1, "World Report", "", "https://world.example.net/"),
      Record(2, 0, "Forecast", "", "https://weather.example.org/forecast"),
      Record(3, 0, "Timetables", "", "https://trains.example.com/timetable"),
      Record(3, 1, "City Maps", "", "https://maps.example.org/"),
      Record(4, 0, "Dictionary", "", "https://dictionary.example.org/"),
      Record(6, 0, "Tech Daily", "", "https://tech.example.net/daily"),
      Record(9, 0, "Caf\u00E9 Finder", "", "https://cafe.example.com/"),
  };
  return pdb::BuildDatabase(header, names, records);
}

void MakeHotSync(const std::string& hotSync) {
  MakeFolder(hotSync);
  std::vector<std::string> names;
  names.reserve(kUsers.size());
  for (const auto& user : kUsers) names.push_back(text::ToWindows1252OrThrow(user, "The demo user"));
  files::WriteFile(JoinPath(hotSync, "users.dat"), BuildUsersDat(names));
  for (const auto& user : kUsers) {
    MakeFolder(JoinPath(hotSync, user));
    MakeFolder(JoinPath(JoinPath(hotSync, user), "Backup"));
  }
  const std::string backup = JoinPath(JoinPath(hotSync, kUsers.front()), "Backup");
  files::WriteFile(JoinPath(backup, "Bookmarks.PDB"), MakeDatabase());
}

// Written as a person would write it by hand (the README shows the same form), rather than
// through the settings store, which keeps a value without its zero byte in hex form.
std::string Quoted(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The program reads "Shell Folders"; Windows (and Wine) rebuild that key from "User Shell
// Folders" whenever a program asks the shell for a known folder, as the system's file dialog
// does, so the demo's Favorites folder is set in both or it would fall back to the default.
void MakeSettings(const std::string& settingsFile, const std::string& favorites, const std::string& hotSync) {
  const std::string explorer = "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\";
  const std::string settings = "Windows Registry Editor Version 5.00\r\n\r\n" + explorer +
                               "Shell Folders]\r\n\"Favorites\"=" + Quoted(favorites) + "\r\n\r\n" +
                               explorer + "User Shell Folders]\r\n\"Favorites\"=" + Quoted(favorites) +
                               "\r\n\r\n"
                               "[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\r\n"
                               "\"Path\"=" +
                               Quoted(hotSync) +
                               "\r\n\r\n"
                               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"
                               "\"LSW-HotSyncID\"=" +
                               Quoted(kUsers.front()) + "\r\n";
  files::WriteFile(settingsFile, settings);
}

}  // namespace
}  // namespace linkstow::demo

namespace {

constexpr const char* kUsage =
    "usage: linkstow-demo DIR\n"
    "Makes a demo profile in DIR: a settings file standing in for the registry (its path is\n"
    "printed), a Favorites folder and a HotSync folder. Start linkstow with --registry on it.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace linkstow;
  const std::string argument = argc == 2 ? argv[1] : "";
  if (argument == "-h" || argument == "--help") {
    std::cout << kUsage;
    return std::cout.flush() ? 0 : 1;
  }
  // Anything else that looks like an option is one this program does not have, never a folder
  // to make ("./-x" names such a folder).
  if (argc != 2 || argument.empty() || argument.front() == '-') {
    if (argc == 2 && !argument.empty()) std::cerr << "linkstow-demo: there is no option " << argument << "\n";
    std::cerr << kUsage;
    return 2;
  }
  try {
    const std::string& dir = argument;
    if (!files::IsFolder(dir)) files::CreateFolder(dir);
    const std::string favorites = JoinPath(dir, "Favorites");
    const std::string hotSync = JoinPath(dir, "HotSync");
    demo::MakeFavorites(favorites);
    demo::MakeHotSync(hotSync);
    demo::MakeSettings(JoinPath(dir, "registry.reg"), favorites, hotSync);
    std::cout << JoinPath(dir, "registry.reg") << "\n";
  } catch (const Error& e) {
    std::cerr << "linkstow-demo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
