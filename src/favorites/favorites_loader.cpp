#include "favorites/favorites_loader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "favorites/shortcut_file.h"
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

// text::ToLower, with the common case of a plain ASCII name done in place.
std::string LowerCased(std::string_view name) {
  if (!IsAscii(name)) return text::ToLower(name);
  std::string lowered(name);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

// Sorted on a lower-cased copy made once per name, so a folder of n entries costs n case
// conversions rather than one pair per comparison. Ties go to the exact names, which keeps the
// order total (text::CompareIgnoreCase orders the same way).
void SortByNameIgnoringCase(std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(names.size());
  for (auto& name : names) {
    std::string lowered = LowerCased(name);
    keyed.emplace_back(std::move(lowered), std::move(name));
  }
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
}

// Hidden and system files are left out: they are the folder's settings file and the like, never
// links. Hidden subfolders are left out as well (on Linux they are the state folders of other
// tools), but system subfolders are listed, since Windows marks every folder it customises, such
// as "Links", with the system attribute.
FolderListing ListLinksAndFolders(const std::string& path) {
  FolderListing listing;
  for (auto& entry : files::ListFolder(path)) {
    if (entry.hidden) continue;
    if (entry.isFolder) {
      listing.folders.push_back(std::move(entry.name));
    } else if (!entry.system) {
      listing.files.push_back(std::move(entry.name));
    }
  }
  SortByNameIgnoringCase(listing.files);
  SortByNameIgnoringCase(listing.folders);
  return listing;
}

// The walk is depth first, as a recursion over the subfolders would be, but keeps its own stack
// so that no depth of folders can exhaust the machine's. Every folder is walked once: a
// symbolic link (or junction) that leads back to a folder already walked still shows as a folder
// node, without children, so a loop cannot make the walk endless.
class FavoritesWalk {
 public:
  explicit FavoritesWalk(Tree& computer) : computer_(computer) {}

  void Run(std::string_view rootPath) {
    const std::string root(rootPath);
    FirstVisit(root);
    Enter(root);
    while (!pending_.empty()) {
      PendingFolders& top = pending_.back();
      if (top.next == top.names.size()) {
        pending_.pop_back();
        continue;
      }
      const std::string& name = top.names[top.next++];
      std::string key = JoinPath(top.path, name);
      computer_.AddChild(top.path, key, FileNameFromPath(key), kImageFolder);
      // `top` may move when Enter pushes, so nothing of it is used after this point.
      if (FirstVisit(key)) Enter(std::move(key));
    }
  }

 private:
  struct PendingFolders {
    std::string path;
    std::vector<std::string> names;
    std::size_t next = 0;
  };

  // Adds the folder's links under its node and leaves its subfolders for the loop, which walks
  // each one completely before the next.
  void Enter(std::string path) {
    FolderListing listing = ListLinksAndFolders(path);
    for (const auto& file : listing.files) {
      std::string key = JoinPath(path, file);
      Node& link = computer_.AddChild(path, key, StripExtension(file), kImageLink);
      link.SetTag(ReadShortcutUrl(key));
    }
    if (!listing.folders.empty()) pending_.push_back({std::move(path), std::move(listing.folders)});
  }

  // True the first time a folder is met. Where the platform gives no identity the folder is
  // walked; the path then grows with every turn of a loop until the system refuses it.
  bool FirstVisit(const std::string& path) {
    const auto identity = files::FolderIdentity(path);
    return !identity || walked_.insert(*identity).second;
  }

  Tree& computer_;
  std::vector<PendingFolders> pending_;
  std::set<std::pair<std::uint64_t, std::uint64_t>> walked_;
};

}  // namespace

void RegisterFolderFiles(Tree& computer, std::string_view folderPath) {
  FavoritesWalk(computer).Run(folderPath);
}

}  // namespace linkstow
