// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/handheld_import.h"

#include "exchange/carried_address.h"
#include "handheld/handheld_tree.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/translation.h"
#include "trees/unique_key.h"

namespace linkstow::exchange {
namespace {

// Puts a collection's links into one folder of the handheld tree in two steps: planning, then
// changing. PlanImport walks the collection against a const tree, settles the folder's name first
// because the messages quote it, and sorts each link into placed or skipped, asking StorageProbe
// whether the database could hold it. ImportIntoHandheldFolder then applies that plan unless it
// was cancelled, while PlanHandheldImport hands back only its result. Since both go through the
// same pass, a preview agrees with an import from the same state, and a stop midway leaves the
// tree unchanged.
constexpr char kKeySeparator = '\\';

// A tree of the handheld's shape holding one link, whose title, address and ExtraText are set
// anew for every link asked about: the handheld tree's owner says whether the database can hold
// them, in the words "Update Bookmarks" would refuse the tree with.
class StorageProbe {
 public:
  // The folder's name goes into the first folder and the probe link is added under that same
  // folder, so a refusal that names the folder names the one the user chose.
  StorageProbe(const std::string& folderName, text::CodePage codePage) : codePage_(codePage) {
    std::vector<std::string> names(static_cast<std::size_t>(kHandheldFolderCount));
    names.front() = folderName;
    AddHandheldFolders(tree_, names);
    probe_ = &tree_.AddChild(HandheldFolderKey(1), "probe", {}, NodeKind::Link);
  }

  // Overwrites the one probe link and runs the whole tree through CollectHandheldTree; only the
  // refusal matters, and what it collects is dropped. Nothing of the previous link remains, as
  // title, address and description are all set again.
  std::optional<std::string> WhyNotStored(const BookmarkEntry& link) {
    probe_->SetText(link.title);
    probe_->SetFields(Link{link.address, link.description});
    try {
      CollectHandheldTree(tree_, codePage_);
    } catch (const Error& refusal) {
      // Only a refusal of the tree's content is an answer about the link. Other errors pass on, or
      // they would be listed as a reason for skipping it.
      if (!refusal.Is(FailureKind::TreeNotWritable)) throw;
      return refusal.what();
    }
    return std::nullopt;
  }

 private:
  Tree tree_;
  // Points into tree_, so it is valid only as long as that tree keeps the node.
  Node* probe_ = nullptr;
  text::CodePage codePage_;
};

// How the folder is named in messages: as the database would keep it when it can keep it.
std::string ShownName(const Node& folder, text::CodePage codePage) {
  const std::string name = KeptFolderName(folder.Text(), codePage);
  // A name that the database refuses must not reach the probe tree, where the refusal would be
  // about the folder and not about the link being asked about.
  return WhyTextCannotBeStored(folder, name, codePage) ? std::string() : name;
}

// What the folder will be named once `wanted` is given to it, nullopt when it keeps its own
// name, and in `notes` what it cannot keep of `wanted`.
std::optional<std::string> NewName(const Node& folder, const std::string& wanted, text::CodePage codePage,
                                   std::vector<std::string>& notes) {
  std::string kept = KeptFolderName(wanted, codePage);
  // The cut name is what gets checked, not the wanted one: characters lost in the cut cannot cause
  // a refusal.
  if (std::optional<std::string> why = WhyTextCannotBeStored(folder, kept, codePage)) {
    notes.push_back(
        i18n::Arg(i18n::Tr("Importing", "The folder keeps its name \"%1\": %2"), {folder.Text(), *why}));
    return std::nullopt;
  }
  // The limit is counted in bytes, so the wording depends on the code page: where a character can
  // take two bytes, calling the limit a number of characters would be untrue.
  if (kept != wanted && text::IsDoubleByte(codePage)) {
    notes.push_back(
        i18n::Arg(i18n::Tr("Importing",
                           "The folder's name \"%1\" was cut to \"%2\": the handheld keeps %n bytes of a "
                           "folder's name, and each of its Chinese or Japanese characters takes two.",
                           "The folder's name \"%1\" was cut to \"%2\": the handheld keeps %n byte of a "
                           "folder's name, and each of its Chinese or Japanese characters takes two.",
                           kFolderNameBytes),
                  {wanted, kept}));
  } else if (kept != wanted) {
    notes.push_back(
        i18n::Arg(i18n::Tr("Importing",
                           "The folder's name \"%1\" was cut to \"%2\": the handheld keeps %n characters "
                           "of a folder's name.",
                           "The folder's name \"%1\" was cut to \"%2\": the handheld keeps %n character "
                           "of a folder's name.",
                           kFolderNameBytes),
                  {wanted, kept}));
  }
  return kept;
}

std::size_t FoldersHoldingLinks(const BookmarkCollection& collection) {
  // One flag for each entry, indexed like the entries themselves, so a folder is counted once
  // however many links it holds. Links with the parents 2, 2 and 5 give a count of 2. Only direct
  // parents count: a folder that holds nothing but folders adds nothing.
  std::vector<bool> holds(collection.Entries().size());
  std::size_t count = 0;
  for (const BookmarkEntry& entry : collection.Entries()) {
    if (entry.kind != BookmarkEntry::Kind::Link || entry.parent == BookmarkCollection::kRoot) continue;
    if (entry.parent < holds.size() && !holds[entry.parent]) {
      holds[entry.parent] = true;
      ++count;
    }
  }
  return count;
}

}  // namespace

namespace {

// The import looked at link by link, the tree untouched: what goes in, what is left out and
// what the folder will be named.
struct HandheldPlan {
  HandheldImport result;
  // Without a value the folder keeps its name, either because no name was asked for or because the
  // one asked for cannot be stored.
  std::optional<std::string> newName;
  // Pointers to the collection's entries, not copies: the collection must stay alive and unchanged
  // until the plan has been applied.
  std::vector<const BookmarkEntry*> accepted;
};

HandheldPlan PlanImport(const Tree& handheld, int folder, const BookmarkCollection& collection,
                        text::CodePage codePage, const std::optional<std::string>& folderName,
                        PassProgress& progress) {
  if (!HoldsHandheldFolders(handheld))
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Importing", "The handheld tree holds no bookmark database to import into."), {}});
  // Checked before HandheldFolder is asked for the folder; the numbers start at 1, not 0.
  if (folder < 1 || folder > kHandheldFolderCount) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Importing", "There is no handheld folder %1; the folders are numbered 1 to %2."),
                {std::to_string(folder), std::to_string(kHandheldFolderCount)}});
  }
  const Node& target = HandheldFolder(handheld, folder);
  HandheldPlan plan;
  HandheldImport& result = plan.result;
  // The links left out name the folder as it will be named when the import is done.
  std::vector<std::string> nameNotes;
  plan.newName = folderName ? NewName(target, *folderName, codePage, nameNotes) : std::nullopt;
  const std::string shownName = plan.newName ? *plan.newName : ShownName(target, codePage);
  // The result carries the folder's own text when it is not renamed, while the messages use the
  // shown name, which may be cut or empty.
  result.folderName = plan.newName ? *plan.newName : target.Text();
  StorageProbe probe(shownName, codePage);
  // The clamp comes before the cast: a folder already over the limit would give a negative number,
  // which as a size_t would be enormous room. With a limit of 10 and 7 links there, room is 3.
  const std::size_t room = static_cast<std::size_t>(std::max(0, kMaxLinksPerFolder - target.ChildCount()));
  const std::size_t total = collection.LinkCount();
  std::size_t done = 0;
  for (const BookmarkEntry& entry : collection.Entries()) {
    if (entry.kind != BookmarkEntry::Kind::Link) continue;
    std::optional<std::string> why;
    if (entry.address.empty()) {
      why = i18n::Tr("Importing", "it has no address");
    } else if (std::optional<std::string> leftOut = WhyAddressIsLeftOut(entry.address)) {
      why = std::move(leftOut);
    } else if (std::optional<std::string> notStored = probe.WhyNotStored(entry)) {
      // The full folder is tested last, so a link with a fault of its own is listed with that
      // reason even when there is no room, and only accepted links use up room. With room for 3, a
      // link without an address between good ones takes no place, and the fourth good link is the
      // first to find the folder full.
      why = std::move(notStored);
    } else if (plan.accepted.size() == room) {
      why = i18n::Arg(
          i18n::Tr("Importing", "the handheld folder \"%1\" is full: it holds at most %n links",
                   "the handheld folder \"%1\" is full: it holds at most %n link", kMaxLinksPerFolder),
          {shownName});
    }
    if (why) {
      result.skipped.push_back({entry.title, entry.address, *std::move(why)});
    } else {
      plan.accepted.push_back(&entry);
      result.placed.push_back({entry.title, entry.address, shownName});
    }
    ++done;
    progress.Advanced(done, total);
    if (progress.CancelRequested()) {
      // A fresh plan drops everything gathered so far, so a cancelled result lists no links as
      // placed or skipped. A stop asked for after the last link still cancels.
      HandheldPlan cancelled;
      cancelled.result.cancelled = true;
      return cancelled;
    }
  }
  if (const std::size_t folders = FoldersHoldingLinks(collection); folders > 0 && !plan.accepted.empty()) {
    result.notes.push_back(
        i18n::Tr("Importing",
                 "The links of %n folders were put side by side: a handheld folder holds links, "
                 "not folders.",
                 "The links of %n folder were put side by side: a handheld folder holds links, "
                 "not folders.",
                 folders));
  }
  // The notes about the name were gathered before the loop but are added here, so they follow the
  // note about the folders.
  result.notes.insert(result.notes.end(), nameNotes.begin(), nameNotes.end());
  result.imported = plan.accepted.size();
  return plan;
}

}  // namespace

HandheldImport ImportIntoHandheldFolder(Tree& handheld, int folder, const BookmarkCollection& collection,
                                        text::CodePage codePage, const std::optional<std::string>& folderName,
                                        PassProgress& progress) {
  HandheldPlan plan = PlanImport(handheld, folder, collection, codePage, folderName, progress);
  // Must come before the first change to the tree: this is what keeps a cancelled import without
  // effect.
  if (plan.result.cancelled) return std::move(plan.result);
  Node& target = HandheldFolder(handheld, folder);
  if (plan.newName) target.SetText(*plan.newName);
  for (const BookmarkEntry* link : plan.accepted) {
    // The key is worked out inside the loop, against the tree that already holds the links added
    // before. Two links titled "News" start from the same text, folder key, backslash and "News",
    // and the second is checked with the first in place.
    const std::string key = UniqueKey(handheld, target.Key() + kKeySeparator + link->title);
    Node& added = handheld.AddChild(target.Key(), key, link->title, NodeKind::Link);
    added.SetFields(Link{link->address, link->description});
  }
  // A member of a local variable is not moved by a plain return; the explicit move spares copying
  // the lists.
  return std::move(plan.result);
}

HandheldImport PlanHandheldImport(const Tree& handheld, int folder, const BookmarkCollection& collection,
                                  text::CodePage codePage, const std::optional<std::string>& folderName) {
  return PlanImport(handheld, folder, collection, codePage, folderName, NoPassProgress()).result;
}

}  // namespace linkstow::exchange
