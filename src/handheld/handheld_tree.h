// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shape of the handheld tree, and the one place that knows it: the root at position 1, the
// ten folders (the database's pages) at positions 2 to 11 under the keys "Bookmarks1" to
// "Bookmarks10", and at most ten links in each, as the database holds them. The loader builds
// the tree here from a parsed database and the writer collects it back here; whoever else needs
// the folders (Synchronize, the drops, an exporter) asks these functions instead of counting
// positions itself.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handheld/pdb_format.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "trees/tree.h"

namespace linkstow {

inline constexpr const char* kHandheldRootKey = "Root";
inline constexpr const char* kHandheldRootText = "Database";
inline constexpr int kHandheldFolderCount = static_cast<int>(pdb::kFolderCount);
// A handheld folder is one page of the database: ten slots.
inline constexpr int kMaxLinksPerFolder = pdb::kLinksPerFolder;
// The database keeps a folder's name in a field of 16 bytes: 16 characters of Windows-1252, 8 of
// Shift-JIS's double-byte ones.
inline constexpr std::size_t kFolderNameBytes = pdb::kFolderNameSize;

// The part of a folder's name the database keeps in the handheld's character set: as many whole
// characters as fit its field, never half a double-byte one.
std::string KeptFolderName(std::string_view name, text::CodePage codePage);

// The key of folder n (1 … 10): "Bookmarks" + n.
std::string HandheldFolderKey(int n);

// Whether the tree holds the root and, at positions 2 to 11, its ten fixed folders under their keys.
bool HoldsHandheldFolders(const Tree& handheld);

// Folder n (1 … 10), the node at position n + 1. Raises an Error when the tree does not hold it.
Node& HandheldFolder(const Tree& handheld, int n);

// The root and the ten folders with these names (texts of the tree, not of the file), all
// collapsed and fixed in their places (Tree::Fix): no removal can delete or reorder them. The
// tree must be empty.
void AddHandheldFolders(Tree& handheld, const std::vector<std::string>& folderNames);

// Fills an empty tree from a parsed database: the folders (the root and the first one expanded),
// then the links in record-list order,
// each under the folder its slot names, keyed "key0", "key1", …, with the record's URL and ExtraText,
// and carrying the record's attributes, unique ID and reserved bytes (Node::Record). The file's
// texts are read in `codePage`, the handheld's character set.
void BuildHandheldTree(Tree& handheld, const pdb::Database& database, text::CodePage codePage);
// BuildHandheldTree in its two steps, for a loader that hands the records out one at a time:
// the folders, then each link, the k-th (from 0) of the database, whose record-list entry is
// `entry`.
void StartHandheldTree(Tree& handheld, const pdb::PageNames& pageNames, text::CodePage codePage);
void AddHandheldLink(Tree& handheld, const pdb::BookmarkRecordView& record, const pdb::PdbRecordEntry& entry,
                     int k, text::CodePage codePage);

// The tree as the writer puts it in a database: the ten folder names, and the links of every
// folder in tree order, the k-th link of folder f (0 … 9) in slot 10 f + k, the texts in the
// handheld's character set.
struct CollectedTree {
  pdb::PageNames names;
  std::vector<pdb::BookmarkRecord> records;  // in writing order
};

// Raises an Error of the kind TreeNotWritable when the tree cannot be written as it stands (no
// database in it, a folder of more than ten links, a text the file cannot hold), saying why in
// words for the user.
CollectedTree CollectHandheldTree(const Tree& handheld, text::CodePage codePage);

// The tree as the writer streams it into a database: checked as CollectHandheldTree checks it,
// with the size and the record-list marks of every record, but each link is made into the
// file's bytes only when its record is written, so the texts of a large tree are not held twice.
//
// A link loaded from the database keeps its record's attributes, with the dirty bit set, and its
// unique ID. Every other link is a new record: the attributes 0x40 and a unique ID from the seed
// that no other link uses, in writing order, the seed moving past each one given.
struct MeasuredTree {
  struct Link {
    const Node* node;
    std::string folderName;  // as messages show it
    int slot;
  };
  pdb::PageNames names;                 // the six bytes after them zero: the old database's are the writer's
  std::vector<Link> links;              // in writing order
  std::vector<pdb::RecordSizes> sizes;  // one per link
  std::vector<pdb::RecordMarks> marks;  // one per link
  std::uint32_t uniqueIdSeed = 0;       // the header's seed after the new records' IDs
  text::CodePage codePage = text::kDefaultCodePage;  // the records' texts are written in it
};

// Raises an Error of the kind TreeNotWritable when the tree cannot be written as it stands.
// `uniqueIdSeed` is the old database header's.
MeasuredTree MeasureHandheldTree(const Tree& handheld, std::uint32_t uniqueIdSeed, text::CodePage codePage);

// The records of the measured links, in writing order, handed to `put` in pieces. The tree must
// be as it was measured; a link whose size no longer matches raises an Error.
void WriteHandheldRecords(const MeasuredTree& measured, const std::function<void(std::string_view)>& put);

// Once the measured tree is the database on disk, its new links are records of that database:
// each takes the attributes and unique ID it was written with, so that the next write, which
// reads the tree again without a reload, gives them the same IDs and not fresh ones (the device
// would take every such link for a new record at each HotSync). `handheld` is the measured tree.
void AdoptWrittenRecords(Tree& handheld, const MeasuredTree& measured);

// Whether the database, in the handheld's character set, can hold `text` as the new text of
// `node`: the name of one of the ten folders (as far as KeptFolderName, which is all that is
// written) or the title of a link. Nothing when it can; else why not, in the words CollectHandheldTree would
// refuse the tree with. The root's text is never written, so any text will do for it.
std::optional<std::string> WhyTextCannotBeStored(const Node& node, std::string_view text,
                                                 text::CodePage codePage);

}  // namespace linkstow
