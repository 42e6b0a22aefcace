// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "File" > "Import Bookmarks..." and "Export Bookmarks..." without any widget: a tree written to
// a bookmark HTML file, and a bookmark file or a browser's own store read into a new folder
// under Favorites or into one handheld folder, with the one message that says how it went. The
// window's dialogs choose; everything they choose between and everything done with the choice
// lies here.

#include <cstddef>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/session.h"
#include "exchange/bookmark_collection.h"
#include "exchange/browser_profiles.h"
#include "exchange/favorites_import.h"
#include "platform/pass_progress.h"

namespace linkstow {

enum class ExportedTree { Computer, Handheld };

// The name the save dialog offers: "Favorites.html" or "Handheld Bookmarks.html".
std::string ExportFileName(ExportedTree tree);

// Writes the tree to `path` as the bookmark file browsers import, whole or not at all (a file
// that was there stays as it was when the write fails), and answers how many links it holds.
// Raises an Error when the tree holds nothing to write (no Favorites folder shown, no database
// loaded) or when the file cannot be written.
std::size_t ExportBookmarks(const Session& session, ExportedTree tree, const std::string& path);

// Where an import's bookmarks come from.
struct ImportSource {
  enum class Kind { HtmlFile, Firefox, Chromium };
  Kind kind = Kind::HtmlFile;
  std::string path;  // the HTML file, the Firefox profile folder or the Chromium-family Bookmarks file
  std::string name;  // what the new folder under Favorites is named after: the file's name, the browser's
};

ImportSource HtmlFileSource(const std::string& path);
ImportSource BrowserProfileSource(const exchange::BrowserProfile& profile);
// How the import dialog lists a profile: "Firefox: default-release (default)".
std::string BrowserProfileLabel(const exchange::BrowserProfile& profile);

struct ImportedBookmarks {
  exchange::BookmarkCollection collection;
  std::vector<exchange::SkippedBookmark> skipped;  // what the source held that is not carried
};

// Reads the source; an Error names the file when it is missing, no bookmark store at all, or
// holds no link (not even one that would be left out).
ImportedBookmarks ReadImportSource(const ImportSource& source);

// The handheld folders an import can fill, as the import dialog lists them ("Mail (7 of 10)"),
// folder n at index n - 1; empty when the handheld tree holds no database.
std::vector<std::string> HandheldFolderChoices(const Session& session);

struct ImportOutcome {
  bool intoHandheld = false;  // into a handheld folder, else into a new folder under Favorites
  std::string folderName;     // that folder's name: "Firefox 2026-12-21", "Mail"
  std::size_t imported = 0;
  std::vector<exchange::SkippedBookmark> skipped;  // the source's and the destination's, in that order
  std::vector<std::string> notes;
  bool cancelled = false;  // a computer import keeps the `imported` links it wrote before then
  std::vector<exchange::PlacedBookmark> placed;  // each link imported, and its file or folder
};

// A new folder under Favorites, named after the source and the local date on `when`, shown in
// the computer tree as a load would show it. Nothing that exists is written over; a cancelled
// import keeps the shortcut files it wrote before the cancel, each whole, and shows them. Raises
// an Error when the computer tree shows no Favorites folder or the new folder cannot be made.
ImportOutcome ImportIntoComputerTree(Session& session, const ImportSource& source,
                                     const ImportedBookmarks& read, std::time_t when,
                                     PassProgress& progress = NoPassProgress());

// ImportIntoComputerTree in two halves, for a window that runs the long one on a worker thread:
// the files written and the new folder read back, changing neither of the session's trees, and
// then, on the window's thread, the computer tree shown it and the outcome.
struct WrittenImport {
  exchange::FavoritesImport result;
  std::unique_ptr<Tree> folder;  // the new folder as a load reads it; null when none was kept
};
WrittenImport WriteImportIntoFavorites(const Session& session, const ImportSource& source,
                                       const ImportedBookmarks& read, std::time_t when,
                                       PassProgress& progress = NoPassProgress());
ImportOutcome ShowWrittenImport(Session& session, const ImportedBookmarks& read, WrittenImport written);

// Handheld folder `folder` (1 ... 10) filled up to its ten links and, given `folderName`,
// renamed to as much of it as the handheld keeps. Only the tree changes: the database is
// written by "Update Bookmarks". A cancelled import leaves the tree as it was. Raises an Error
// when it holds no database.
ImportOutcome ImportIntoHandheldTree(Session& session, int folder, const ImportedBookmarks& read,
                                     const std::optional<std::string>& folderName = std::nullopt,
                                     PassProgress& progress = NoPassProgress());

// What ImportIntoComputerTree and ImportIntoHandheldTree would do with the same choice and the
// same `when`, through the same checks, writing nothing and changing neither tree: the import's
// preview. Raises the same Errors.
ImportOutcome PlanImportIntoComputerTree(const Session& session, const ImportSource& source,
                                         const ImportedBookmarks& read, std::time_t when);
ImportOutcome PlanImportIntoHandheldTree(const Session& session, int folder, const ImportedBookmarks& read,
                                         const std::optional<std::string>& folderName = std::nullopt);

// Links listed one by one in the report; the rest are counted, so that an import of a large file
// into a handheld folder still gives a message that fits on the screen.
inline constexpr std::size_t kListedSkippedLinks = 40;

// The one message after an import: how many links went where, every link left out with its
// reason (the first kListedSkippedLinks of them, then how many more), and the notes.
std::string ImportReportText(const ImportOutcome& outcome);

}  // namespace linkstow
