#include "handheld/writer.h"

#include <stdexcept>

#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "trees/tag_field.h"

namespace linkstow {
namespace {

constexpr int kFirstFolderIndex = 2;  // positions 2 … 11 of the handheld tree hold the folders

// The tree cannot be written as it stands; the user is told why and nothing is written.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a text is named in a message: a zero character would end the message box's text early.
std::string Shown(std::string_view text) { return TrimAtNul(text); }

// The file's bytes for a text of the tree, or a refusal naming `what` when the file cannot hold
// it. A zero character would end a title, an ExtraText or a folder name early; a URL runs to
// its record's last byte and keeps one as it is.
enum class ZeroCharacters { Refused, Kept };
std::string FileText(std::string_view text, const std::string& what,
                     ZeroCharacters zeros = ZeroCharacters::Refused) {
  if (zeros == ZeroCharacters::Refused && text.find('\0') != std::string_view::npos) {
    throw Refusal(what + " holds a zero character, which the handheld's bookmark database cannot hold.");
  }
  std::optional<std::string> bytes = text::ToWindows1252(text);
  if (!bytes) {
    throw Refusal(what + " holds the character \"" + text::FirstUnrepresentable(text) +
                  "\", which the handheld's bookmark database cannot hold.");
  }
  return *std::move(bytes);
}

struct CollectedTree {
  pdb::PageNames names;
  std::vector<pdb::BookmarkRecord> records;  // in writing order, with their slots
  Node* lastFolderWithLinks = nullptr;
};

pdb::BookmarkRecord LinkRecord(const Node& link, const std::string& folderName, int slot) {
  const std::string& tag = link.Tag();
  const std::size_t separator = tag.find(kTagSeparator);
  const std::string url = tag.substr(0, separator);
  const std::string extra = separator == std::string::npos ? std::string() : tag.substr(separator + 1);
  const std::string which = "the link \"" + Shown(link.Text()) + "\" in the folder \"" + folderName + "\"";
  pdb::BookmarkRecord record;
  record.slot = static_cast<std::uint8_t>(slot);
  record.title = FileText(link.Text(), "The title of " + which);
  record.extraText = FileText(extra, "The ExtraText of " + which);
  record.url = FileText(url, "The URL of " + which, ZeroCharacters::Kept);
  return record;
}

// Folders in order, and within each its links in tree order; the k-th link of the folder with
// index f gets the slot 10 f + k.
CollectedTree CollectTree(const Tree& tree) {
  if (tree.Count() < kFirstFolderIndex + static_cast<int>(pdb::kFolderCount) - 1) {
    throw Refusal("The handheld tree holds no database to write.");
  }
  CollectedTree collected;
  for (std::size_t f = 0; f < pdb::kFolderCount; ++f) {
    Node& folder = tree.At(kFirstFolderIndex + static_cast<int>(f));
    const std::string name = text::LeftCharacters(folder.Text(), pdb::kFolderNameSize);
    collected.names.names[f] = FileText(name, "The name of the folder \"" + Shown(name) + "\"");
    const int count = folder.ChildCount();
    if (count > pdb::kLinksPerFolder) {
      throw Refusal("The folder \"" + Shown(name) + "\" holds " + std::to_string(count) +
                    " links; a folder of the handheld holds at most " + std::to_string(pdb::kLinksPerFolder) +
                    ". Move or delete " + std::to_string(count - pdb::kLinksPerFolder) +
                    " of them, then update again.");
    }
    if (count > 0) collected.lastFolderWithLinks = &folder;
    int k = 0;
    for (const Node* link = folder.Child(); link != nullptr; link = link->Next(), ++k) {
      collected.records.push_back(
          LinkRecord(*link, Shown(name), static_cast<int>(f) * pdb::kLinksPerFolder + k));
    }
  }
  return collected;
}

pdb::PdbHeader ReadHeader(DatabaseFiles& files, const std::string& path) {
  const std::string bytes = files.Read(path);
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

}  // namespace

int WriteHandheldBookmarks(Workspace& workspace, Seams& seams) {
  return WriteHandheldBookmarks(workspace, seams, DiskDatabaseFiles());
}

int WriteHandheldBookmarks(Workspace& workspace, Seams& seams, DatabaseFiles& files) {
  if (workspace.loading) return 0;
  WriteStep step = WriteStep::kChoosePaths;
  DatabasePaths paths;
  try {
    paths = ChooseDatabasePaths(workspace);
    if (!files.Exists(paths.database)) {
      seams.messages.Show("The Bookmarks database does not exist for this user: " + paths.database,
                          MessageButtons::Ok, MessageIcon::Exclamation);
      return 0;
    }

    step = WriteStep::kReadHeader;
    pdb::PdbHeader header = ReadHeader(files, paths.database);
    ++header.modificationNumber;
    CollectedTree collected = CollectTree(workspace.handheld);
    if (collected.lastFolderWithLinks != nullptr) collected.lastFolderWithLinks->SetSelected(true);

    step = WriteStep::kRemoveCompanion;
    if (files.Exists(paths.companion)) files.Remove(paths.companion);

    step = WriteStep::kBuild;
    const std::string database = pdb::BuildDatabase(header, collected.names, collected.records);

    step = WriteStep::kWriteCompanion;
    files.WriteDurably(paths.companion, database);

    step = WriteStep::kReplace;
    files.Replace(paths.companion, paths.database);
    for (std::size_t i = 0; i < pdb::kHeaderSize; ++i) {
      workspace.lastHeader[i] = static_cast<std::uint8_t>(database[i]);
    }

    step = WriteStep::kAnnounce;
    seams.messages.Show("HotSync your device to update your Internet Bookmarks.", MessageButtons::Ok,
                        MessageIcon::Information);

    step = WriteStep::kHandOff;
    try {
      seams.shell.Open(paths.database, ShowCommand::Maximized);
    } catch (...) {
      // The new database is in place; what the shell makes of it does not change that.
    }
    return 1;
  } catch (const Refusal& refusal) {
    seams.messages.Show(std::string(refusal.what()) + " Nothing was written.", MessageButtons::Ok,
                        MessageIcon::Exclamation);
    return 0;
  } catch (const Error& e) {
    if (step == WriteStep::kWriteCompanion || step == WriteStep::kReplace)
      RemoveCompanion(files, paths.companion);
    ShowFailure(seams, e.Source(), e.Number(), e.what(), step);
    return 0;
  } catch (const std::exception& e) {
    if (step == WriteStep::kWriteCompanion || step == WriteStep::kReplace)
      RemoveCompanion(files, paths.companion);
    ShowFailure(seams, kProgramTitle, 0, e.what(), step);
    return 0;
  }
}

}  // namespace linkstow
