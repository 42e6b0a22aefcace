// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/favorites_import.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "exchange/carried_address.h"
#include "favorites/favorites_loader.h"
#include "favorites/safe_file_name.h"
#include "favorites/shortcut_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/local_time.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/translation.h"
#include "trees/subtree_copy.h"

namespace linkstow::exchange {
namespace {

constexpr std::string_view kShortcutExtension = ".url";

// A title cut this far before " (n)" is added keeps the number inside the longest file name.
constexpr std::size_t kNumberedTitleCharacters = 50;

// Every folder an import writes into is one it has just made, and every name in it is one the
// import gave out (NamesInFolder): there are no abandoned copies to clear and no name to match
// against the folder's entries, so a write need not list the folder. Listing it on each write
// made an import of n links into one folder take time in n squared.
constexpr files::KnownFolder kFolderOfThisImport{.abandonedCopiesCleared = true, .nameIsNew = true};

// Why a shortcut file cannot hold `address`, checked before anything is written; empty when it
// can.
std::optional<std::string> WhyNoShortcut(std::string_view address) {
  if (address.empty()) return std::string("it has no address");
  if (std::optional<std::string> reason = WhyAddressIsLeftOut(address)) return reason;
  if (std::string reason = UnsafeAddressReason(address); !reason.empty()) return reason;
  return std::nullopt;
}

// What one import made, so that all of it can be taken away again.
class MadeSoFar {
 public:
  void Folder(std::string path) { folders_.push_back(std::move(path)); }
  void File(std::string path) { files_.push_back(std::move(path)); }

  // Files first, then the folders, the deepest (the last made) first. What cannot be removed
  // stays; the import has failed or been cancelled already and says so.
  void RemoveAll() noexcept {
    for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
      try {
        files::RemoveFile(*file);
      } catch (const Error&) {
      }
    }
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
      try {
        files::RemoveEmptyFolder(*folder);
      } catch (const Error&) {
      }
    }
    files_.clear();
    folders_.clear();
  }

 private:
  std::vector<std::string> folders_;
  std::vector<std::string> files_;
};

// The names one folder holds, in lower case: two names that differ only in letter case are one
// file where file names ignore case.
class NamesInFolder {
 public:
  // The safe name for `title` that this folder does not yet hold with `extension`, taken.
  std::string Take(std::string_view title, std::string_view extension) {
    std::string name = SafeFileName(title);
    if (taken_.insert(text::ToLower(name + std::string(extension))).second) return name;
    const std::string shortTitle = text::LeftCharacters(title, kNumberedTitleCharacters);
    // The numbers up to the one last given for this title were all taken then, and a name once
    // taken stays taken: the search goes on from there, and a folder of n links of one title
    // costs n tries, not n squared.
    int& next = nextNumber_[shortTitle + '\0' + std::string(extension)];
    for (int n = std::max(next, 2);; ++n) {
      name = SafeFileName(shortTitle + " (" + std::to_string(n) + ")");
      if (taken_.insert(text::ToLower(name + std::string(extension))).second) {
        next = n + 1;
        return name;
      }
    }
  }

 private:
  std::unordered_set<std::string> taken_;
  std::unordered_map<std::string, int> nextNumber_;  // by the numbered names' title and extension
};

// `name` in `parent`, numbered until nothing there holds it in any letter case.
std::string FreeFolderName(std::string_view parent, const std::string& name) {
  std::string candidate = name;
  const std::string shortName = text::LeftCharacters(name, kNumberedTitleCharacters);
  for (int n = 2;
       files::PathExists("", JoinPath(parent, candidate)) || files::EntryNameOnDisk(parent, candidate); ++n) {
    candidate = SafeFileName(shortName + " (" + std::to_string(n) + ")");
  }
  return candidate;
}

class Importer {
 public:
  // A dry run makes no folder and writes no file, and checks each link as a write would.
  Importer(const BookmarkCollection& collection, PassProgress& progress, bool dryRun = false)
      : dryRun_(dryRun),
        entries_(collection.Entries()),
        progress_(progress),
        total_(collection.LinkCount()),
        paths_(entries_.size()),
        failures_(entries_.size()),
        names_(entries_.size()) {}

  FavoritesImport Run(std::string_view parentFolder, std::string_view folderName) {
    try {
      result_.folderName = FreeFolderName(parentFolder, SafeFileName(folderName));
      result_.folderPath = JoinPath(parentFolder, result_.folderName);
      MakeFolder(result_.folderPath);
      paths_[BookmarkCollection::kRoot] = result_.folderPath;
      for (std::size_t i = 1; i < entries_.size(); ++i) {
        if (!Take(i)) return Cancelled();
      }
    } catch (...) {
      made_.RemoveAll();
      throw;
    }
    return std::move(result_);
  }

 private:
  // What a stop between two links leaves: the links written so far, each whole, or, before the
  // first, nothing at all.
  FavoritesImport Cancelled() {
    result_.cancelled = true;
    if (result_.imported > 0) return std::move(result_);
    made_.RemoveAll();
    FavoritesImport nothing;
    nothing.cancelled = true;
    return nothing;
  }

  // The folder an entry goes into: its own, when that is a folder that comes before it; the
  // root otherwise, so no collection can send the walk round in circles.
  std::size_t FolderOf(std::size_t i) const {
    const std::size_t parent = entries_[i].parent;
    if (parent >= i || entries_[parent].kind != BookmarkEntry::Kind::Folder) return BookmarkCollection::kRoot;
    return parent;
  }

  void MakeFolder(const std::string& path) {
    if (dryRun_) return;
    files::CreateFolder(path);
    made_.Folder(path);
  }

  // False when the import is to be cancelled.
  bool Take(std::size_t i) {
    const BookmarkEntry& entry = entries_[i];
    const std::size_t folder = FolderOf(i);
    if (entry.kind == BookmarkEntry::Kind::Folder) {
      MakeSubfolder(i, folder);
      return true;
    }
    WriteLink(entry, folder);
    ++done_;
    progress_.Advanced(done_, total_);
    return !progress_.CancelRequested();
  }

  // A folder that cannot be made (a path too long for Windows, a name it cannot spell) costs
  // its own links and folders, each listed with the reason; the rest of the import goes on.
  void MakeSubfolder(std::size_t i, std::size_t folder) {
    if (!failures_[folder].empty()) {
      failures_[i] = failures_[folder];
      return;
    }
    const std::string path = JoinPath(paths_[folder], names_[folder].Take(entries_[i].title, {}));
    try {
      MakeFolder(path);
      paths_[i] = path;
    } catch (const Error& error) {
      failures_[i] = i18n::Arg(i18n::Tr("Importing", "its folder \"%1\" could not be made: %2"),
                               {entries_[i].title, error.what()});
    }
  }

  void WriteLink(const BookmarkEntry& link, std::size_t folder) {
    if (!failures_[folder].empty()) {
      result_.skipped.push_back({link.title, link.address, failures_[folder]});
      return;
    }
    if (std::optional<std::string> reason = WhyNoShortcut(link.address)) {
      result_.skipped.push_back({link.title, link.address, *std::move(reason)});
      return;
    }
    const std::string& folderPath = paths_[folder];
    const std::string name = names_[folder].Take(link.title, kShortcutExtension);
    const std::string file = JoinPath(folderPath, name + std::string(kShortcutExtension));
    try {
      if (dryRun_) {
        CheckShortcutAddress(folderPath, name, link.address);
        Placed(link, file);
        return;
      }
      WriteShortcut(folderPath, name, link.address, kFolderOfThisImport);
    } catch (const Error& error) {
      result_.skipped.push_back(
          {link.title, link.address,
           error.Is(FailureKind::UnsafeAddress) ? RefusedAddressReason(error) : error.what()});
      return;
    }
    made_.File(file);
    Placed(link, file);
  }

  void Placed(const BookmarkEntry& link, const std::string& file) {
    result_.placed.push_back({link.title, link.address, file});
    ++result_.imported;
  }

  const bool dryRun_;
  const std::vector<BookmarkEntry>& entries_;
  PassProgress& progress_;
  const std::size_t total_;
  std::size_t done_ = 0;
  std::vector<std::string> paths_;     // of the folders made for the collection's folders
  std::vector<std::string> failures_;  // why a folder could not be made; empty when it was
  std::vector<NamesInFolder> names_;   // the names taken in each of them
  MadeSoFar made_;
  FavoritesImport result_;
};

}  // namespace

std::string ImportFolderName(std::string_view source, std::time_t when) {
  const std::tm local = LocalTime(when);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return i18n::Arg(i18n::Tr("Importing", "%1 %2", "the folder of an import: its source, then its date"),
                   {source, date});
}

FavoritesImport ImportIntoFavorites(const BookmarkCollection& collection, std::string_view parentFolder,
                                    std::string_view folderName, PassProgress& progress) {
  return Importer(collection, progress).Run(parentFolder, folderName);
}

FavoritesImport PlanFavoritesImport(const BookmarkCollection& collection, std::string_view parentFolder,
                                    std::string_view folderName) {
  return Importer(collection, NoPassProgress(), /*dryRun=*/true).Run(parentFolder, folderName);
}

void ShowImportedFolder(Tree& computer, std::string_view parentKey, const FavoritesImport& result) {
  if (result.folderPath.empty()) return;
  computer.AddChild(parentKey, result.folderPath, result.folderName, NodeKind::Folder);
  RegisterFolderFiles(computer, result.folderPath);
}

std::unique_ptr<Tree> ReadImportedFolder(const FavoritesImport& result) {
  if (result.folderPath.empty()) return nullptr;
  auto read = std::make_unique<Tree>();
  read->Add(result.folderPath, result.folderName, NodeKind::Folder);
  RegisterFolderFiles(*read, result.folderPath);
  return read;
}

void ShowReadFolder(Tree& computer, std::string_view parentKey, const Tree* read) {
  if (read == nullptr || read->Roots().empty()) return;
  CopySubtree(*read->Roots().front(), computer, parentKey);
}

}  // namespace linkstow::exchange
