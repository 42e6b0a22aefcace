// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Preview Synchronize..." and an import's preview list before anything is written: a
// summary and tables of texts, which the window shows as they are.

#include <string>
#include <string_view>
#include <vector>

#include "app/bookmark_transfer.h"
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

// Synchronize's plan: every link it would copy with its address and new file, every one it would
// skip with the reason. `duplicateReport` (DuplicateTitleReport) not empty: the pass will first
// ask whether to go on, and the plan is that of a Yes.
PreviewLists SynchronizePreview(const SyncPlan& plan, std::string_view duplicateReport);

// An import's plan (PlanImportIntoComputerTree, PlanImportIntoHandheldTree): every link with the
// file or handheld folder it would go to, every one left out with the reason, and the notes.
PreviewLists ImportPreview(const ImportOutcome& planned);

}  // namespace linkstow
