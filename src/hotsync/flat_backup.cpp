// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/flat_backup.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings_location.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// Finds the bookmark database in folders where files lie flat, and names a companion for it in the
// cache folder. FlatDatabasePaths asks FindFlatDatabase about each folder in turn until one has a
// match; names are compared after UnescapePilotName has undone their escapes, and HexDigit's -1
// marks an '=' that starts no escape. CompanionInCache only builds a path, so MakeCompanionFolder
// has to run before a write there if the folders may be missing.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UnescapePilotName(std::string_view fileName) {
  std::string name;
  for (std::size_t i = 0; i < fileName.size(); ++i) {
    // Both digits must lie inside the name, so a name ending in "=2" keeps those characters as
    // they are.
    if (fileName[i] == '=' && i + 2 < fileName.size() && HexDigit(fileName[i + 1]) >= 0 &&
        HexDigit(fileName[i + 2]) >= 0) {
      // For "=2F" this is 2 * 16 + 15 = 47, the code of '/'.
      const char byte = static_cast<char>(HexDigit(fileName[i + 1]) * 16 + HexDigit(fileName[i + 2]));
      // Other bytes stay escaped: "=41" would give 'A' but is kept as three characters.
      if (byte == '/' || byte == '=' || byte == '\n' || byte == '\r') {
        name += byte;
        i += 2;
        continue;
      }
    }
    name += fileName[i];
  }
  return name;
}

std::optional<std::string> FindFlatDatabase(std::string_view folder) {
  std::vector<files::FolderEntry> entries;
  try {
    entries = files::ListFolder(folder);
  } catch (const Error&) {
    return std::nullopt;
  }
  // The wanted names form the outer loop, so preference beats listing order: "bookmarks.PDB" wins
  // over "Blazer Bookmarks.pdb" wherever each is listed.
  for (const std::string_view wanted : kFlatDatabaseNames) {
    std::optional<std::string> best;
    for (const files::FolderEntry& entry : entries) {
      if (entry.kind != files::EntryKind::File) continue;
      if (!text::EqualsIgnoreCase(UnescapePilotName(entry.name), wanted)) continue;
      // Keeps the name as the disk spells it, not the unescaped one, because the returned path
      // must open the file.
      if (!best || entry.name < *best) best = entry.name;
    }
    if (best) return JoinPath(folder, *best);
  }
  return std::nullopt;
}

std::string CompanionInCache(std::string_view database) {
  std::string stem = StripExtension(FileNameFromPath(database));
  if (stem.empty()) stem = "Bookmarks";
  return JoinPath(UserCacheFolder(), stem + "2-" + PathMark(database) + ".pdb");
}

void MakeCompanionFolder(std::string_view companion) {
  const auto Parent = [](std::string_view path) {
    const auto separator = path.rfind(kPathSeparator);
    return separator == std::string_view::npos || separator == 0 ? std::string()
                                                                 : std::string(path.substr(0, separator));
  };
  const std::string folder = Parent(companion);
  const std::string above = Parent(folder);
  // The outer folder comes first, so the inner one has a place to be made in. The try sits inside
  // the loop, so a failure on the outer folder still leaves the inner one to be attempted.
  for (const std::string* each : {&above, &folder}) {
    try {
      if (!each->empty() && !files::IsFolder(*each)) files::CreateFolder(*each);
    } catch (const Error&) {
      // Said by whoever then writes there.
    }
  }
}

std::string NoFlatDatabaseMessage(const std::vector<std::string>& folders) {
  const std::string first(kFlatDatabaseNames[0]);
  const std::string second(kFlatDatabaseNames[1]);
  const std::string third(kFlatDatabaseNames[2]);
  if (folders.size() <= 1) {
    return i18n::Arg(
        i18n::Tr("Backups",
                 "No bookmark database was found in \"%1\": it holds no file named \"%2\", \"%3\" or "
                 "\"%4\" (in any letter case)."),
        {folders.empty() ? std::string() : folders[0], first, second, third});
  }
  if (folders.size() == 2) {
    return i18n::Arg(
        i18n::Tr("Backups",
                 "No bookmark database was found in \"%1\" or \"%2\": neither holds a file named "
                 "\"%3\", \"%4\" or \"%5\" (in any letter case)."),
        {folders[0], folders[1], first, second, third});
  }
  // The folders but the last, each quoted, in a list the language's own separator joins.
  std::string others;
  // For folders A, B and C this joins A and B; C goes in on its own as the message's %2.
  for (std::size_t i = 0; i + 1 < folders.size(); ++i) {
    if (i > 0) others += i18n::Tr("Backups", ", ", "between the folders of a list");
    others += i18n::Arg(i18n::Tr("Backups", "\"%1\"", "a folder in a list"), {folders[i]});
  }
  return i18n::Arg(i18n::Tr("Backups",
                            "No bookmark database was found in %1 or \"%2\": none of them holds a file named "
                            "\"%3\", \"%4\" or \"%5\" (in any letter case)."),
                   {others, folders.back(), first, second, third});
}

DatabasePaths FlatDatabasePaths(const std::vector<std::string>& folders) {
  std::string database;
  for (const std::string& folder : folders) {
    if (auto found = FindFlatDatabase(folder)) {
      database = *found;
      break;
    }
  }
  // The list must hold at least one folder here, since front() on an empty vector is undefined.
  if (database.empty()) database = JoinPath(folders.front(), kFlatDatabaseNames[0]);
  return {database, CompanionInCache(database)};
}

}  // namespace linkstow
