// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/jpilot_folder.h"

#include <filesystem>
#include <system_error>

#include "hotsync/flat_backup.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// J-Pilot re-points "backup" at every full backup, and may remove old dated folders; the list
// names the file through the link's target of today, so it still names this very file then.
std::string ThroughLinks(const std::string& path) {
#ifdef _WIN32
  // J-Pilot is a program of Unix systems; a Windows path is left as it is, rather than passed
  // through std::filesystem's reading of it in the ANSI code page.
  return path;
#else
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(std::filesystem::path(path), error);
  return error ? path : resolved.string();
#endif
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string JPilotFolder::JoinInstallList(const std::string& folder) {
  return JoinPath(folder, kJPilotInstallList);
}

std::optional<std::string> JPilotFolder::UserBoxText() const {
  return i18n::Arg(i18n::Tr("Backups", "J-Pilot: %1"), {folder_});
}

std::vector<std::string> JPilotFolder::SearchedFolders() const {
  return {JoinPath(folder_, "backup"), folder_};
}

DatabasePaths JPilotFolder::PathsFor(std::string_view /*user*/) const {
  return FlatDatabasePaths(SearchedFolders());
}

std::string JPilotFolder::MissingDatabaseMessage(std::string_view /*user*/,
                                                 const DatabasePaths& /*paths*/) const {
  return NoFlatDatabaseMessage(SearchedFolders());
}

bool AddToInstallList(const std::string& listPath, const std::string& file) {
  std::string list;
  if (files::PathExists(listPath, "")) list = files::ReadFile(listPath);
  for (const std::string_view line : Lines(list)) {
    if (line == file) return false;
  }
  if (!list.empty() && list.back() != '\n') list += '\n';
  list += file;
  list += '\n';
  files::WriteFileAtomically(listPath, list);
  return true;
}

void JPilotFolder::InstallList::Announce(const std::string& database, Seams& seams) const {
  const std::string file = ThroughLinks(database);
  try {
    AddToInstallList(listPath_, file);
  } catch (const Error& e) {
    throw Error(
        e.Why(),
        {i18n::Tr("Handing off",
                  "The new Bookmarks database \"%1\" is in place, but it could not be put on J-Pilot's "
                  "install list: %2 Install the file with J-Pilot's Install window before the next sync."),
         {file, e.what()}});
  }
  seams.messages.Show(
      i18n::Arg(i18n::Tr("Handing off",
                         "The new Bookmarks database is on J-Pilot's install list:\r\n%1\r\nJ-Pilot "
                         "will install it on your handheld at its next sync."),
                {file}),
      MessageButtons::Ok, MessageIcon::Information);
}

std::string DefaultJPilotFolder(std::string_view jpilotHome, std::string_view home) {
  if (!jpilotHome.empty()) return JoinPath(jpilotHome, ".jpilot");
  if (!home.empty()) return JoinPath(home, ".jpilot");
  return {};
}

}  // namespace linkstow
