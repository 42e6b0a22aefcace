#include "handheld/writer.h"

#include <exception>

#include "handheld/handheld_tree.h"
#include "platform/error.h"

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

WriteOutcome WriteHandheldDatabase(Tree& handheld, const DatabasePaths& paths, Seams& seams,
                                   DatabaseFiles& files, const HandOff& handOff) {
  WriteStep step = WriteStep::kChoosePaths;
  WriteOutcome outcome;
  try {
    if (!files.Exists(paths.database)) {
      seams.messages.Show("The Bookmarks database does not exist for this user: " + paths.database,
                          MessageButtons::Ok, MessageIcon::Exclamation);
      return outcome;
    }

    step = WriteStep::kReadHeader;
    pdb::PdbHeader header = ReadHeader(files, paths.database);
    std::optional<files::FileTime> keptTime;
    if (handOff.KeepsModificationTime()) keptTime = files.ModificationTime(paths.database);
    ++header.modificationNumber;
    CollectedTree collected = CollectHandheldTree(handheld);
    if (collected.lastFolderWithLinks != nullptr) collected.lastFolderWithLinks->SetSelected(true);

    step = WriteStep::kRemoveCompanion;
    if (files.Exists(paths.companion)) files.Remove(paths.companion);

    step = WriteStep::kBuild;
    const std::string database = pdb::BuildDatabase(header, collected.names, collected.records);

    step = WriteStep::kWriteCompanion;
    files.WriteDurably(paths.companion, database, paths.database);
    // The new file carries the old time before it takes the old one's place, so no moment shows
    // the new database with a new time.
    if (keptTime) files.SetModificationTime(paths.companion, *keptTime);

    step = WriteStep::kReplace;
    files.Replace(paths.companion, paths.database);
    pdb::HeaderBytes& written = outcome.headerInPlace.emplace();
    for (std::size_t i = 0; i < pdb::kHeaderSize; ++i) written[i] = static_cast<std::uint8_t>(database[i]);
    // A replacement across file systems copies the bytes anew.
    if (keptTime) KeepModificationTime(files, paths.database, *keptTime);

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
  } catch (const Error& e) {
    if (step == WriteStep::kWriteCompanion || step == WriteStep::kReplace)
      RemoveCompanion(files, paths.companion);
    ShowWriteFailure(seams, e, step);
    return outcome;
  } catch (const std::exception& e) {
    if (step == WriteStep::kWriteCompanion || step == WriteStep::kReplace)
      RemoveCompanion(files, paths.companion);
    ShowFailure(seams, kProgramTitle, 0, e.what(), step);
    return outcome;
  }
}

}  // namespace linkstow
