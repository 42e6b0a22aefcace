// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/handheld_tree.h"

#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

constexpr int kFirstFolderIndex = 2;  // the root is at 1

// How a text is named in a message: a zero character would end the message box's text early.
std::string Shown(std::string_view text) { return TrimAtNul(text); }

// Which text of the tree a refusal names, and the texts that name its link and folder.
enum class TextOf { FolderName, Title, ExtraText, Url };
struct Named {
  TextOf text;
  std::string link;    // the link's title as shown; empty for a folder's name
  std::string folder;  // the folder's name as shown
};

// The text in the words that begin a refusal: "The title of the link "…" in the folder "…"".
std::string Subject(const Named& what) {
  switch (what.text) {
    case TextOf::FolderName:
      return i18n::Arg(i18n::Tr("Handheld database", "The name of the folder \"%1\""), {what.folder});
    case TextOf::Title:
      return i18n::Arg(i18n::Tr("Handheld database", "The title of the link \"%1\" in the folder \"%2\""),
                       {what.link, what.folder});
    case TextOf::ExtraText:
      return i18n::Arg(i18n::Tr("Handheld database", "The ExtraText of the link \"%1\" in the folder \"%2\""),
                       {what.link, what.folder});
    case TextOf::Url:
      break;
  }
  return i18n::Arg(i18n::Tr("Handheld database", "The URL of the link \"%1\" in the folder \"%2\""),
                   {what.link, what.folder});
}

// The sentence keeps its placeholders and the texts that fill them, as every failure does.
[[noreturn]] void Refuse(std::string sentence, std::vector<std::string> names = {}) {
  throw Error(FailureKind::TreeNotWritable, Message{std::move(sentence), std::move(names)});
}

// The file's bytes for a text of the tree, or a refusal naming `what` when the file cannot hold
// it. A zero character would end a title, an ExtraText or a folder name early; a URL runs to
// its record's last byte and keeps one as it is.
enum class ZeroCharacters { Refused, Kept };
void RefuseZeroCharacters(std::string_view text, const Named& what, ZeroCharacters zeros) {
  if (zeros == ZeroCharacters::Refused && text.find('\0') != std::string_view::npos) {
    Refuse(i18n::Tr("Handheld database",
                    "%1 holds a zero character, which the handheld's bookmark database cannot hold."),
           {Subject(what)});
  }
}

std::string FileText(std::string_view text, const Named& what, text::CodePage codePage,
                     ZeroCharacters zeros = ZeroCharacters::Refused) {
  RefuseZeroCharacters(text, what, zeros);
  std::optional<std::string> bytes = text::Encode(codePage, text);
  if (!bytes) {
    Refuse(i18n::Tr("Handheld database",
                    "%1 holds the character \"%2\", which the handheld's bookmark database cannot "
                    "hold."),
           {Subject(what), text::FirstUnencodable(codePage, text)});
  }
  return *std::move(bytes);
}

// A link whose address or ExtraText holds U+0001 may have been cut in the wrong place by an
// older copy that packed the two with it: refused rather than written as it may be.
void RefuseFieldSeparator(const Link& link, const Named& which) {
  if (!HoldsFieldSeparator(link)) return;
  Refuse(i18n::Tr("Handheld database",
                  "The URL or the ExtraText of the link \"%1\" in the folder \"%2\" holds the "
                  "character U+0001, which would move part of the URL into the ExtraText. Delete "
                  "the link, then update again."),
         {which.link, which.folder});
}

// The size of FileText's bytes, checked as FileText checks, without making them.
std::size_t FileTextSize(std::string_view text, const Named& what, text::CodePage codePage,
                         ZeroCharacters zeros = ZeroCharacters::Refused) {
  RefuseZeroCharacters(text, what, zeros);
  if (const std::optional<std::size_t> size = text::EncodedSize(codePage, text)) return *size;
  return FileText(text, what, codePage, zeros).size();  // raises, naming the character
}

Named WhichLink(const Node& link, const std::string& folderName, TextOf text = TextOf::Title) {
  return {text, Shown(link.Text()), folderName};
}

Named Part(Named which, TextOf text) {
  which.text = text;
  return which;
}

// The URL and the ExtraText a record of the link holds: a link that never was a record has an
// empty ExtraText.
struct RecordTexts {
  std::string_view url;
  std::string_view extra;
};
RecordTexts TextsOf(const Node& link, const Named& which) {
  const Link& fields = link.Fields();
  RefuseFieldSeparator(fields, which);
  return {fields.address, fields.extraText ? std::string_view(*fields.extraText) : std::string_view()};
}

pdb::BookmarkRecord LinkRecord(const Node& link, const std::string& folderName, int slot,
                               text::CodePage codePage) {
  const Named which = WhichLink(link, folderName);
  const RecordTexts parts = TextsOf(link, which);
  pdb::BookmarkRecord record;
  record.slot = static_cast<std::uint8_t>(slot);
  record.title = FileText(link.Text(), which, codePage);
  record.extraText = FileText(parts.extra, Part(which, TextOf::ExtraText), codePage);
  record.url = FileText(parts.url, Part(which, TextOf::Url), codePage, ZeroCharacters::Kept);
  if (link.Record()) record.reserved = link.Record()->reserved;
  return record;
}

pdb::RecordSizes LinkSizes(const Node& link, const std::string& folderName, text::CodePage codePage) {
  const Named which = WhichLink(link, folderName);
  const RecordTexts parts = TextsOf(link, which);
  pdb::RecordSizes sizes;
  sizes.title = FileTextSize(link.Text(), which, codePage);
  sizes.extraText = FileTextSize(parts.extra, Part(which, TextOf::ExtraText), codePage);
  sizes.url = FileTextSize(parts.url, Part(which, TextOf::Url), codePage, ZeroCharacters::Kept);
  return sizes;
}

// Every folder's name as the file holds it, and each link with its folder's name (as messages
// show it) and its slot, in writing order. Raises an Error of the kind TreeNotWritable when the
// tree cannot be written as it stands.
template <typename TakeLink>
void EachLinkToWrite(const Tree& handheld, text::CodePage codePage, pdb::PageNames& names,
                     TakeLink takeLink) {
  if (!HoldsHandheldFolders(handheld))
    Refuse(i18n::Tr("Handheld database", "The handheld tree holds no database to write."));
  for (int f = 0; f < kHandheldFolderCount; ++f) {
    Node& folder = HandheldFolder(handheld, f + 1);
    const std::string name = KeptFolderName(folder.Text(), codePage);
    names.names[static_cast<std::size_t>(f)] =
        FileText(name, {TextOf::FolderName, {}, Shown(name)}, codePage);
    const int count = folder.ChildCount();
    if (count > kMaxLinksPerFolder) {
      // Three numbers, one sentence: the count of links picks the form, the other two are given.
      Refuse(i18n::Tr("Handheld database",
                      "The folder \"%1\" holds %n links; a folder of the handheld holds at most %2. "
                      "Move or delete %3 of them, then update again.",
                      "The folder \"%1\" holds %n link; a folder of the handheld holds at most %2. "
                      "Move or delete %3 of them, then update again.",
                      count),
             {Shown(name), std::to_string(kMaxLinksPerFolder), std::to_string(count - kMaxLinksPerFolder)});
    }
    int k = 0;
    for (const Node* link : folder.ChildNodes()) {
      takeLink(*link, Shown(name), f * kMaxLinksPerFolder + k);
      ++k;
    }
  }
}

static_assert(sizeof(HandheldRecord{}.uniqueId) == pdb::kUniqueIdSize);
static_assert(sizeof(HandheldRecord{}.reserved) == pdb::kReservedSize);

// The marks of every measured link: a kept record's own, dirty; a new record's with a unique ID
// from the seed. The handheld never gives the ID 0, and the IDs have 24 bits: the seed's low ones.
void MarkRecords(MeasuredTree& measured, std::uint32_t seed) {
  std::unordered_set<std::uint32_t> taken;
  for (const MeasuredTree::Link& link : measured.links) {
    if (link.node->Record()) taken.insert(pdb::UniqueIdNumber(link.node->Record()->uniqueId));
  }
  constexpr std::uint32_t kIdMask = 0xFFFFFF;
  measured.marks.reserve(measured.links.size());
  for (const MeasuredTree::Link& link : measured.links) {
    pdb::RecordMarks& marks = measured.marks.emplace_back();
    if (const std::optional<HandheldRecord>& kept = link.node->Record()) {
      marks.attributes = static_cast<std::uint8_t>(kept->attributes | pdb::kRecordDirty);
      marks.uniqueId = kept->uniqueId;
      continue;
    }
    std::uint32_t id = 0;
    do {
      id = seed & kIdMask;
      ++seed;
    } while (id == 0 || taken.contains(id));
    taken.insert(id);
    marks.attributes = pdb::kRecordDirty;
    marks.uniqueId = pdb::UniqueIdOf(id);
  }
  measured.uniqueIdSeed = seed;
}

}  // namespace

std::string HandheldFolderKey(int n) { return "Bookmarks" + std::to_string(n); }

std::string KeptFolderName(std::string_view name, text::CodePage codePage) {
  return text::LeftFitting(codePage, name, kFolderNameBytes);
}

void AdoptWrittenRecords(Tree& handheld, const MeasuredTree& measured) {
  for (std::size_t i = 0; i < measured.links.size(); ++i) {
    // The links are the nodes of `handheld`, which the caller may change.
    Node* node = handheld.Find(measured.links[i].node->Key());
    if (node == nullptr || node != measured.links[i].node || node->Record()) continue;
    node->SetRecord(HandheldRecord{measured.marks[i].attributes, measured.marks[i].uniqueId, {}});
  }
}

bool HoldsHandheldFolders(const Tree& handheld) {
  if (handheld.Count() < kFirstFolderIndex + kHandheldFolderCount - 1) return false;
  const Node& root = handheld.At(1);
  if (root.Key() != kHandheldRootKey || root.ChildCount() != kHandheldFolderCount) return false;
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    const Node& folder = handheld.At(kFirstFolderIndex - 1 + n);
    if (folder.Key() != HandheldFolderKey(n) || folder.Parent() != &root || !folder.Fixed()) return false;
  }
  return true;
}

Node& HandheldFolder(const Tree& handheld, int n) { return handheld.At(kFirstFolderIndex - 1 + n); }

void AddHandheldFolders(Tree& handheld, const std::vector<std::string>& folderNames) {
  handheld.Add(kHandheldRootKey, kHandheldRootText, NodeKind::Folder);
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    handheld.Fix(handheld.AddChild(kHandheldRootKey, HandheldFolderKey(n),
                                   i < folderNames.size() ? folderNames[i] : "", NodeKind::Folder));
  }
}

void StartHandheldTree(Tree& handheld, const pdb::PageNames& pageNames, text::CodePage codePage) {
  std::vector<std::string> names;
  for (const std::string& name : pageNames.names) names.push_back(text::Decode(codePage, name));
  AddHandheldFolders(handheld, names);
  handheld.At(kHandheldRootKey).SetExpanded(true);
  HandheldFolder(handheld, 1).SetExpanded(true);
}

void AddHandheldLink(Tree& handheld, const pdb::BookmarkRecordView& record, const pdb::PdbRecordEntry& entry,
                     int k, text::CodePage codePage) {
  Node& link = handheld.AddChild(HandheldFolderKey(pdb::FolderOfSlot(record.slot)), "key" + std::to_string(k),
                                 text::Decode(codePage, record.title), NodeKind::Link);
  link.SetRecord(HandheldRecord{entry.attributes, entry.uniqueId, record.reserved});
  Link fields;
  text::AppendDecoded(fields.address, codePage, record.url);
  text::AppendDecoded(fields.extraText.emplace(), codePage, record.extraText);
  link.SetFields(std::move(fields));
}

void BuildHandheldTree(Tree& handheld, const pdb::Database& database, text::CodePage codePage) {
  StartHandheldTree(handheld, database.pageNames, codePage);
  int k = 0;
  for (const pdb::BookmarkRecord& record : database.records) {
    AddHandheldLink(handheld, {record.slot, record.title, record.extraText, record.url, record.reserved},
                    database.entries.at(static_cast<std::size_t>(k)), k, codePage);
    ++k;
  }
}

CollectedTree CollectHandheldTree(const Tree& handheld, text::CodePage codePage) {
  CollectedTree collected;
  EachLinkToWrite(handheld, codePage, collected.names,
                  [&collected, codePage](const Node& link, const std::string& folderName, int slot) {
                    collected.records.push_back(LinkRecord(link, folderName, slot, codePage));
                  });
  return collected;
}

MeasuredTree MeasureHandheldTree(const Tree& handheld, std::uint32_t uniqueIdSeed, text::CodePage codePage) {
  MeasuredTree measured;
  measured.codePage = codePage;
  EachLinkToWrite(handheld, codePage, measured.names,
                  [&measured, codePage](const Node& link, const std::string& folderName, int slot) {
                    measured.links.push_back({&link, folderName, slot});
                    measured.sizes.push_back(LinkSizes(link, folderName, codePage));
                  });
  MarkRecords(measured, uniqueIdSeed);
  return measured;
}

void WriteHandheldRecords(const MeasuredTree& measured, const std::function<void(std::string_view)>& put) {
  // Small records go out in pieces of about this size, so a database of many links is not
  // written with a call per link.
  constexpr std::size_t kPieceSize = std::size_t{1} << 20;
  std::string piece;
  for (std::size_t i = 0; i < measured.links.size(); ++i) {
    const MeasuredTree::Link& link = measured.links[i];
    const pdb::BookmarkRecord record = LinkRecord(*link.node, link.folderName, link.slot, measured.codePage);
    const pdb::RecordSizes sizes = pdb::SizesOf(record);
    const pdb::RecordSizes& expected = measured.sizes[i];
    if (sizes.title != expected.title || sizes.extraText != expected.extraText || sizes.url != expected.url) {
      throw Error(
          FailureKind::Program,
          Message{i18n::Tr("Handheld database", "The link \"%1\" changed while the database was written."),
                  {Shown(link.node->Text())}});
    }
    pdb::AppendRecord(piece, record);
    if (piece.size() >= kPieceSize) {
      put(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) put(piece);
}

std::optional<std::string> WhyTextCannotBeStored(const Node& node, std::string_view text,
                                                 text::CodePage codePage) {
  const Node* parent = node.Parent();
  if (parent == nullptr) return std::nullopt;
  try {
    if (node.IsFolder()) {
      const std::string name = KeptFolderName(text, codePage);
      FileText(name, {TextOf::FolderName, {}, Shown(name)}, codePage);
    } else {
      FileText(text, {TextOf::Title, Shown(text), Shown(KeptFolderName(parent->Text(), codePage))}, codePage);
    }
  } catch (const Error& refusal) {
    if (!refusal.Is(FailureKind::TreeNotWritable)) throw;
    return refusal.what();
  }
  return std::nullopt;
}

}  // namespace linkstow
