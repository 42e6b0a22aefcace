// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/loader.h"

#include <string>

#include "handheld/handheld_tree.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// The companion file begins with a copy of the header, the record list and one zero byte;
// whatever it held beyond them stays. It takes the database's permission bits. Nothing reads
// it, so a companion that cannot be written (read-only media, a full disk) is skipped and the
// load goes on; it is written whole or not at all, so a full disk leaves no empty one behind.
// "Update Bookmarks" writes in the same folder and says so itself when it cannot.
void WriteCompanion(const DatabasePaths& paths, std::string_view databaseBytesFront) {
  try {
    std::string companion(databaseBytesFront);
    companion += '\0';
    if (files::PathExists(paths.companion, "")) {
      const std::string old = files::ReadFile(paths.companion);
      if (old.size() > companion.size()) companion.append(old, companion.size());
    }
    files::WriteFileAtomically(paths.companion, companion, paths.database);
  } catch (const Error&) {
    // Skipped, as above.
  }
}

std::string RefusalMessage(const std::string& path, const pdb::ParseResult& parsed) {
  if (parsed.refusal == pdb::Refusal::NotBookmarks) {
    return i18n::Arg(i18n::Tr("Handheld database", "The file \"%1\" is not a bookmark database: %2."),
                     {path, parsed.problem});
  }
  return i18n::Arg(i18n::Tr("Handheld database", "The Bookmarks database \"%1\" is damaged: %2."),
                   {path, parsed.problem});
}

pdb::Database ParseOrThrow(const std::string& path, std::string_view bytes) {
  pdb::ParseResult parsed = pdb::ParseDatabase(bytes);
  if (!parsed.database) throw Error(RefusalMessage(path, parsed));
  return *std::move(parsed.database);
}

}  // namespace

pdb::Database ReadDatabaseFile(const std::string& path) { return ParseOrThrow(path, files::ReadFile(path)); }

pdb::Database CheckDatabaseFront(const std::string& path, std::string_view bytes) {
  pdb::ParseResult parsed = pdb::ParseDatabaseFront(bytes);
  if (!parsed.database) throw Error(RefusalMessage(path, parsed));
  return *std::move(parsed.database);
}

std::optional<pdb::HeaderBytes> LoadHandheldTree(Tree& handheld, const DatabasePaths& paths,
                                                 text::CodePage codePage, CompanionOnLoad companion) {
  handheld.Clear();
  if (!files::PathExists(paths.database, "")) return std::nullopt;

  // The whole file is checked first, then let go, and the tree built as the file is read again
  // in pieces: a large database is held once at a time, as the file or as the tree.
  pdb::Database db;
  std::size_t size = 0;
  {
    const std::string bytes = files::ReadFile(paths.database);
    db = CheckDatabaseFront(paths.database, bytes);
    size = bytes.size();
    if (companion == CompanionOnLoad::Written) {
      WriteCompanion(paths, std::string_view(bytes).substr(
                                0, pdb::kHeaderSize + pdb::kRecordEntrySize * db.entries.size()));
    }
  }
  try {
    StartHandheldTree(handheld, db.pageNames, codePage);
    int k = 0;
    pdb::RecordPieces records(db, size, [&](const pdb::BookmarkRecordView& record) {
      AddHandheldLink(handheld, record, db.entries[static_cast<std::size_t>(k)], k, codePage);
      ++k;
    });
    files::ReadInPieces(paths.database, [&records](std::string_view piece) {
      records.Add(piece);
      return true;
    });
    records.Finish();
  } catch (...) {
    handheld.Clear();
    throw;
  }
  return pdb::EncodeHeader(db.header);
}

}  // namespace linkstow
