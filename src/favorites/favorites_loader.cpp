// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/favorites_loader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "favorites/shortcut_readers.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow {
namespace {

// A folder's entries as the tree shows them: its files, then its subfolders, each in name order
// without regard to case.
struct FolderListing {
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Sorted on a lower-cased copy made once per name, so a folder of n entries costs n case
// conversions rather than one pair per comparison. The copies lie end to end in one text and the
// names are moved once, into their places, so a folder costs a few allocations, not one per
// name. Ties go to the exact names, which keeps the order total (text::CompareIgnoreCase orders
// the same way).
void SortByNameIgnoringCase(std::vector<std::string>& names) {
  if (names.size() < 2) return;
  std::string lowered;
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // each name's lower case in `lowered`
  spans.reserve(names.size());
  for (const std::string& name : names) {
    const std::size_t start = lowered.size();
    if (IsAscii(name)) {
      lowered += name;
      for (std::size_t i = start; i < lowered.size(); ++i) {
        char& c = lowered[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
    } else {
      text::AppendLower(lowered, name);
    }
    spans.emplace_back(start, lowered.size() - start);
  }
  // Each name's lower case beside the name itself, so a comparison looks nowhere else.
  struct Keyed {
    std::string_view lowered;
    std::string* name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    keyed.push_back({std::string_view(lowered).substr(spans[i].first, spans[i].second), &names[i]});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    const int byCase = a.lowered.compare(b.lowered);
    return byCase != 0 ? byCase < 0 : *a.name < *b.name;
  });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const Keyed& entry : keyed) sorted.push_back(std::move(*entry.name));
  names = std::move(sorted);
}

// Hidden and system files are left out: they are the folder's settings file and the like, never
// links. Hidden subfolders are left out as well (on Linux they are the state folders of other
// tools), but system subfolders are listed, since Windows marks every folder it customises, such
// as "Links", with the system attribute. What is neither a file nor a folder (a pipe, a socket,
// a device, a link that leads nowhere) holds no link and is left out.
FolderListing ListLinksAndFolders(const std::string& path) {
  FolderListing listing;
  for (auto& entry : files::ListFolder(path)) {
    if (entry.hidden) continue;
    if (entry.kind == files::EntryKind::Folder) {
      listing.folders.push_back(std::move(entry.name));
    } else if (entry.kind == files::EntryKind::File && !entry.system) {
      listing.files.push_back(std::move(entry.name));
    }
  }
  SortByNameIgnoringCase(listing.files);
  SortByNameIgnoringCase(listing.folders);
  return listing;
}

using Identity = std::pair<std::uint64_t, std::uint64_t>;

// The walk is depth first, as a recursion over the subfolders would be, but keeps its own stack
// so that no depth of folders can exhaust the machine's. A folder reached through a symbolic
// link (or junction) is walked like any other, so an alias and its target both show what they
// hold; only a link back to a folder the walk is inside (a loop) shows as a folder node without
// children, which keeps the walk finite.
class FavoritesWalk {
 public:
  FavoritesWalk(Tree& computer, PassProgress& progress)
      : computer_(computer), progress_(progress), countBefore_(computer.Count()) {}

  // The walk lists the folders and adds every node while the helpers read the links' files;
  // the links get their addresses in tree order, each folder's as soon as its files are read and
  // the walk comes by, the rest at the end. Where a file cannot be read, the walk stops, the tree
  // is cut back to what a walk that reads each file as it adds its link leaves when it stops
  // there, and the failure is raised; else a failure of the walk itself is.
  // False when the walk was stopped, the tree then cut back to what it held before.
  bool Run(std::string_view rootPath) {
    std::exception_ptr walkFailure;
    try {
      Walk(rootPath);
    } catch (...) {
      walkFailure = std::current_exception();
    }
    readers_.Finish();
    if (stopped_) {
      while (computer_.Count() > countBefore_) computer_.Remove(computer_.Count());
      return false;
    }
    if (!unread_) GiveAddresses(false);
    if (unread_) {
      // Only now: until Finish, the helpers may read through the keys of the nodes cut away.
      CutBackTo(*unread_->link);
      std::rethrow_exception(unread_->failure);
    }
    if (walkFailure) std::rethrow_exception(walkFailure);
    return true;
  }

 private:
  void Walk(std::string_view rootPath) {
    std::string root(rootPath);
    const auto identity = files::FolderIdentity(root);
    Enter(std::move(root), identity, nullptr);
    while (!pending_.empty() && GiveAddresses(true)) {
      PendingFolders& top = pending_.back();
      if (top.next == top.names.size()) {
        if (top.identity) inside_.erase(*top.identity);
        pending_.pop_back();
        continue;
      }
      if (progress_.CancelRequested()) {
        stopped_ = true;
        return;
      }
      const std::string& name = top.names[top.next++];
      std::string key = JoinPath(top.path, name);
      Node& added = computer_.AddChild(*top.node, key, FileNameFromPath(key), NodeKind::Folder);
      // `top` may move when Enter pushes, so nothing of it is used after this point.
      const auto folder = files::FolderIdentity(key);
      if (!IsInside(folder)) Enter(std::move(key), folder, &added);
    }
  }

  // Gives the links their addresses in tree order, up to the first folder whose files are not all
  // read yet where `finishedOnly`, else all. Stops at the first file that could not be read and
  // keeps it in unread_; false then.
  bool GiveAddresses(bool finishedOnly) {
    for (; given_ < reading_.size(); ++given_) {
      const FolderLinks& folder = reading_[given_];
      if (finishedOnly && !folder.batch->AllRead()) return true;
      for (std::size_t i = 0; i < folder.links.size(); ++i) {
        ShortcutReaders::Read& read = folder.batch->reads[i];
        if (read.failure) {
          unread_ = Unread{folder.links[i], read.failure};
          return false;
        }
        folder.links[i]->SetFields(Link{std::move(read.address), std::nullopt});
      }
    }
    return true;
  }

  // Removes every node added after `last`: they all come later in the collection.
  void CutBackTo(const Node& last) {
    while (computer_.Count() > last.Index()) computer_.Remove(computer_.Count());
  }

  // A folder whose subfolders are still to be walked. The stack of them is the way from the
  // root down to the folder being walked.
  struct PendingFolders {
    std::string path;
    Node* node;  // the folder's own
    std::optional<Identity> identity;
    std::vector<std::string> names;
    std::size_t next = 0;
  };

  // Adds the folder's links under its node and leaves its subfolders for the loop, which walks
  // each one completely before the next. The root's node (null `node`) is looked up by its key
  // only once there is something to add under it, so a missing one fails where it did.
  void Enter(std::string path, const std::optional<Identity>& identity, Node* node) {
    FolderListing listing = ListLinksAndFolders(path);
    if (node == nullptr && (!listing.files.empty() || !listing.folders.empty())) node = &computer_.At(path);
    if (!listing.files.empty()) {
      std::vector<Node*> links;
      std::vector<const std::string*> keys;
      links.reserve(listing.files.size());
      keys.reserve(listing.files.size());
      for (const auto& file : listing.files) {
        Node& link = computer_.AddChild(*node, JoinPath(path, file), StripExtension(file), NodeKind::Link);
        links.push_back(&link);
        keys.push_back(&link.Key());
      }
      reading_.push_back({std::move(links), &readers_.Add(path, std::move(keys))});
      linksFound_ += listing.files.size();
    }
    progress_.Advanced(linksFound_, 0);
    if (listing.folders.empty()) return;
    if (identity) inside_.insert(*identity);
    pending_.push_back({std::move(path), node, identity, std::move(listing.folders)});
  }

  // Whether the folder is one the walk is inside. Where the platform gives no identity the
  // folder is walked; the path then grows with every turn of a loop until the system refuses it.
  bool IsInside(const std::optional<Identity>& identity) const {
    return identity && inside_.contains(*identity);
  }

  // The links of one folder, and the reads of their files.
  struct FolderLinks {
    std::vector<Node*> links;
    ShortcutReaders::Batch* batch;
  };

  // The first link whose file could not be read, and why.
  struct Unread {
    Node* link;
    std::exception_ptr failure;
  };

  Tree& computer_;
  PassProgress& progress_;
  const int countBefore_;
  std::size_t linksFound_ = 0;
  bool stopped_ = false;
  ShortcutReaders readers_;
  std::vector<FolderLinks> reading_;  // in tree order
  std::size_t given_ = 0;             // the folders of reading_ before this have their addresses
  std::optional<Unread> unread_;
  std::vector<PendingFolders> pending_;
  // The identities of the folders on pending_, each once: no folder is entered while the walk is
  // inside it.
  std::set<Identity> inside_;
};

}  // namespace

bool RegisterFolderFiles(Tree& computer, std::string_view folderPath, PassProgress& progress) {
  return FavoritesWalk(computer, progress).Run(folderPath);
}

}  // namespace linkstow
