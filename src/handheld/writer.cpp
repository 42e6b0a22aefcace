// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "platform/translation.h"

namespace linkstow {
namespace {

pdb::PdbHeader ReadHeader(DatabaseFiles& files, const std::string& path) {
  const std::string bytes = files.ReadStart(path, pdb::kHeaderSize);
  if (bytes.size() < pdb::kHeaderSize) {
    throw Error(
        Failure{.kind = FailureKind::Program,
                .file = path,
                .reason = {},
                .message = {i18n::Tr("Handheld database",
                                     "The Bookmarks database \"%1\" is damaged: it is %n bytes long, shorter "
                                     "than its %2-byte header.",
                                     "The Bookmarks database \"%1\" is damaged: it is %n byte long, shorter "
                                     "than its %2-byte header.",
                                     bytes.size()),
                            {path, std::to_string(pdb::kHeaderSize)}}});
  }
  pdb::HeaderBytes header{};
  for (std::size_t i = 0; i < pdb::kHeaderSize; ++i) header[i] = static_cast<std::uint8_t>(bytes[i]);
  return pdb::DecodeHeader(header);
}

// The companion a load left beside the database (or in the cache folder) goes with the update.
// Nothing reads it, and no database is built in it, so one that cannot be removed stays, and the
// update goes on.
void RemoveCompanion(DatabaseFiles& files, const std::string& companion) {
  try {
    if (!companion.empty() && files.Exists(companion)) files.Remove(companion);
  } catch (...) {
    // A companion that stays behind does no harm: the next load rewrites it.
  }
}

// The database is in place by now; a time that cannot be set back is said plainly, since a backup
// run would then take the handheld's old copy for the newer one.
void KeepModificationTime(DatabaseFiles& files, const std::string& database, files::FileTime kept) {
  try {
    if (files.ModificationTime(database) != kept) files.SetModificationTime(database, kept);
  } catch (const Error& e) {
    throw Error(
        e.Why(),
        {i18n::Tr("Handheld database",
                  "The new Bookmarks database \"%1\" is in place, but its modification time could not "
                  "be set back, so a backup run before the install would bring the handheld's old copy "
                  "back over it: %2"),
         {database, e.what()}});
  }
}

// What the user is told of a write refused before anything changed: why, and what to do.
std::string Refusal(const Error& refusal) {
  if (refusal.Is(FailureKind::TreeNotWritable))
    return i18n::Arg(i18n::Tr("Handheld database", "%1 Nothing was written."), {refusal.what()});
  if (refusal.Is(FailureKind::FileBusy)) {
    return i18n::Arg(i18n::Tr("Handheld database", "%1 Nothing was written; try again once it has finished."),
                     {refusal.what()});
  }
  return refusal.what();  // a history's refusal says it all
}

}  // namespace

StepFailure WriteFailure(const Failure& failure, WriteStep step) { return {failure, static_cast<int>(step)}; }

namespace {

// The old database's header and time, before anything changes.
struct OldDatabase {
  pdb::PdbHeader header;
  std::optional<files::FileTime> keptTime;
};

// What a write has left that a failure must clear: the version kept of a database that is still
// in place. (A staging file removes itself.)
class Leftovers {
 public:
  void VersionKept(std::string file) { version_ = std::move(file); }
  void DatabaseReplaced() { version_.clear(); }
  void Clear() {
    if (!version_.empty()) {
      try {
        files::RemoveFile(version_);
      } catch (const Error&) {
        // A copy of the database still in place; the next write's pruning takes it.
      }
    }
  }

 private:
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

// Every write of a database, from whatever bytes: the lock and the checks, then `build`, then
// the version kept, the new database staged, the replacement and the pruning; the lock is let go
// before the hand-off, which may wait for the user.
template <typename Build>
WriteOutcome Write(const DatabasePaths& paths, Seams& seams, DatabaseFiles& files, const HandOff& handOff,
                   const DatabaseHistory& history, const std::optional<DatabaseStamp>& expected,
                   Build build) {
  WriteStep step = WriteStep::kChoosePaths;
  WriteOutcome outcome;
  Leftovers leftovers;
  try {
    if (!files.Exists(paths.database)) {
      seams.messages.Show(
          i18n::Arg(i18n::Tr("Handheld database", "The Bookmarks database does not exist for this user: %1"),
                    {paths.database}),
          MessageButtons::Ok, MessageIcon::Exclamation);
      return outcome;
    }

    step = WriteStep::kReadHeader;
    files::WriteLock lock = files.Lock(paths.database);
    if (expected) {
      DatabaseStamp now = files.Stamp(paths.database);
      if (now != *expected) {
        outcome.changedOnDisk = now;
        return outcome;
      }
    }
    OldDatabase old{ReadHeader(files, paths.database), std::nullopt};
    if (handOff.KeepsModificationTime()) old.keptTime = files.ModificationTime(paths.database);
    const NewDatabase database = build(old, step);

    step = WriteStep::kKeepVersion;
    if (history.On())
      leftovers.VersionKept(KeepDatabaseVersion(history, paths.database, HistoryClock::now()));

    // The new file carries the old time before it takes the old one's place, so no moment shows
    // the new database with a new time.
    step = WriteStep::kWriteCompanion;
    ContentHash written;
    const std::unique_ptr<StagedDatabase> staged = files.Stage(
        paths.database,
        [&](const files::PieceSink& put) {
          const files::PieceSink counted = [&](std::string_view piece) {
            written.Add(piece);
            put(piece);
          };
          counted(database.front);
          if (database.rest) database.rest(counted);
        },
        old.keptTime);

    step = WriteStep::kReplace;
    files.PutInPlace(*staged);
    leftovers.DatabaseReplaced();
    if (database.inPlace) database.inPlace();
    pdb::HeaderBytes& header = outcome.headerInPlace.emplace();
    for (std::size_t i = 0; i < pdb::kHeaderSize; ++i)
      header[i] = static_cast<std::uint8_t>(database.front[i]);
    PruneDatabaseVersions(history, paths.database);
    // A replacement across file systems copies the bytes anew.
    if (old.keptTime) KeepModificationTime(files, paths.database, *old.keptTime);
    outcome.stampInPlace = DatabaseStamp{written.Size(), files.ModificationTime(paths.database),
                                         pdb::DecodeHeader(header).modificationNumber, written.Value()};
    lock = files::WriteLock();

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
  } catch (const Error& e) {
    // A refusal is no failure of the write: nothing was changed, and the user is told why.
    if (e.Is(FailureKind::TreeNotWritable) || e.Is(FailureKind::HistoryNotWritable) ||
        e.Is(FailureKind::FileBusy)) {
      seams.messages.Show(Refusal(e), MessageButtons::Ok, MessageIcon::Exclamation);
      return outcome;
    }
    leftovers.Clear();
    outcome.failure = WriteFailure(e.Why(), step);
    return outcome;
  } catch (const std::exception& e) {
    leftovers.Clear();
    outcome.failure = WriteFailure(
        Failure{.kind = FailureKind::Program, .file = {}, .reason = {}, .message = {e.what(), {}}}, step);
    return outcome;
  }
}

}  // namespace

WriteOutcome WriteHandheldDatabase(Tree& handheld, const DatabasePaths& paths, text::CodePage codePage,
                                   Seams& seams, DatabaseFiles& files, const HandOff& handOff,
                                   const DatabaseHistory& history,
                                   const std::optional<DatabaseStamp>& expected) {
  return Write(paths, seams, files, handOff, history, expected, [&](OldDatabase& old, WriteStep& step) {
    ++old.header.modificationNumber;
    auto measured =
        std::make_shared<MeasuredTree>(MeasureHandheldTree(handheld, old.header.uniqueIdSeed, codePage));
    old.header.uniqueIdSeed = measured->uniqueIdSeed;
    // The bytes after the folder names are the device's, as the records' marks are: kept.
    measured->names.tail =
        pdb::PageNamesTail(files.ReadStart(paths.database, pdb::FrontSize(old.header.recordCount)));

    step = WriteStep::kRemoveCompanion;
    RemoveCompanion(files, paths.companion);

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
  return Write(
      paths, seams, files, handOff, history, std::nullopt, [&](OldDatabase& /*old*/, WriteStep& step) {
        step = WriteStep::kRemoveCompanion;
        RemoveCompanion(files, paths.companion);

        step = WriteStep::kBuild;
        std::string kept = files::ReadFile(versionFile);
        const pdb::ParseResult parsed = pdb::ParseDatabaseFront(kept);
        if (!parsed.database) {
          throw Error(
              Failure{.kind = FailureKind::TreeNotWritable,
                      .file = versionFile,
                      .reason = {},
                      .message = {i18n::Tr("Handheld database", "The kept version \"%1\" is damaged: %2."),
                                  {versionFile, parsed.problem}}});
        }
        return NewDatabase{std::move(kept), nullptr, nullptr};
      });
}

}  // namespace linkstow
