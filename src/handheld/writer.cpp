#include "handheld/writer.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "handheld/handheld_tree.h"
#include "platform/error.h"
#include "platform/files.h"

namespace linkstow {
namespace {

pdb::PdbHeader ReadHeader(DatabaseFiles& files, const std::string& path) {
  const std::string bytes = files.ReadStart(path, pdb::kHeaderSize);
  if (bytes.size() < pdb::kHeaderSize) {
    throw Error("The Bookmarks database \"" + path + "\" is damaged: it is " + std::to_string(bytes.size()) +
                " bytes long, shorter than its " + std::to_string(pdb::kHeaderSize) + "-byte header.");
  }
  pdb::HeaderBytes header{};
  for (std::size_t i = 0; i < pdb::kHeaderSize; ++i) header[i] = static_cast<std::uint8_t>(bytes[i]);
  return pdb::DecodeHeader(header);
}

void ShowFailure(Seams& seams, const std::string& source, int number, const std::string& description,
                 WriteStep step) {
  seams.messages.Show(source + "\r\n" + std::to_string(number) + "\r\n" + description + "\r\n" +
                          std::to_string(static_cast<int>(step)),
                      MessageButtons::Ok, MessageIcon::None);
}

// After a failure the companion holds at most a new database that never took the old one's
// place; it is of no use to anyone.
void RemoveCompanion(DatabaseFiles& files, const std::string& companion) {
  try {
    if (!companion.empty() && files.Exists(companion)) files.Remove(companion);
  } catch (...) {
    // A companion that stays behind does no harm: the next update replaces it.
  }
}

// The database is in place by now; a time that cannot be set back is said plainly, since a backup
// run would then take the handheld's old copy for the newer one.
void KeepModificationTime(DatabaseFiles& files, const std::string& database, files::FileTime kept) {
  try {
    if (files.ModificationTime(database) != kept) files.SetModificationTime(database, kept);
  } catch (const Error& e) {
    throw Error("The new Bookmarks database \"" + database +
                    "\" is in place, but its modification time could not be set back, so a backup run "
                    "before the install would bring the handheld's old copy back over it: " +
                    e.what(),
                e.Source(), e.Number());
  }
}

}  // namespace

void ShowWriteFailure(Seams& seams, const Error& error, WriteStep step) {
  ShowFailure(seams, error.Source(), error.Number(), error.what(), step);
}

namespace {

// The old database's header and time, before anything changes.
struct OldDatabase {
  pdb::PdbHeader header;
  std::optional<files::FileTime> keptTime;
};

// What a write has left that a failure must clear: the companion, and the version kept of a
// database that is still in place.
class Leftovers {
 public:
  Leftovers(DatabaseFiles& files, const DatabasePaths& paths) : files_(files), paths_(paths) {}
  void VersionKept(std::string file) { version_ = std::move(file); }
  void DatabaseReplaced() { version_.clear(); }
  void Clear(WriteStep step) {
    if (step == WriteStep::kWriteCompanion || step == WriteStep::kReplace)
      RemoveCompanion(files_, paths_.companion);
    if (!version_.empty()) {
      try {
        files::RemoveFile(version_);
      } catch (const Error&) {
        // A copy of the database still in place; the next write's pruning takes it.
      }
    }
  }

 private:
  DatabaseFiles& files_;
  const DatabasePaths& paths_;
  std::string version_;
};

// A new database as the write puts it out: its front (header, record list and at least the
// header's bytes), then whatever `rest` hands on piece by piece.
struct NewDatabase {
  std::string front;
  files::PieceWriter rest;
  // Once the new database is in place: what the tree must learn of it.
  std::function<void()> inPlace;
};

// Every write of a database, from whatever bytes: the checks, then `build`, then the version
// kept, the companion written, the replacement, the pruning and the hand-off.
template <typename Build>
WriteOutcome Write(const DatabasePaths& paths, Seams& seams, DatabaseFiles& files, const HandOff& handOff,
                   const DatabaseHistory& history, Build build) {
  WriteStep step = WriteStep::kChoosePaths;
  WriteOutcome outcome;
  Leftovers leftovers(files, paths);
  try {
    if (!files.Exists(paths.database)) {
      seams.messages.Show("The Bookmarks database does not exist for this user: " + paths.database,
                          MessageButtons::Ok, MessageIcon::Exclamation);
      return outcome;
    }

    step = WriteStep::kReadHeader;
    OldDatabase old{ReadHeader(files, paths.database), std::nullopt};
    if (handOff.KeepsModificationTime()) old.keptTime = files.ModificationTime(paths.database);
    const NewDatabase database = build(old, step);

    step = WriteStep::kKeepVersion;
    if (history.On())
      leftovers.VersionKept(KeepDatabaseVersion(history, paths.database, HistoryClock::now()));

    step = WriteStep::kWriteCompanion;
    files.WriteDurablyInPieces(
        paths.companion,
        [&](const files::PieceSink& put) {
          put(database.front);
          if (database.rest) database.rest(put);
        },
        paths.database);
    // The new file carries the old time before it takes the old one's place, so no moment shows
    // the new database with a new time.
    if (old.keptTime) files.SetModificationTime(paths.companion, *old.keptTime);

    step = WriteStep::kReplace;
    files.Replace(paths.companion, paths.database);
    leftovers.DatabaseReplaced();
    if (database.inPlace) database.inPlace();
    pdb::HeaderBytes& written = outcome.headerInPlace.emplace();
    for (std::size_t i = 0; i < pdb::kHeaderSize; ++i)
      written[i] = static_cast<std::uint8_t>(database.front[i]);
    PruneDatabaseVersions(history, paths.database);
    // A replacement across file systems copies the bytes anew.
    if (old.keptTime) KeepModificationTime(files, paths.database, *old.keptTime);

    step = WriteStep::kAnnounce;
    handOff.Announce(paths.database, seams);

    step = WriteStep::kHandOff;
    try {
      handOff.Act(paths.database, seams);
    } catch (...) {
      // The new database is in place; what the shell makes of it does not change that.
    }
    outcome.completed = true;
    return outcome;
  } catch (const TreeNotWritable& refusal) {
    seams.messages.Show(std::string(refusal.what()) + " Nothing was written.", MessageButtons::Ok,
                        MessageIcon::Exclamation);
    return outcome;
  } catch (const HistoryNotWritable& refusal) {
    seams.messages.Show(refusal.what(), MessageButtons::Ok, MessageIcon::Exclamation);
    return outcome;
  } catch (const Error& e) {
    leftovers.Clear(step);
    ShowWriteFailure(seams, e, step);
    return outcome;
  } catch (const std::exception& e) {
    leftovers.Clear(step);
    ShowFailure(seams, kProgramTitle, 0, e.what(), step);
    return outcome;
  }
}

}  // namespace

WriteOutcome WriteHandheldDatabase(Tree& handheld, const DatabasePaths& paths, Seams& seams,
                                   DatabaseFiles& files, const HandOff& handOff,
                                   const DatabaseHistory& history) {
  return Write(paths, seams, files, handOff, history, [&](OldDatabase& old, WriteStep& step) {
    ++old.header.modificationNumber;
    auto measured = std::make_shared<MeasuredTree>(MeasureHandheldTree(handheld, old.header.uniqueIdSeed));
    old.header.uniqueIdSeed = measured->uniqueIdSeed;
    // The bytes after the folder names are the device's, as the records' marks are: kept.
    measured->names.tail =
        pdb::PageNamesTail(files.ReadStart(paths.database, pdb::FrontSize(old.header.recordCount)));
    if (measured->lastFolderWithLinks != nullptr) measured->lastFolderWithLinks->SetSelected(true);

    step = WriteStep::kRemoveCompanion;
    if (files.Exists(paths.companion)) files.Remove(paths.companion);

    // The records are made as they are written, each let go once it is out: the tree's texts
    // are never held again whole beside it.
    step = WriteStep::kBuild;
    return NewDatabase{pdb::DatabaseFront(old.header, measured->names, measured->sizes, measured->marks),
                       [measured](const files::PieceSink& put) { WriteHandheldRecords(*measured, put); },
                       [&handheld, measured] { AdoptWrittenRecords(handheld, *measured); }};
  });
}

WriteOutcome RestoreDatabaseVersion(const std::string& versionFile, const DatabasePaths& paths, Seams& seams,
                                    const DatabaseHistory& history, DatabaseFiles& files,
                                    const HandOff& handOff) {
  return Write(paths, seams, files, handOff, history, [&](OldDatabase& /*old*/, WriteStep& step) {
    step = WriteStep::kRemoveCompanion;
    if (files.Exists(paths.companion)) files.Remove(paths.companion);

    step = WriteStep::kBuild;
    std::string kept = files::ReadFile(versionFile);
    const pdb::ParseResult parsed = pdb::ParseDatabaseFront(kept);
    if (!parsed.database) {
      throw TreeNotWritable("The kept version \"" + versionFile + "\" is damaged: " + parsed.problem + ".");
    }
    return NewDatabase{std::move(kept), nullptr, nullptr};
  });
}

}  // namespace linkstow
