// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bookmark_transfer.h"

#include <algorithm>

#include "exchange/bookmark_html_reader.h"
#include "exchange/bookmark_html_writer.h"
#include "exchange/chromium_bookmarks.h"
#include "exchange/favorites_import.h"
#include "exchange/firefox_places.h"
#include "exchange/handheld_import.h"
#include "exchange/tree_collections.h"
#include "handheld/handheld_tree.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// Carries bookmarks out of a session's trees into an HTML file, and from files or browser stores
// into those trees. An export turns either tree into a BookmarkCollection and writes that. An
// import starts with an ImportSource, which ReadImportSource turns into ImportedBookmarks; these
// go to the computer tree or to a handheld folder, and both ways end in an ImportOutcome that
// ImportReportText puts into words. The computer import has a half that writes files and a half
// that changes the tree, to be called in that order. The Plan functions take the same input and
// give the same kind of outcome for a preview.
constexpr const char* kLineEnd = "\r\n";

// The Favorites folder is preferred, but a tree that does not show it still exports its first
// root; only a tree without roots raises the Error. The reference points into the session's tree,
// so it must not outlive a change to that tree.
const Node& ComputerTop(const Session& session) {
  if (const Node* favorites = session.computer.Find(session.favoritesPath)) return *favorites;
  if (!session.computer.Roots().empty()) return *session.computer.Roots().front();
  throw Error(i18n::Tr("Import and export", "The computer tree is empty, so there is nothing to export."));
}

}  // namespace

std::string ExportFileName(ExportedTree tree) {
  return tree == ExportedTree::Computer ? "Favorites.html" : "Handheld Bookmarks.html";
}

std::size_t ExportBookmarks(const Session& session, ExportedTree tree, const std::string& path) {
  const exchange::BookmarkCollection collection =
      tree == ExportedTree::Computer ? exchange::CollectionFromComputerTree(ComputerTop(session))
                                     : exchange::CollectionFromHandheldTree(session.handheld);
  // The whole HTML text is built before the file is touched, so an Error while building it leaves
  // the file alone. The count is returned only after the write succeeded.
  files::WriteFileAtomically(path, exchange::WriteBookmarkHtml(collection));
  return collection.LinkCount();
}

ImportSource HtmlFileSource(const std::string& path) {
  std::string name = FileNameFromPath(path);
  // The name later becomes part of the new folder's name, so a path that yields no file name
  // stands in for it whole.
  if (name.empty()) name = path;
  return {ImportSource::Kind::HtmlFile, path, std::move(name)};
}

ImportSource BrowserProfileSource(const exchange::BrowserProfile& profile) {
  // Only two readers exist for browsers: a kind outside the Chromium family is read as Firefox. A
  // new browser kind that is neither needs its own case here and in ReadSource.
  const bool chromium = exchange::IsChromiumFamily(profile.kind);
  return {chromium ? ImportSource::Kind::Chromium : ImportSource::Kind::Firefox, profile.path,
          exchange::BrowserKindName(profile.kind)};
}

std::string BrowserProfileLabel(const exchange::BrowserProfile& profile) {
  const std::string browser = exchange::BrowserKindName(profile.kind);
  // The two forms are separate texts, so a translation can place the default mark where its
  // language wants it.
  return profile.isDefault
             ? i18n::Arg(i18n::Tr("Import and export", "%1: %2 (default)"), {browser, profile.name})
             : i18n::Arg(i18n::Tr("Import and export", "%1: %2"), {browser, profile.name});
}

namespace {

// Brings the result types of the different readers into one shape: the collection, and the links
// the reader left out. It does not judge whether anything was found; ReadImportSource does that.
ImportedBookmarks ReadSource(const ImportSource& source) {
  switch (source.kind) {
    case ImportSource::Kind::HtmlFile: {
      exchange::HtmlBookmarks read = exchange::ReadBookmarkHtml(files::ReadFile(source.path));
      return {std::move(read.collection), std::move(read.skipped)};
    }
    case ImportSource::Kind::Chromium: {
      exchange::BrowserStoreRead read = exchange::ReadChromiumBookmarks(source.path, source.name);
      return {std::move(read.bookmarks), std::move(read.skipped)};
    }
    // Firefox leaves the switch because its reader is there only in builds with
    // LINKSTOW_FIREFOX_BOOKMARKS; the code after the switch either reads the profile or raises an
    // Error that tells the user the way round by HTML file.
    case ImportSource::Kind::Firefox:
      break;
  }
#ifdef LINKSTOW_FIREFOX_BOOKMARKS
  exchange::BrowserStoreRead read = exchange::ReadFirefoxBookmarks(source.path, source.name);
  return {std::move(read.bookmarks), std::move(read.skipped)};
#else
  throw Error(i18n::Arg(
      i18n::Tr(
          "Import and export",
          "This build of Linkstow cannot read Firefox's bookmarks (\"%1\"). Export them from Firefox as an "
          "HTML file "
          "and import that file."),
      {source.path}));
#endif
}

}  // namespace

// Both conditions must hold for the Error. A source whose links were all left out has no links but
// a filled skipped list, and it passes, so that the report can give the reason for each.
ImportedBookmarks ReadImportSource(const ImportSource& source) {
  ImportedBookmarks read = ReadSource(source);
  // The bookmark file reader takes any bytes: a file chosen by mistake reads as no links at all,
  // and would leave an empty folder under Favorites.
  if (read.collection.LinkCount() == 0 && read.skipped.empty()) {
    throw Error(i18n::Arg(
        i18n::Tr("Import and export", "\"%1\" holds no bookmarks, so nothing was imported."), {source.path}));
  }
  return read;
}

std::vector<std::string> HandheldFolderChoices(const Session& session) {
  std::vector<std::string> choices;
  // The check comes before HandheldFolder is asked for anything; without a database the list is
  // empty, not an Error.
  if (!HoldsHandheldFolders(session.handheld)) return choices;
  // Handheld folders count from 1 while the list counts from 0, so the entry at index 6 is folder
  // 7, the number the import functions take.
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    const Node& folder = HandheldFolder(session.handheld, n);
    choices.push_back(
        i18n::Arg(i18n::Tr("Import and export", "%1 (%2 of %3)"),
                  {folder.Text(), std::to_string(folder.ChildCount()), std::to_string(kMaxLinksPerFolder)}));
  }
  return choices;
}

namespace {

// Shared by the import and its preview, so both refuse with the same message. It has to run before
// the import into Favorites, which creates files.
void RequireFavorites(const Session& session) {
  if (!session.computer.Contains(session.favoritesPath)) {
    throw Error(
        i18n::Tr("Import and export",
                 "The computer tree shows no Favorites folder to import into, so nothing was imported."));
  }
}

// Takes the import's result by value to move its list of placed links, but copies the skipped
// links out of the bookmarks read, so the caller can use the same ones for a preview and then for
// the import. The notes stay empty and intoHandheld stays false.
ImportOutcome ComputerOutcome(const ImportedBookmarks& read, exchange::FavoritesImport result) {
  ImportOutcome outcome;
  outcome.folderName = result.folderName;
  outcome.imported = result.imported;
  outcome.cancelled = result.cancelled;
  outcome.placed = std::move(result.placed);
  outcome.skipped = read.skipped;
  outcome.skipped.insert(outcome.skipped.end(), result.skipped.begin(), result.skipped.end());
  return outcome;
}

ImportOutcome HandheldOutcome(const ImportedBookmarks& read, exchange::HandheldImport result) {
  ImportOutcome outcome;
  outcome.intoHandheld = true;
  outcome.folderName = result.folderName;
  outcome.imported = result.imported;
  outcome.cancelled = result.cancelled;
  outcome.placed = std::move(result.placed);
  outcome.skipped = read.skipped;
  // The source's skipped links stay in front of the destination's, and since the report lists only
  // the first ones, those of the source are the last to be cut.
  outcome.skipped.insert(outcome.skipped.end(), result.skipped.begin(), result.skipped.end());
  outcome.notes = std::move(result.notes);
  return outcome;
}

}  // namespace

ImportOutcome ImportIntoComputerTree(Session& session, const ImportSource& source,
                                     const ImportedBookmarks& read, std::time_t when,
                                     PassProgress& progress) {
  // The argument is worked out before ShowWrittenImport starts, so when the writing raises an
  // Error the computer tree has not been changed.
  return ShowWrittenImport(session, read, WriteImportIntoFavorites(session, source, read, when, progress));
}

WrittenImport WriteImportIntoFavorites(const Session& session, const ImportSource& source,
                                       const ImportedBookmarks& read, std::time_t when,
                                       PassProgress& progress) {
  RequireFavorites(session);
  WrittenImport written;
  // The time comes from the caller instead of the clock, so a preview and the import that follows
  // it ask for the same folder name, even across midnight.
  written.result = exchange::ImportIntoFavorites(read.collection, session.favoritesPath,
                                                 exchange::ImportFolderName(source.name, when), progress);
  // Reading the folder back belongs to this half because it is file work too; only the change to
  // the tree is left for the window's thread.
  written.folder = exchange::ReadImportedFolder(written.result);
  return written;
}

ImportOutcome ShowWrittenImport(Session& session, const ImportedBookmarks& read, WrittenImport written) {
  // Only a plain pointer is handed over: `written` keeps ownership and frees the folder when this
  // function returns.
  exchange::ShowReadFolder(session.computer, session.favoritesPath, written.folder.get());
  return ComputerOutcome(read, std::move(written.result));
}

ImportOutcome PlanImportIntoComputerTree(const Session& session, const ImportSource& source,
                                         const ImportedBookmarks& read, std::time_t when) {
  // The same check and the same folder name as in WriteImportIntoFavorites; a change to either has
  // to be made in both, or the preview no longer matches the import.
  RequireFavorites(session);
  return ComputerOutcome(read, exchange::PlanFavoritesImport(read.collection, session.favoritesPath,
                                                             exchange::ImportFolderName(source.name, when)));
}

ImportOutcome ImportIntoHandheldTree(Session& session, int folder, const ImportedBookmarks& read,
                                     const std::optional<std::string>& folderName, PassProgress& progress) {
  // The character set comes from the session, here and in the preview, so both work with the same
  // one. No file is written; only the tree in the session changes.
  exchange::HandheldImport result = exchange::ImportIntoHandheldFolder(
      session.handheld, folder, read.collection, session.handheldCodePage, folderName, progress);
  return HandheldOutcome(read, std::move(result));
}

ImportOutcome PlanImportIntoHandheldTree(const Session& session, int folder, const ImportedBookmarks& read,
                                         const std::optional<std::string>& folderName) {
  // The arguments match those of ImportIntoHandheldFolder except for the progress. The session is
  // const, so the tree to be filled is only read.
  return HandheldOutcome(read, exchange::PlanHandheldImport(session.handheld, folder, read.collection,
                                                            session.handheldCodePage, folderName));
}

std::string ImportReportText(const ImportOutcome& outcome) {
  const int imported = static_cast<int>(outcome.imported);
  // A cancelled import that placed nothing gets a text without a folder name. Both cancelled cases
  // return early, so their message has neither the skipped links nor the notes.
  if (outcome.cancelled && imported == 0)
    return i18n::Tr("Import and export", "The import was cancelled. Nothing was imported.");
  if (outcome.cancelled) {
    // An import into Favorites keeps the shortcuts it wrote before the Cancel, each whole.
    return i18n::Arg(
        outcome.intoHandheld
            ? i18n::Tr(
                  "Import and export",
                  "The import was cancelled. The %n links imported before then are in handheld folder "
                  "\"%1\".",
                  "The import was cancelled. The link imported before then is in handheld folder \"%1\".",
                  imported)
            : i18n::Tr(
                  "Import and export",
                  "The import was cancelled. The %n links imported before then are in the new folder \"%1\" "
                  "under Favorites.",
                  "The import was cancelled. The link imported before then is in the new folder \"%1\" "
                  "under Favorites.",
                  imported),
        {outcome.folderName});
  }
  // Tr picks the plural or singular text by the count and fills in %n, and then Arg puts the
  // folder name in place of %1. One imported link gives "1 link was imported into ...".
  std::string text =
      outcome.intoHandheld
          ? i18n::Arg(i18n::Tr("Import and export", "%n links were imported into handheld folder \"%1\".",
                               "%n link was imported into handheld folder \"%1\".", imported),
                      {outcome.folderName})
          : i18n::Arg(i18n::Tr("Import and export",
                               "%n links were imported into the new folder \"%1\" under Favorites.",
                               "%n link was imported into the new folder \"%1\" under Favorites.", imported),
                      {outcome.folderName});
  if (!outcome.skipped.empty()) {
    text += std::string(kLineEnd) + kLineEnd + i18n::Tr("Import and export", "Not imported:") + kLineEnd;
    // With 45 skipped links and a limit of 40, 40 are listed and the line after the loop says "...
    // and 5 more."; with exactly 40 that line is left out.
    const std::size_t listed = std::min(outcome.skipped.size(), kListedSkippedLinks);
    for (std::size_t i = 0; i < listed; ++i) {
      const exchange::SkippedBookmark& link = outcome.skipped[i];
      const std::string title = link.title.empty() ? i18n::Tr("Import and export", "(no title)") : link.title;
      // A link without an address gets a form of its own, which avoids an empty pair of angle
      // brackets.
      text += link.address.empty() ? i18n::Arg(i18n::Tr("Import and export", "%1: %2"), {title, link.reason})
                                   : i18n::Arg(i18n::Tr("Import and export", "%1 <%2>: %3"),
                                               {title, link.address, link.reason});
      text += kLineEnd;
    }
    if (outcome.skipped.size() > listed) {
      text += i18n::Tr("Import and export", "... and %n more.", nullptr, outcome.skipped.size() - listed) +
              kLineEnd;
    }
  }
  if (!outcome.notes.empty()) {
    // A blank line before the notes; the list of links, when there is one, ends its own line.
    text += outcome.skipped.empty() ? std::string(kLineEnd) + kLineEnd : std::string(kLineEnd);
    // Each note ends its own line, as the skipped links do, so the parts can be joined without
    // knowing which one is last; the loop that follows takes the line ends off the end of the
    // message.
    for (const std::string& note : outcome.notes) text += note + kLineEnd;
  }
  while (text.size() >= 2 && text.ends_with(kLineEnd)) text.resize(text.size() - 2);
  return text;
}

}  // namespace linkstow
