#include "handheld/loader.h"

#include <string>

#include "handheld/handheld_tree.h"
#include "platform/error.h"
#include "platform/files.h"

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

std::string DamagedMessage(const std::string& path, const std::string& problem) {
  return "The Bookmarks database \"" + path + "\" is damaged: " + problem + ".";
}

pdb::Database ParseOrThrow(const std::string& path, std::string_view bytes) {
  pdb::ParseResult parsed = pdb::ParseDatabase(bytes);
  if (!parsed.database) throw Error(DamagedMessage(path, parsed.problem));
  return *std::move(parsed.database);
}

}  // namespace

pdb::Database ReadDatabaseFile(const std::string& path) { return ParseOrThrow(path, files::ReadFile(path)); }

pdb::Database CheckDatabaseFront(const std::string& path, std::string_view bytes) {
  pdb::ParseResult parsed = pdb::ParseDatabaseFront(bytes);
  if (!parsed.database) throw Error(DamagedMessage(path, parsed.problem));
  return *std::move(parsed.database);
}

std::optional<pdb::HeaderBytes> LoadHandheldTree(Tree& handheld, const DatabasePaths& paths,
                                                 EventPump& events) {
  handheld.Clear();
  if (!files::PathExists(paths.database, "")) return std::nullopt;

  const std::string bytes = files::ReadFile(paths.database);
  const pdb::Database db = ParseOrThrow(paths.database, bytes);
  try {
    WriteCompanion(paths, std::string_view(bytes).substr(
                              0, pdb::kHeaderSize + pdb::kRecordEntrySize * db.entries.size()));
    BuildHandheldTree(handheld, db, events);
  } catch (...) {
    handheld.Clear();
    throw;
  }
  return pdb::EncodeHeader(db.header);
}

}  // namespace linkstow
