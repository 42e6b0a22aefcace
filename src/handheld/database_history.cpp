// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/database_history.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <system_error>
#include <tuple>

#include "handheld/pdb_format.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings_location.h"
#include "platform/stream_path.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

constexpr std::string_view kVersionExtension = ".pdb";
// Names no longer than this keep a version's file name well inside every file system's limit.
constexpr std::size_t kStemCharacters = 40;

// The path the history knows a database by: the same file under every name that leads to it.
std::string HistoryKeyOf(const std::string& database) {
#ifdef _WIN32
  // Names ignore letter case there; std::filesystem would read the UTF-8 path in the ANSI code
  // page.
  return text::ToLower(database);
#else
  std::error_code error;
  const std::filesystem::path whole =
      std::filesystem::weakly_canonical(std::filesystem::path(database), error);
  // A path that cannot be resolved is used as it was given, so a failure here does not stop the
  // history.
  return error ? database : whole.string();
#endif
}

// The database's file name without its extension, in characters every file system takes.
std::string ReadableStem(const std::string& database) {
  std::string stem = StripExtension(FileNameFromPath(database));
  if (stem.empty()) stem = FileNameFromPath(database);
  std::string readable;
  for (const char c : stem) {
    if (readable.size() == kStemCharacters) break;
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '-' || c == '_';
    // Works byte by byte, so a letter of two UTF-8 bytes becomes two underscores: "Büro" gives
    // "B__ro". The result is plain ASCII, and the cut at 40 cannot split a character.
    readable += plain ? c : '_';
  }
  return readable.empty() ? std::string("Bookmarks") : readable;
}

// Every version of one database is named "<stem>-<mark>.<id>.pdb".
std::string VersionPrefix(const std::string& database) {
  // The readable stem is only for people looking into the folder; the mark, made from the whole
  // path, is there to tell apart databases whose file names are alike.
  return ReadableStem(database) + "-" + PathMark(HistoryKeyOf(database)) + ".";
}

// Reads exactly `count` decimal digits from `at`. On anything else, the end of the text included,
// it clears `ok` and returns 0; it never sets `ok` to true, so one flag can gather the outcome of
// several calls. The callers ask for at most five digits, which an int holds.
int Digits(std::string_view text, std::size_t at, std::size_t count, bool& ok) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') {
      ok = false;
      return 0;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// An id read back: its time and the number after it (1 when it has none).
struct ParsedId {
  HistoryClock::time_point time;
  int sequence = 1;
};

// "YYYYMMDDThhmmss.mmmZ", then "-n" or nothing.
std::optional<ParsedId> ParseId(std::string_view id) {
  // The places of the fixed characters follow from this layout: in "20240305T091502.007Z" the "T"
  // is at 8, the point at 15 and the "Z" at 19.
  constexpr std::size_t kTimeLength = 20;
  if (id.size() < kTimeLength || id[8] != 'T' || id[15] != '.' || id[19] != 'Z') return std::nullopt;
  bool ok = true;
  const int year = Digits(id, 0, 4, ok);
  const int month = Digits(id, 4, 2, ok);
  const int day = Digits(id, 6, 2, ok);
  const int hour = Digits(id, 9, 2, ok);
  const int minute = Digits(id, 11, 2, ok);
  const int second = Digits(id, 13, 2, ok);
  const int milli = Digits(id, 16, 3, ok);
  ParsedId parsed;
  if (id.size() > kTimeLength) {
    // At most five digits may follow the hyphen, which keeps the number within an int.
    if (id[kTimeLength] != '-' || id.size() > kTimeLength + 6) return std::nullopt;
    parsed.sequence = Digits(id, kTimeLength + 1, id.size() - kTimeLength - 1, ok);
    // The first version of a millisecond carries no number, so numbering starts at "-2". This also
    // refuses a lone "-" and a suffix that is not all digits, since Digits gives 0 for both.
    if (parsed.sequence < 2) return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // The calendar test refuses days that do not exist, such as 30 February, before they are turned
  // into a time point.
  if (!ok || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  parsed.time = std::chrono::time_point_cast<HistoryClock::duration>(
      std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
      std::chrono::seconds(second) + std::chrono::milliseconds(milli));
  return parsed;
}

// Writes the time in UTC, rounded down to the millisecond, in the form ParseId reads. Two times
// within one millisecond give the same id, which is why KeepDatabaseVersion may add a number.
std::string IdOfTime(HistoryClock::time_point time) {
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time);
  const auto day = std::chrono::floor<std::chrono::days>(milliseconds);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(milliseconds - day);
  char id[32];
  std::snprintf(id, sizeof id, "%04d%02u%02uT%02d%02d%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  return id;
}

struct VersionName {
  std::string id;
  std::string file;
  ParsedId parsed;
};

// The versions of `database` in the history folder, newest first, by their names alone.
std::vector<VersionName> VersionNames(const DatabaseHistory& history, const std::string& database) {
  if (history.folder.empty() || !files::IsFolder(history.folder)) return {};
  const std::string prefix = VersionPrefix(database);
  std::vector<VersionName> found;
  for (const files::FolderEntry& entry : files::ListFolder(history.folder)) {
    if (entry.kind != files::EntryKind::File || !entry.name.starts_with(prefix) ||
        !entry.name.ends_with(kVersionExtension))
      continue;
    std::string id =
        entry.name.substr(prefix.size(), entry.name.size() - prefix.size() - kVersionExtension.size());
    // Files whose middle part is no id are passed over, so a foreign file that happens to share
    // the prefix is neither listed nor pruned.
    if (const std::optional<ParsedId> parsed = ParseId(id)) {
      found.push_back({std::move(id), JoinPath(history.folder, entry.name), *parsed});
    }
  }
  std::sort(found.begin(), found.end(), [](const VersionName& a, const VersionName& b) {
    // Compares the parsed numbers, not the names: as text "-10" would sort before "-9", and
    // pruning would then remove the wrong version.
    return std::tie(a.parsed.time, a.parsed.sequence) > std::tie(b.parsed.time, b.parsed.sequence);
  });
  return found;
}

// Whether the two files hold the same version: the same bytes, but for the modification number,
// which every write raises even when nothing else changes. Looked at as cheaply as it can be: the
// sizes first, then the bytes a piece at a time, so a large database is never held whole. A file
// that cannot be read holds no same version.
bool SameVersion(const std::string& keptFile, const std::string& database) {
  std::ifstream kept(files::StreamPath(keptFile), std::ios::binary | std::ios::ate);
  std::ifstream current(files::StreamPath(files::ResolveExisting(database)),
                        std::ios::binary | std::ios::ate);
  if (!kept || !current || kept.tellg() != current.tellg() || kept.tellg() < 0) return false;
  kept.seekg(0);
  current.seekg(0);
  constexpr std::size_t kPiece = files::kReadPieceSize;
  std::vector<char> a(kPiece);
  std::vector<char> b(kPiece);
  std::size_t offset = 0;
  constexpr std::size_t kNumberStart = pdb::header_offset::kModificationNumber;
  constexpr std::size_t kNumberEnd = kNumberStart + 4;
  while (kept && current) {
    kept.read(a.data(), static_cast<std::streamsize>(kPiece));
    current.read(b.data(), static_cast<std::streamsize>(kPiece));
    const auto got = static_cast<std::size_t>(kept.gcount());
    if (got != static_cast<std::size_t>(current.gcount())) return false;
    for (std::size_t i = kNumberStart; i < kNumberEnd; ++i) {
      if (i >= offset && i < offset + got) a[i - offset] = b[i - offset];
    }
    if (!std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(got), b.begin())) return false;
    offset += got;
    if (got < kPiece) break;
  }
  return kept.eof() == current.eof() && !kept.bad() && !current.bad();
}

// What a version holds that a comparison looks at: its links and its folders' names.
struct VersionContents {
  std::vector<HistoryLink> links;
  std::vector<std::string> folderNames;
};

std::optional<VersionContents> ContentsOf(const std::string& bytes, text::CodePage codePage,
                                          std::string* problem) {
  pdb::ParseResult parsed = pdb::ParseDatabase(bytes);
  if (!parsed.database) {
    if (problem != nullptr) *problem = parsed.problem;
    return std::nullopt;
  }
  VersionContents contents;
  for (const pdb::BookmarkRecord& record : parsed.database->records) {
    contents.links.push_back({pdb::FolderOfSlot(record.slot), text::Decode(codePage, record.title),
                              text::Decode(codePage, record.url)});
  }
  for (const std::string& name : parsed.database->pageNames.names) {
    contents.folderNames.push_back(text::Decode(codePage, name));
  }
  return contents;
}

// Links left over from one side once every link matched on the other is taken away.
std::vector<const HistoryLink*> Unmatched(const std::vector<HistoryLink>& side,
                                          std::map<std::tuple<int, std::string, std::string>, int>& others) {
  std::vector<const HistoryLink*> left;
  for (const HistoryLink& link : side) {
    auto found = others.find({link.folder, link.url, link.title});
    if (found != others.end() && found->second > 0) {
      // Each match uses up one count in `others`, so duplicates pair off one for one: a link held
      // twice here and once there leaves one over. The map is spent afterwards and cannot serve a
      // second comparison.
      --found->second;
    } else {
      left.push_back(&link);
    }
  }
  return left;
}

std::map<std::tuple<int, std::string, std::string>, int> Counted(const std::vector<HistoryLink>& links) {
  std::map<std::tuple<int, std::string, std::string>, int> counted;
  for (const HistoryLink& link : links) ++counted[{link.folder, link.url, link.title}];
  return counted;
}

VersionChanges Compare(const VersionContents& currentContents, const VersionContents& keptContents) {
  const std::vector<HistoryLink>& current = currentContents.links;
  const std::vector<HistoryLink>& kept = keptContents.links;
  auto currentCounted = Counted(current);
  auto keptCounted = Counted(kept);
  const std::vector<const HistoryLink*> keptLeft = Unmatched(kept, currentCounted);
  std::vector<const HistoryLink*> currentLeft = Unmatched(current, keptCounted);
  VersionChanges changes;
  changes.folderNames = currentContents.folderNames;
  for (std::size_t i = 0; i < currentContents.folderNames.size() && i < keptContents.folderNames.size();
       ++i) {
    if (currentContents.folderNames[i] != keptContents.folderNames[i]) {
      changes.renamedFolders.push_back(
          {static_cast<int>(i) + 1, currentContents.folderNames[i], keptContents.folderNames[i]});
    }
  }
  for (const HistoryLink* link : keptLeft) {
    const auto same = std::find_if(currentLeft.begin(), currentLeft.end(), [link](const HistoryLink* other) {
      return other != nullptr && other->folder == link->folder && other->url == link->url;
    });
    if (same == currentLeft.end()) {
      changes.added.push_back(*link);
      continue;
    }
    changes.renamed.push_back({link->folder, link->url, (*same)->title, link->title});
    *same = nullptr;
  }
  for (const HistoryLink* link : currentLeft) {
    if (link != nullptr) changes.removed.push_back(*link);
  }
  return changes;
}

}  // namespace

std::string DefaultHistoryFolder() { return JoinPath(UserDataFolder(), "history"); }

Message HistoryRefusal(const std::string& folder, const std::string& reason) {
  return {i18n::Tr("Handheld database",
                   "The Bookmarks database was not written: its present version could not be kept in the "
                   "history folder \"%1\" (%2). Make that folder writable, or set \"LSW-HistoryVersions\" "
                   "to 0 to write without keeping versions."),
          {folder, reason}};
}

std::string KeepDatabaseVersion(const DatabaseHistory& history, const std::string& database,
                                HistoryClock::time_point now) {
  if (history.folder.empty()) {
    throw Error(
        FailureKind::HistoryNotWritable,
        Message{i18n::Tr("Handheld database",
                         "The Bookmarks database was not written: there is no history folder to keep its "
                         "present version in, since no home folder is known. Set \"LSW-HistoryVersions\" "
                         "to 0 to write without keeping versions."),
                {}});
  }
  // Updates that change nothing keep nothing: the version the history holds newest already is
  // the present one, and copies of it would push the real older versions out.
  try {
    const std::vector<VersionName> kept = VersionNames(history, database);
    if (!kept.empty() && SameVersion(kept.front().file, database)) return {};
  } catch (const Error&) {
    // A folder that cannot be listed is written to or refused below, saying why.
  }
  // The present version is copied a piece at a time: a large database is not held whole
  // beside the tree that is about to be written.
  const files::PieceWriter copyOfDatabase = [&database](const files::PieceSink& put) {
    try {
      files::ReadInPieces(database, [&put](std::string_view piece) {
        put(piece);
        return true;
      });
    } catch (const Error& e) {
      throw Error(
          FailureKind::HistoryNotWritable, e.Why(),
          {i18n::Tr("Handheld database",
                    "The Bookmarks database was not written: its present version could not be read to "
                    "be kept: %1"),
           {e.what()}});
    }
  };
  try {
    files::CreatePrivateFolder(history.folder);
    const std::string stem = JoinPath(history.folder, VersionPrefix(database) + IdOfTime(now));
    for (int sequence = 1;; ++sequence) {
      std::string file = stem + (sequence == 1 ? std::string() : "-" + std::to_string(sequence)) +
                         std::string(kVersionExtension);
      if (files::ExistsExactly(file)) continue;
      try {
        files::WriteNewPrivateFileInPieces(file, copyOfDatabase, database);
        return file;
      } catch (const Error& e) {
        // Another writer may have taken the name meanwhile.
        if (e.Is(FailureKind::HistoryNotWritable) || !files::ExistsExactly(file) || sequence > 1000) throw;
      }
    }
  } catch (const Error& e) {
    if (e.Is(FailureKind::HistoryNotWritable)) throw;
    throw Error(FailureKind::HistoryNotWritable, e.Why(), HistoryRefusal(history.folder, e.what()));
  }
}

// Removes all but the newest `versions` copies: with 3 wanted and 5 found, those at places 3 and 4
// go. When history is off it returns at once, so copies kept earlier stay. An Error while listing
// or removing is swallowed and the caller hears nothing of it.
void PruneDatabaseVersions(const DatabaseHistory& history, const std::string& database) {
  if (!history.On()) return;
  std::vector<VersionName> names;
  try {
    names = VersionNames(history, database);
  } catch (const Error&) {
    return;  // a folder that cannot be listed keeps what it holds
  }
  for (std::size_t i = static_cast<std::size_t>(history.versions); i < names.size(); ++i) {
    try {
      files::RemoveFile(names[i].file);
    } catch (const Error&) {
      // It stays, and goes with the next write.
    }
  }
}

std::vector<DatabaseVersion> ListDatabaseVersions(const DatabaseHistory& history, const std::string& database,
                                                  text::CodePage codePage) {
  std::vector<VersionName> names = VersionNames(history, database);
  // Between keeping a version and pruning the oldest, a write that is killed leaves one more
  // than the number set; the next write prunes it, and no list ever shows it.
  if (history.On() && names.size() > static_cast<std::size_t>(history.versions))
    names.resize(static_cast<std::size_t>(history.versions));
  std::optional<VersionContents> current;
  try {
    current = ContentsOf(files::ReadFile(database), codePage, nullptr);
  } catch (const Error&) {
    // A missing or unreadable database has nothing to compare with.
  }
  std::vector<DatabaseVersion> versions;
  for (VersionName& name : names) {
    DatabaseVersion version;
    version.id = std::move(name.id);
    version.file = std::move(name.file);
    version.time = name.parsed.time;
    try {
      if (auto contents = ContentsOf(files::ReadFile(version.file), codePage, &version.problem)) {
        version.links = static_cast<int>(contents->links.size());
        if (current) version.changes = Compare(*current, *contents);
      }
    } catch (const Error& e) {
      version.problem = e.what();
    }
    versions.push_back(std::move(version));
  }
  return versions;
}

std::optional<std::string> DatabaseVersionFile(const DatabaseHistory& history, const std::string& database,
                                               const std::string& id) {
  // An id that parses holds only digits and the fixed marks, with no path separator, so the name
  // built from it cannot lead out of the history folder.
  if (!ParseId(id)) return std::nullopt;
  std::string file = JoinPath(history.folder, VersionPrefix(database) + id + std::string(kVersionExtension));
  if (history.folder.empty() || !files::ExistsExactly(file)) return std::nullopt;
  return file;
}

std::string HistoryTimeText(HistoryClock::time_point time) {
  std::string id = IdOfTime(time);  // "YYYYMMDDThhmmss.mmmZ"
  // Cuts the id at its fixed places: "20240305T091502.007Z" becomes "2024-03-05T09:15:02.007Z",
  // the last part running from the seconds to the end.
  return id.substr(0, 4) + "-" + id.substr(4, 2) + "-" + id.substr(6, 2) + "T" + id.substr(9, 2) + ":" +
         id.substr(11, 2) + ":" + id.substr(13);
}

int HistoryVersionsFromText(const std::string& text) {
  // Ten digits hold every REG_DWORD.
  constexpr std::size_t kMostDigits = 10;
  const bool digits = !text.empty() && text.size() <= kMostDigits &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) {
    throw Error(FailureKind::Program,
                Message{i18n::Tr("Handheld database",
                                 "The setting \"LSW-HistoryVersions\" holds \"%1\", which is no number of "
                                 "versions to keep (a whole number from 0 on)."),
                        {text}});
  }
  const unsigned long long value = std::stoull(text);
  return value > static_cast<unsigned long long>(std::numeric_limits<int>::max())
             ? std::numeric_limits<int>::max()
             : static_cast<int>(value);
}

}  // namespace linkstow
