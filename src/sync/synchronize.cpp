#include "sync/synchronize.h"

#include <exception>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "favorites/bookmark_folders.h"
#include "favorites/safe_file_name.h"
#include "favorites/shortcut_file.h"
#include "handheld/handheld_tree.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "sync/duplicate_titles.h"
#include "trees/tag_field.h"

namespace linkstow {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What a pass knows of one "Links" folder, kept up to date with what the pass adds: the titles
// of its children (every child counts, subfolders included), and, from the first link that is
// not there by its title on, its children by their keys and the names on disk, both without
// regard to letter case. So each link is looked up, never searched for, and a pass stays linear
// in the links it copies and in the size of the folder; a pass with nothing to copy never lists
// the folder.
class FolderNames {
 public:
  explicit FolderNames(const Node& folder) : folder_(folder) {
    for (const Node* child : folder.ChildNodes()) titles_.insert(child->Text());
  }

  [[nodiscard]] bool HoldsTitle(std::string_view title) const { return titles_.contains(title); }

  // The child whose key names the file at `path` where names ignore letter case: the first of
  // them in the folder's order, as a search of the children would find.
  [[nodiscard]] const Node* NodeOwningFile(std::string_view path) {
    Fold();
    const auto found = nodesByFoldedKey_.find(text::ToLower(path));
    return found == nodesByFoldedKey_.end() ? nullptr : found->second;
  }

  // files::PathExists in file mode for a file of this folder. The listing only says where
  // nothing was: a name it holds is asked about on disk (a folder of that name is no file), and
  // so is one that a program other than this pass may have put there meanwhile.
  [[nodiscard]] bool FileExists(const std::string& path) {
    if (IsNewName(path)) return false;
    return files::PathExists(path, "");
  }

  // What a write of a file FileExists has just found missing may take as known: abandoned
  // temporary copies are cleared by the pass's first write into the folder only, and a name that
  // neither the listing nor the disk holds in any letter case needs no matching.
  [[nodiscard]] files::KnownFolder NextWrite(const std::string& path) {
    files::KnownFolder known;
    known.abandonedCopiesCleared = std::exchange(cleared_, true);
    known.nameIsNew = IsNewName(path);
    return known;
  }

  void Added(const Node& node) {
    titles_.insert(node.Text());
    if (!folded_) return;  // Fold() finds it among the children
    nodesByFoldedKey_.emplace(text::ToLower(node.Key()), &node);
    if (foldedOnDisk_) foldedOnDisk_->insert(text::ToLower(FileNameFromPath(node.Key())));
  }

 private:
  void Fold() {
    if (std::exchange(folded_, true)) return;
    for (const Node* child : folder_.ChildNodes())
      nodesByFoldedKey_.emplace(text::ToLower(child->Key()), child);
    try {
      std::unordered_set<std::string> onDisk;
      for (const files::FolderEntry& entry : files::ListFolder(folder_.Key())) {
        onDisk.insert(text::ToLower(entry.name));
      }
      foldedOnDisk_ = std::move(onDisk);
    } catch (const std::exception&) {
      // A folder that cannot be listed is asked about file by file.
    }
  }

  bool IsNewName(const std::string& path) {
    Fold();
    return foldedOnDisk_ && !foldedOnDisk_->contains(text::ToLower(FileNameFromPath(path))) &&
           !files::ExistsExactly(path);
  }

  const Node& folder_;
  // Views of the nodes' own texts: no node goes while the pass is in the folder.
  std::unordered_set<std::string_view> titles_;
  bool folded_ = false;
  std::unordered_map<std::string, const Node*> nodesByFoldedKey_;
  std::optional<std::unordered_set<std::string>> foldedOnDisk_;  // none when it could not be listed
  bool cleared_ = false;
};

// A title that is no file name is stored under its safe name, and once the tree is loaded from
// disk again the node shows that name, not the title. The file there holding the link's address
// is the copy an earlier pass made. A file that cannot be read proves nothing, and the checks
// that follow decide.
bool CopiedBefore(const Node& folder, FolderNames& names, const Node& link) {
  const std::string path = ShortcutPathFor(folder.Key(), link.Text());
  try {
    return names.FileExists(path) && ReadShortcutUrl(path) == TagField(1, link.Tag());
  } catch (const std::exception&) {
    return false;
  }
}

SkippedLink Skip(int n, const Node& link, SkipReason reason, std::string why) {
  return SkippedLink{n, link.Text(), reason, std::move(why)};
}

// Copies one handheld link into the computer folder `target`: the shortcut file first, then its
// node, so a link that cannot be written never appears in the tree. Nothing is replaced: a key
// or a file that is already there keeps its owner and the link is skipped.
std::optional<SkippedLink> CopyLink(Tree& computer, const Node& target, FolderNames& names, int n,
                                    const Node& link) {
  const std::string& title = link.Text();
  const std::string address = TagField(1, link.Tag());
  const std::string key = ShortcutPathFor(target.Key(), title);
  const std::string fileName = FileNameFromPath(key);
  const std::string folderName = Quoted(LinksFolderName(n));

  if (computer.Contains(key)) {
    return Skip(n, link, SkipReason::NameTaken,
                "the name " + Quoted(fileName) + " is already taken in " + folderName);
  }
  if (const Node* owner = names.NodeOwningFile(key)) {
    if (owner->IsFolder()) {
      return Skip(
          n, link, SkipReason::NameTaken,
          "the folder " + Quoted(owner->Text()) + " in " + folderName + " has the name " + Quoted(fileName));
    }
    return Skip(n, link, SkipReason::WouldOverwrite,
                "its file " + Quoted(fileName) + " would overwrite " +
                    Quoted(FileNameFromPath(owner->Key())) + ", the file of the link " +
                    Quoted(owner->Text()));
  }
  if (names.FileExists(key)) {
    return Skip(n, link, SkipReason::WouldOverwrite,
                "its file " + Quoted(fileName) + " would overwrite a file that is already in " + folderName);
  }

  try {
    WriteShortcut(target.Key(), SafeFileName(title), address, names.NextWrite(key));
  } catch (const UnsafeShortcutAddress& refusal) {
    return Skip(n, link, SkipReason::UnsafeAddress, refusal.Reason());
  } catch (const std::exception& e) {
    // Nothing to clear away: a failed write removes its own temporary copy, and whatever stands
    // at the link's path now (another program's copy of the same link, say) is not this pass's.
    return Skip(n, link, SkipReason::WriteFailed,
                std::string("the shortcut file could not be written: ") + e.what());
  }
  Node& node = computer.AddChild(target.Key(), key, title, kImageLink);
  node.SetTag(link.Tag());
  names.Added(node);
  return std::nullopt;
}

// Copies the handheld folder `n`'s missing links into its paired folder.
void CopyMissingLinks(const Node& source, Tree& computer, const Node* target, int n, SyncOutcome& outcome) {
  if (target == nullptr) {
    for (const Node* link : source.ChildNodes()) {
      outcome.skipped.push_back(
          Skip(n, *link, SkipReason::FolderMissing,
               "the folder " + Quoted(LinksFolderName(n)) + " is not in the computer tree"));
    }
    return;
  }
  FolderNames names(*target);
  for (const Node* link : source.ChildNodes()) {
    if (names.HoldsTitle(link->Text()) || CopiedBefore(*target, names, *link)) continue;
    if (auto skipped = CopyLink(computer, *target, names, n, *link)) {
      outcome.skipped.push_back(std::move(*skipped));
    } else {
      ++outcome.copied;
    }
  }
}

// The window handles what is waiting between folders, never in the middle of one: the caller
// holds off every handler that touches the trees meanwhile, and each folder is looked up afresh.
void CopyMissingLinks(const Tree& handheld, Tree& computer, std::string_view favoritesPath, EventPump& events,
                      SyncOutcome& outcome) {
  for (int n = 1; n <= kLinksFolderCount; ++n) {
    CopyMissingLinks(HandheldFolder(handheld, n), computer, computer.Find(LinksFolderPath(favoritesPath, n)),
                     n, outcome);
    events.ProcessPendingEvents();
  }
}

}  // namespace

std::string SkippedLinksMessage(const std::vector<SkippedLink>& skipped) {
  std::string message = "These links were not copied to the computer:\r\n\r\n";
  for (const SkippedLink& link : skipped) {
    message += "Bookmark " + TwoDigits(link.folder) + ": " + link.title + " (" + link.why + ")\r\n";
  }
  return message;
}

SyncOutcome Synchronize(const Tree& handheld, Tree& computer, std::string_view favoritesPath, Seams& seams) {
  SyncOutcome outcome;
  if (!HoldsHandheldFolders(handheld)) return outcome;

  const std::string report = DuplicateTitleReport(handheld, kDuplicateReportLimit);
  if (!report.empty()) {
    const Answer answer =
        seams.messages.Show(DuplicateTitleWarning(report), MessageButtons::YesNo, MessageIcon::Exclamation);
    if (answer != Answer::Yes) {
      outcome.end = SyncEnd::Declined;
      return outcome;
    }
  }

  CopyMissingLinks(handheld, computer, favoritesPath, seams.events, outcome);
  if (!outcome.skipped.empty()) {
    seams.messages.Show(SkippedLinksMessage(outcome.skipped), MessageButtons::Ok, MessageIcon::Exclamation);
  }
  seams.messages.Show(kLinksSynchronized, MessageButtons::Ok, MessageIcon::Information);
  outcome.end = SyncEnd::Completed;
  return outcome;
}

}  // namespace linkstow
