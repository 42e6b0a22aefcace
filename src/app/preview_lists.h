// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Preview Synchronize..." and an import's preview list before anything is written: a
// summary and tables of texts, which the window shows as they are.

#include <string>
#include <string_view>
#include <vector>

#include "app/bookmark_transfer.h"
#include "platform/translation.h"
#include "sync/synchronize.h"

namespace linkstow {

struct PreviewTable {
  std::string caption;  // "To be copied (3):"
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;  // one text for each column
};

struct PreviewLists {
  std::string title;    // the window's caption
  std::string summary;  // lines separated by "\n"
  std::vector<PreviewTable> tables;
};

// The names of the handheld tree's ten folders, as the tree shows them; empty when it holds no
// database.
std::vector<std::string> HandheldFolderNames(const Tree& handheld);

// A handheld folder as the previews name it: its name and the Favorites folder it pairs with,
// "Daily (Links 01)"; "Bookmark 01 (Links 01)" for a folder without a name.
inline constexpr const char* kPairedFolder = LSW_TR_NOOP("Previews", "%1 (%2)");
std::string PairedFolderName(const std::vector<std::string>& folderNames, int folder);

// Synchronize's plan: every link it would copy with its address and new file, every one it would
// skip with the reason, each under its handheld folder's name (`folderNames`, HandheldFolderNames).
// `duplicateReport` (DuplicateTitleReport) not empty: the pass will first ask whether to go on, and
// the plan is that of a Yes.
PreviewLists SynchronizePreview(const SyncPlan& plan, std::string_view duplicateReport,
                                const std::vector<std::string>& folderNames);

// An import's plan (PlanImportIntoComputerTree, PlanImportIntoHandheldTree): every link with the
// file or handheld folder it would go to, every one left out with the reason, and the notes.
PreviewLists ImportPreview(const ImportOutcome& planned);

// What an import did, when it left links out: the summary and notes of ImportReportText, and
// every link left out with its address and reason in a list of its own, however many there are.
PreviewLists ImportResultLists(const ImportOutcome& outcome);

}  // namespace linkstow
