// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/synchronize.h"

#include <algorithm>
#include <deque>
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
#include "platform/translation.h"
#include "sync/duplicate_titles.h"
#include "trees/text_set.h"

namespace linkstow {
namespace {

// What a pass knows of one "Links" folder, kept up to date with what the plan adds to it: the
// titles of its children (every child counts, subfolders included), each with its first child,
// and, from the first link that is not there by its title on, its children by their keys and the
// names on disk, both without regard to letter case. So each link is looked up, never searched
// for, and a pass stays linear in the links it copies and in the size of the folder; a pass with
// nothing to copy never lists the folder. A planned copy counts as though its file and node were
// there already, so the plan decides every later link of the folder as the pass, having written
// it, will.
class FolderNames {
 public:
  // A child of the folder, or a planned copy, by what the checks need of it.
  struct Child {
    bool folder = false;
    std::string_view text;
    std::string_view key;
  };

  FolderNames(const Tree& computer, const Node& folder) : computer_(computer), folder_(folder) {
    const std::vector<Node*>& children = folder.ChildNodes();
    titles_.Reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) titles_.Insert(children[i]->Text(), i);
  }

  // The first child of the folder (or planned copy) that has this title, as a search of the
  // children in their order would meet it; nullopt when none has.
  struct TitleOwner {
    bool folder = false;
    bool planned = false;  // a copy this pass makes: a later link of its title was warned about
    std::string address;   // a link's, as its node holds it
    std::string_view key;
  };
  [[nodiscard]] std::optional<TitleOwner> OwnerOfTitle(std::string_view title) const {
    const std::optional<std::size_t> found = titles_.Find(title);
    if (!found) return std::nullopt;
    const std::vector<Node*>& children = folder_.ChildNodes();
    if (*found < children.size()) {
      const Node& child = *children[*found];
      return TitleOwner{child.IsFolder(), false, child.IsFolder() ? std::string() : child.Address(),
                        child.Key()};
    }
    const PlannedCopy& copy = planned_[*found - children.size()];
    return TitleOwner{false, true, copy.url, copy.file};
  }

  // A node of the computer tree, or a planned copy, has this very key.
  [[nodiscard]] bool HoldsKey(const std::string& key) const {
    return computer_.Contains(key) || plannedKeys_.contains(key);
  }

  // The child whose key names the file at `path` where names ignore letter case: the first of
  // them in the folder's order, as a search of the children would find, then the planned copies.
  [[nodiscard]] std::optional<Child> ChildOwningFile(std::string_view path) {
    Fold();
    const auto found = byFoldedKey_.find(text::ToLower(path));
    if (found == byFoldedKey_.end()) return std::nullopt;
    return found->second;
  }

  // files::PathExists in file mode for a file of this folder. The listing only says where
  // nothing was: a name it holds is asked about on disk (a folder of that name is no file), and
  // so is one that a program other than this pass may have put there meanwhile.
  [[nodiscard]] bool FileExists(const std::string& path) {
    if (plannedUrls_.contains(text::ToLower(path))) return true;
    if (IsNewName(path)) return false;
    return files::PathExists(path, "");
  }

  // The address in the file at `path` as the pass would read it: a planned copy's own, else the
  // one on disk.
  [[nodiscard]] std::string AddressInFile(const std::string& path) const {
    const auto planned = plannedUrls_.find(text::ToLower(path));
    return planned != plannedUrls_.end() ? std::string(planned->second) : ReadShortcutUrl(path);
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

  void Planned(PlannedCopy copy) {
    const PlannedCopy& kept = planned_.emplace_back(std::move(copy));
    titles_.Insert(kept.title, folder_.ChildNodes().size() + planned_.size() - 1);
    plannedKeys_.insert(kept.file);
    plannedUrls_.emplace(text::ToLower(kept.file), kept.url);
    if (!folded_) return;  // Fold() finds it among the planned copies
    byFoldedKey_.emplace(text::ToLower(kept.file), Child{false, kept.title, kept.file});
    if (foldedOnDisk_) foldedOnDisk_->insert(text::ToLower(FileNameFromPath(kept.file)));
  }

  // The folder's planned copies, in their order, once the folder is done.
  void MovePlannedInto(std::vector<PlannedCopy>& copies) {
    for (PlannedCopy& copy : planned_) copies.push_back(std::move(copy));
  }

 private:
  void Fold() {
    if (std::exchange(folded_, true)) return;
    for (const Node* child : folder_.ChildNodes())
      byFoldedKey_.emplace(text::ToLower(child->Key()),
                           Child{child->IsFolder(), child->Text(), child->Key()});
    for (const PlannedCopy& copy : planned_)
      byFoldedKey_.emplace(text::ToLower(copy.file), Child{false, copy.title, copy.file});
    try {
      std::unordered_set<std::string> onDisk;
      for (const files::FolderEntry& entry : files::ListFolder(folder_.Key())) {
        onDisk.insert(text::ToLower(entry.name));
      }
      for (const PlannedCopy& copy : planned_) onDisk.insert(text::ToLower(FileNameFromPath(copy.file)));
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

  const Tree& computer_;
  const Node& folder_;
  // Copies planned for the folder; a deque, so the views below stay valid as it grows.
  std::deque<PlannedCopy> planned_;
  // Views of the nodes' own texts and of the planned copies': no node goes while the pass is in
  // the folder.
  TextSet titles_;
  std::unordered_set<std::string_view> plannedKeys_;
  std::unordered_map<std::string, std::string_view> plannedUrls_;  // by folded key
  bool folded_ = false;
  std::unordered_map<std::string, Child> byFoldedKey_;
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
    return names.FileExists(path) && names.AddressInFile(path) == link.Address();
  } catch (const std::exception&) {
    return false;
  }
}

constexpr const char* kAmbiguousAddressReason = LSW_TR_NOOP(
    "Synchronize", "its URL or its ExtraText holds the character U+0001, so where its URL ends is not known");

// Why a link's shortcut file is not there, in words that follow "Bookmark 01: title (".
std::string NotWritten(const std::exception& failure) {
  return i18n::Arg(i18n::Tr("Synchronize", "the shortcut file could not be written: %1"), {failure.what()});
}

SkippedLink Skip(int n, int position, const Node& link, SkipReason reason, std::string why) {
  return SkippedLink{n, link.Text(), reason, std::move(why), position};
}

// Whether one handheld link can be copied into the computer folder `target`, and where: the
// skip when not. Nothing is replaced: a key or a file that is already there (or that an earlier
// planned copy takes) keeps its owner and the link is skipped.
std::optional<SkippedLink> PlanLink(const Node& target, FolderNames& names, int n, int position,
                                    const Node& link) {
  const std::string& title = link.Text();
  const std::string& address = link.Address();
  const std::string key = ShortcutPathFor(target.Key(), title);
  const std::string fileName = FileNameFromPath(key);

  if (names.HoldsKey(key)) {
    return Skip(n, position, link, SkipReason::NameTaken,
                i18n::Arg(i18n::Tr("Synchronize", "the name \"%1\" is already taken in \"%2\""),
                          {fileName, LinksFolderName(n)}));
  }
  if (const std::optional<FolderNames::Child> owner = names.ChildOwningFile(key)) {
    if (owner->folder) {
      return Skip(n, position, link, SkipReason::NameTaken,
                  i18n::Arg(i18n::Tr("Synchronize", "the folder \"%1\" in \"%2\" has the name \"%3\""),
                            {owner->text, LinksFolderName(n), fileName}));
    }
    return Skip(n, position, link, SkipReason::WouldOverwrite,
                i18n::Arg(i18n::Tr("Synchronize",
                                   "its file \"%1\" would overwrite \"%2\", the file of the link \"%3\""),
                          {fileName, FileNameFromPath(owner->key), owner->text}));
  }
  if (names.FileExists(key)) {
    return Skip(
        n, position, link, SkipReason::WouldOverwrite,
        i18n::Arg(i18n::Tr("Synchronize", "its file \"%1\" would overwrite a file that is already in \"%2\""),
                  {fileName, LinksFolderName(n)}));
  }
  try {
    CheckShortcutAddress(target.Key(), SafeFileName(title), address);
  } catch (const Error& refusal) {
    if (refusal.Is(FailureKind::UnsafeAddress))
      return Skip(n, position, link, SkipReason::UnsafeAddress, RefusedAddressReason(refusal));
    return Skip(n, position, link, SkipReason::WriteFailed, NotWritten(refusal));
  } catch (const std::exception& e) {
    return Skip(n, position, link, SkipReason::WriteFailed, NotWritten(e));
  }
  names.Planned(PlannedCopy{n, position, title, address, link.Fields().extraText, target.Key(), key,
                            names.NextWrite(key)});
  return std::nullopt;
}

// A link whose title the folder holds is there already, unless the file of that title holds
// another address: then it is left out, and listed, so the user knows which of the two the
// computer keeps. A subfolder of the title counts as the link being there, and so does a copy
// this pass makes of an earlier link of the title (the duplicate warning named them both).
std::optional<SkippedLink> PresentOrHeldElsewhere(const FolderNames::TitleOwner& owner, int n, int position,
                                                  const Node& link) {
  if (owner.folder || owner.planned || owner.address == link.Address()) return std::nullopt;
  return Skip(n, position, link, SkipReason::HeldByAnotherAddress,
              i18n::Arg(i18n::Tr("Synchronize", "its file \"%1\" in \"%2\" holds another address, \"%3\""),
                        {FileNameFromPath(owner.key), LinksFolderName(n), owner.address}));
}

// The plan for handheld folder `n`'s missing links, copied into its paired folder.
void PlanFolder(const Node& source, const Tree& computer, const Node* target, int n, SyncPlan& plan) {
  const std::vector<Node*>& links = source.ChildNodes();
  if (target == nullptr) {
    for (std::size_t i = 0; i < links.size(); ++i) {
      plan.skipped.push_back(
          Skip(n, static_cast<int>(i), *links[i], SkipReason::FolderMissing,
               i18n::Arg(i18n::Tr("Synchronize", "the folder \"%1\" is not in the computer tree"),
                         {LinksFolderName(n)})));
    }
    return;
  }
  FolderNames names(computer, *target);
  for (std::size_t i = 0; i < links.size(); ++i) {
    const Node& link = *links[i];
    const int position = static_cast<int>(i);
    const std::optional<FolderNames::TitleOwner> owner = names.OwnerOfTitle(link.Text());
    if (owner && owner->folder) continue;
    if (HoldsFieldSeparator(link.Fields())) {
      plan.skipped.push_back(Skip(n, position, link, SkipReason::AmbiguousAddress,
                                  i18n::Tr("Synchronize", kAmbiguousAddressReason)));
      continue;
    }
    std::optional<SkippedLink> skipped;
    if (owner) {
      skipped = PresentOrHeldElsewhere(*owner, n, position, link);
    } else if (!CopiedBefore(*target, names, link)) {
      skipped = PlanLink(*target, names, n, position, link);
    }
    if (skipped) plan.skipped.push_back(std::move(*skipped));
  }
  names.MovePlannedInto(plan.copies);
}

// The shortcut file alone; its node follows on the window's thread (ShowSynchronizedLinks), so a
// link that cannot be written never appears in the tree.
std::optional<SkippedLink> WriteCopy(const PlannedCopy& copy) {
  const auto skip = [&copy](SkipReason reason, std::string why) {
    return SkippedLink{copy.folder, copy.title, reason, std::move(why), copy.position};
  };
  try {
    WriteShortcut(copy.folderKey, SafeFileName(copy.title), copy.url, copy.known);
  } catch (const Error& refusal) {
    if (refusal.Is(FailureKind::UnsafeAddress))
      return skip(SkipReason::UnsafeAddress, RefusedAddressReason(refusal));
    return skip(SkipReason::WriteFailed, NotWritten(refusal));
  } catch (const std::exception& e) {
    // Nothing to clear away: a failed write removes its own temporary copy, and whatever stands
    // at the link's path now (another program's copy of the same link, say) is not this pass's.
    return skip(SkipReason::WriteFailed, NotWritten(e));
  }
  return std::nullopt;
}

// How far a pass has come: the handheld's links dealt with, of all of them.
class SyncSteps {
 public:
  SyncSteps(const Tree& handheld, PassProgress& progress) : progress_(progress) {
    for (int n = 1; n <= kLinksFolderCount; ++n) total_ += HandheldFolder(handheld, n).ChildNodes().size();
  }
  // False when the pass is to stop here.
  bool Dealt(std::size_t links) {
    done_ += links;
    progress_.Advanced(done_, total_);
    return !progress_.CancelRequested();
  }

 private:
  PassProgress& progress_;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
};

// One folder's plan carried out: its copies written, its skips listed with the writes that
// failed, each in its place. False when the pass was stopped after one of its files.
bool CarryOut(SyncPlan plan, std::size_t folderLinks, SyncWrites& writes, SyncSteps& steps) {
  const auto folderStart = static_cast<std::ptrdiff_t>(writes.skipped.size());
  for (SkippedLink& skipped : plan.skipped) writes.skipped.push_back(std::move(skipped));
  bool failed = false;
  bool going = steps.Dealt(folderLinks - plan.copies.size());
  for (std::size_t i = 0; going && i < plan.copies.size(); ++i) {
    PlannedCopy& copy = plan.copies[i];
    if (auto skipped = WriteCopy(copy)) {
      writes.skipped.push_back(std::move(*skipped));
      failed = true;
    } else {
      writes.written.push_back(std::move(copy));
    }
    going = steps.Dealt(1);
  }
  if (failed) {
    std::stable_sort(writes.skipped.begin() + folderStart, writes.skipped.end(),
                     [](const SkippedLink& a, const SkippedLink& b) { return a.position < b.position; });
  }
  return going;
}

// Plans each folder in turn and hands its plan to `take`, which may change the computer tree:
// each folder is looked up afresh.
template <typename Take>
void PlanEachFolder(const Tree& handheld, const Tree& computer, std::string_view favoritesPath, Take take) {
  for (int n = 1; n <= kLinksFolderCount; ++n) {
    SyncPlan plan;
    PlanFolder(HandheldFolder(handheld, n), computer, computer.Find(LinksFolderPath(favoritesPath, n)), n,
               plan);
    take(std::move(plan));
  }
}

}  // namespace

std::string SkippedLinksMessage(const std::vector<SkippedLink>& skipped) {
  const auto lines = [&skipped](bool unwritten) {
    std::string text;
    for (const SkippedLink& link : skipped) {
      if ((link.reason == SkipReason::WriteFailed) != unwritten) continue;
      text += i18n::Arg(i18n::Tr("Synchronize", "Bookmark %1: %2 (%3)"),
                        {TwoDigits(link.folder), link.title, link.why}) +
              "\r\n";
    }
    return text;
  };
  std::string message;
  if (const std::string notCopied = lines(false); !notCopied.empty())
    message +=
        i18n::Tr("Synchronize", "These links were not copied to the computer:") + "\r\n\r\n" + notCopied;
  if (const std::string unwritten = lines(true); !unwritten.empty()) {
    if (!message.empty()) message += "\r\n";
    message +=
        i18n::Tr("Synchronize", "These links could not be written to the computer, so they are not there:") +
        "\r\n\r\n" + unwritten;
  }
  return message;
}

int UnwrittenLinks(const SyncOutcome& outcome) {
  return static_cast<int>(
      std::count_if(outcome.skipped.begin(), outcome.skipped.end(),
                    [](const SkippedLink& s) { return s.reason == SkipReason::WriteFailed; }));
}

SyncPlan PlanSynchronize(const Tree& handheld, const Tree& computer, std::string_view favoritesPath) {
  SyncPlan whole;
  if (!HoldsHandheldFolders(handheld)) return whole;
  PlanEachFolder(handheld, computer, favoritesPath, [&whole](SyncPlan plan) {
    for (PlannedCopy& copy : plan.copies) whole.copies.push_back(std::move(copy));
    for (SkippedLink& skipped : plan.skipped) whole.skipped.push_back(std::move(skipped));
  });
  return whole;
}

bool ConfirmSynchronize(const Tree& handheld, Seams& seams) {
  if (!HoldsHandheldFolders(handheld)) return false;
  const std::string report = DuplicateTitleReport(handheld, kDuplicateReportLimit);
  if (report.empty()) return true;
  return seams.messages.Show(DuplicateTitleWarning(report), MessageButtons::YesNo,
                             MessageIcon::Exclamation) == Answer::Yes;
}

SyncWrites WriteSynchronizedLinks(const Tree& handheld, const Tree& computer, std::string_view favoritesPath,
                                  PassProgress& progress) {
  SyncWrites writes;
  if (!HoldsHandheldFolders(handheld)) return writes;
  SyncSteps steps(handheld, progress);
  // Planned and carried out a folder at a time, as a pass always has; no folder's plan depends
  // on another's files.
  for (int n = 1; n <= kLinksFolderCount && !writes.cancelled; ++n) {
    const Node& source = HandheldFolder(handheld, n);
    SyncPlan plan;
    PlanFolder(source, computer, computer.Find(LinksFolderPath(favoritesPath, n)), n, plan);
    writes.cancelled = !CarryOut(std::move(plan), source.ChildNodes().size(), writes, steps);
  }
  return writes;
}

SyncOutcome ShowSynchronizedLinks(Tree& computer, SyncWrites writes, Seams& seams) {
  SyncOutcome outcome;
  for (const PlannedCopy& copy : writes.written) {
    Node& node = computer.AddChild(copy.folderKey, copy.file, copy.title, NodeKind::Link);
    node.SetFields(Link{copy.url, copy.extraText});
  }
  outcome.copied = static_cast<int>(writes.written.size());
  outcome.skipped = std::move(writes.skipped);
  if (!outcome.skipped.empty()) {
    seams.messages.Show(SkippedLinksMessage(outcome.skipped), MessageButtons::Ok, MessageIcon::Exclamation);
  }
  if (writes.cancelled) {
    seams.messages.Show(
        i18n::Arg(i18n::Tr("Synchronize", kSynchronizeCancelled), {std::to_string(outcome.copied)}),
        MessageButtons::Ok, MessageIcon::Information);
    outcome.end = SyncEnd::Cancelled;
    return outcome;
  }
  seams.messages.Show(i18n::Tr("Synchronize", kLinksSynchronized), MessageButtons::Ok,
                      MessageIcon::Information);
  outcome.end = SyncEnd::Completed;
  return outcome;
}

SyncOutcome Synchronize(const Tree& handheld, Tree& computer, std::string_view favoritesPath, Seams& seams,
                        PassProgress& progress) {
  SyncOutcome outcome;
  if (!HoldsHandheldFolders(handheld)) return outcome;
  if (!ConfirmSynchronize(handheld, seams)) {
    outcome.end = SyncEnd::Declined;
    return outcome;
  }
  return ShowSynchronizedLinks(computer, WriteSynchronizedLinks(handheld, computer, favoritesPath, progress),
                               seams);
}

}  // namespace linkstow
