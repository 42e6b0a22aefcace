#include "sync/synchronize.h"

#include <exception>
#include <optional>

#include "favorites/bookmark_folders.h"
#include "favorites/safe_file_name.h"
#include "favorites/shortcut_file.h"
#include "handheld/handheld_tree.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "sync/duplicate_titles.h"
#include "trees/tag_field.h"

namespace linkstow {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Every child counts, subfolders included, and links copied earlier in this pass too.
bool HoldsTitle(const Node& folder, std::string_view title) {
  for (const Node* child : folder.ChildNodes()) {
    if (child->Text() == title) return true;
  }
  return false;
}

// A title that is no file name is stored under its safe name, and once the tree is loaded from
// disk again the node shows that name, not the title. The file there holding the link's address
// is the copy an earlier pass made. A file that cannot be read proves nothing, and the checks
// that follow decide.
bool CopiedBefore(const Node& folder, const Node& link) {
  const std::string path = ShortcutPathFor(folder.Key(), link.Text());
  try {
    return files::PathExists(path, "") && ReadShortcutUrl(path) == TagField(1, link.Tag());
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
std::optional<SkippedLink> CopyLink(Tree& computer, const Node& target, int n, const Node& link) {
  const std::string& title = link.Text();
  const std::string address = TagField(1, link.Tag());
  const std::string key = ShortcutPathFor(target.Key(), title);
  const std::string fileName = FileNameFromPath(key);
  const std::string folderName = Quoted(LinksFolderName(n));

  if (computer.Contains(key)) {
    return Skip(n, link, SkipReason::NameTaken,
                "the name " + Quoted(fileName) + " is already taken in " + folderName);
  }
  if (const Node* owner = NodeOwningFile(target, key)) {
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
  if (files::PathExists(key, "")) {
    return Skip(n, link, SkipReason::WouldOverwrite,
                "its file " + Quoted(fileName) + " would overwrite a file that is already in " + folderName);
  }

  try {
    WriteShortcut(target.Key(), SafeFileName(title), address);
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
  return std::nullopt;
}

void CopyMissingLinks(const Tree& handheld, Tree& computer, std::string_view favoritesPath,
                      SyncOutcome& outcome) {
  for (int n = 1; n <= kLinksFolderCount; ++n) {
    const Node& source = HandheldFolder(handheld, n);
    const Node* target = computer.Find(LinksFolderPath(favoritesPath, n));
    for (const Node* link : source.ChildNodes()) {
      if (target == nullptr) {
        outcome.skipped.push_back(
            Skip(n, *link, SkipReason::FolderMissing,
                 "the folder " + Quoted(LinksFolderName(n)) + " is not in the computer tree"));
        continue;
      }
      if (HoldsTitle(*target, link->Text()) || CopiedBefore(*target, *link)) continue;
      if (auto skipped = CopyLink(computer, *target, n, *link)) {
        outcome.skipped.push_back(std::move(*skipped));
      } else {
        ++outcome.copied;
      }
    }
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

  CopyMissingLinks(handheld, computer, favoritesPath, outcome);
  if (!outcome.skipped.empty()) {
    seams.messages.Show(SkippedLinksMessage(outcome.skipped), MessageButtons::Ok, MessageIcon::Exclamation);
  }
  seams.messages.Show(kLinksSynchronized, MessageButtons::Ok, MessageIcon::Information);
  outcome.end = SyncEnd::Completed;
  return outcome;
}

}  // namespace linkstow
