// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editing session: the places start-up found, the two trees and the database header last
// read or written.
// Every tree handler works on this; the window's own state (the "User:" box, which buttons are
// enabled) lies above it.

#include <optional>
#include <string>

#include "handheld/database_files.h"
#include "handheld/pdb_format.h"
#include "platform/code_page.h"
#include "trees/tree.h"

namespace linkstow {

struct Session {
  // Set at start-up.
  std::string favoritesPath;
  std::string palmDesktopFolder;
  std::string databasePath;  // a database chosen by hand; empty when none
  // The handheld's character set, which its database does not say: the settings' choice. The
  // handheld tree is read, checked and written in it.
  text::CodePage handheldCodePage = text::kDefaultCodePage;

  Tree computer;  // TreeView1
  Tree handheld;  // TreeView2

  // The database header last read or written (all zero before), for the Info report.
  pdb::HeaderBytes lastHeader{};

  // The database file the handheld tree was last loaded from or written to, and what it was
  // then, so "Update Bookmarks" can tell whether another program has written it since.
  std::string loadedDatabase;
  std::optional<DatabaseStamp> loadedStamp;
};

}  // namespace linkstow
