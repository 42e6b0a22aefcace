// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/pass_progress.h"
#include "platform/translation.h"
#include "platform/ui_seams.h"
#include "trees/tree.h"

namespace linkstow {

// Handheld folder n (1 … 10) is paired with the computer folder "Bookmarks\Links " + n as two
// digits, by position alone.

inline constexpr const char* kLinksSynchronized = LSW_TR_NOOP("Synchronize", "Links Synchronized.");
// Said instead when the pass was cancelled; %1 is how many links it had copied by then.
inline constexpr const char* kSynchronizeCancelled =
    LSW_TR_NOOP("Synchronize", "Synchronize was cancelled. Links copied to the computer before then: %1.");

// Why a handheld link that the paired folder lacks was not copied.
enum class SkipReason {
  FolderMissing,         // the paired "Links" folder is not in the computer tree
  NameTaken,             // a node or a folder of the computer tree already has the new link's key or file
  WouldOverwrite,        // its file is another link's file, or a file already on disk
  WriteFailed,           // the shortcut file could not be written
  UnsafeAddress,         // its address would change the shortcut file's lines (UnsafeAddressReason)
  AmbiguousAddress,      // its address or ExtraText holds U+0001 (HoldsFieldSeparator)
  HeldByAnotherAddress,  // the file of its title is there, holding another address
};

struct SkippedLink {
  int folder = 0;  // handheld folder number, 1 … 10
  std::string title;
  SkipReason reason = SkipReason::WriteFailed;
  std::string why;   // the reason as the user reads it
  int position = 0;  // the link's place in its handheld folder, from 0
};

enum class SyncEnd {
  NotRun,     // the handheld tree holds no database, or is being loaded
  Declined,   // the user answered No to the duplicate warning
  Completed,  // the pass ran to its end and said "Links Synchronized."
  Cancelled,  // the pass was stopped between two links; what it copied before then stays
};

struct SyncOutcome {
  SyncEnd end = SyncEnd::NotRun;
  int copied = 0;
  std::vector<SkippedLink> skipped;
};

// A handheld link that a pass will copy, and where to.
struct PlannedCopy {
  int folder = 0;    // handheld folder number, 1 … 10
  int position = 0;  // the link's place in it, from 0
  std::string title;
  std::string url;
  std::optional<std::string> extraText;  // the handheld link's, which the new node takes along
  std::string folderKey;                 // the "Links" folder it goes into
  std::string file;                      // its new shortcut file, the key of its new node
  files::KnownFolder known;              // what the pass knows of the folder when the file is written
};

// What a pass will do, in the handheld's order: the links it copies and the ones it skips.
struct SyncPlan {
  std::vector<PlannedCopy> copies;
  std::vector<SkippedLink> skipped;
};

// Everything "Synchronize" would copy and skip, as it would copy and skip it, written nowhere:
// the pass itself carries out this plan. Only a write that fails when the pass makes it (a full
// disk, a folder made read-only meanwhile) is not foreseen. The pass plans each folder so and
// carries its plan out before it looks at the next. An empty plan when the handheld tree holds no database.
SyncPlan PlanSynchronize(const Tree& handheld, const Tree& computer, std::string_view favoritesPath);

// The message that lists the links a pass did not copy, one "Bookmark NN: title" line with its
// reason for each: first those it left out, then, apart, those whose shortcut file could not be
// written (SkipReason::WriteFailed). Empty when there are none.
std::string SkippedLinksMessage(const std::vector<SkippedLink>& skipped);

// How many links of the pass could not be written (SkipReason::WriteFailed).
int UnwrittenLinks(const SyncOutcome& outcome);

// "Synchronize": warns about handheld links that share a title, then copies every handheld link
// that its paired "Links 01" … "Links 10" folder lacks into it as a shortcut file and a node.
// A link counts as present when a node of its title is there, or when the file at its safe
// path holds its address (a copy an earlier run made under a safe file name). A link whose
// title is there as a link of another address is left out and listed, as is one whose
// address or ExtraText holds U+0001 (the writer of the database refuses it too).
// The handheld tree is never changed, and no existing file is replaced: a link whose file would
// take another's place, or that cannot be written, is skipped and listed before
// "Links Synchronized.". What it copies and skips is PlanSynchronize's plan.
// `computer` holds the Favorites folder at `favoritesPath`. `progress` is told of the pass's
// steps (WriteSynchronizedLinks) and may stop it between two links.
SyncOutcome Synchronize(const Tree& handheld, Tree& computer, std::string_view favoritesPath, Seams& seams,
                        PassProgress& progress = NoPassProgress());

// Synchronize in its three steps, for a window that writes on a worker thread.
// First the duplicate warning: false when the user answered No, or there is no database.
bool ConfirmSynchronize(const Tree& handheld, Seams& seams);

// The shortcut files of a pass, written, each whole, and the links left out, changing neither
// tree; no view need follow the trees meanwhile, but neither may change.
struct SyncWrites {
  std::vector<PlannedCopy> written;  // in the handheld's order
  std::vector<SkippedLink> skipped;  // as SyncOutcome lists them
  bool cancelled = false;
};
// Then the files: folder by folder, each planned and then written. `progress` hears how many of
// the handheld's links the pass has dealt with, of all of them, after each folder's plan and
// after each file, and is asked there whether to stop: a pass stopped so keeps what it wrote.
SyncWrites WriteSynchronizedLinks(const Tree& handheld, const Tree& computer, std::string_view favoritesPath,
                                  PassProgress& progress = NoPassProgress());
// Last, on the window's thread: the written links' nodes added to the computer tree, and what the
// pass did said: the links left out, then "Links Synchronized." or kSynchronizeCancelled.
SyncOutcome ShowSynchronizedLinks(Tree& computer, SyncWrites writes, Seams& seams);

}  // namespace linkstow
