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
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace linkstow {
namespace {

constexpr const char* kLineEnd = "\r\n";

const Node& ComputerTop(const Session& session) {
  if (const Node* favorites = session.computer.Find(session.favoritesPath)) return *favorites;
  if (!session.computer.Roots().empty()) return *session.computer.Roots().front();
  throw Error("The computer tree is empty, so there is nothing to export.");
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Links(std::size_t count) { return std::to_string(count) + (count == 1 ? " link" : " links"); }

}  // namespace

std::string ExportFileName(ExportedTree tree) {
  return tree == ExportedTree::Computer ? "Favorites.html" : "Handheld Bookmarks.html";
}

std::size_t ExportBookmarks(const Session& session, ExportedTree tree, const std::string& path) {
  const exchange::BookmarkCollection collection =
      tree == ExportedTree::Computer ? exchange::CollectionFromComputerTree(ComputerTop(session))
                                     : exchange::CollectionFromHandheldTree(session.handheld);
  files::WriteFileAtomically(path, exchange::WriteBookmarkHtml(collection));
  return collection.LinkCount();
}

ImportSource HtmlFileSource(const std::string& path) {
  std::string name = FileNameFromPath(path);
  if (name.empty()) name = path;
  return {ImportSource::Kind::HtmlFile, path, std::move(name)};
}

ImportSource BrowserProfileSource(const exchange::BrowserProfile& profile) {
  const bool chromium = exchange::IsChromiumFamily(profile.kind);
  return {chromium ? ImportSource::Kind::Chromium : ImportSource::Kind::Firefox, profile.path,
          exchange::BrowserKindName(profile.kind)};
}

std::string BrowserProfileLabel(const exchange::BrowserProfile& profile) {
  std::string label = std::string(exchange::BrowserKindName(profile.kind)) + ": " + profile.name;
  if (profile.isDefault) label += " (default)";
  return label;
}

namespace {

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
    case ImportSource::Kind::Firefox:
      break;
  }
#ifdef LINKSTOW_FIREFOX_BOOKMARKS
  exchange::BrowserStoreRead read = exchange::ReadFirefoxBookmarks(source.path, source.name);
  return {std::move(read.bookmarks), std::move(read.skipped)};
#else
  throw Error("This build of Linkstow cannot read Firefox's bookmarks (\"" + source.path +
              "\"). Export them from Firefox as an HTML file and import that file.");
#endif
}

}  // namespace

ImportedBookmarks ReadImportSource(const ImportSource& source) {
  ImportedBookmarks read = ReadSource(source);
  // The bookmark file reader takes any bytes: a file chosen by mistake reads as no links at all,
  // and would leave an empty folder under Favorites.
  if (read.collection.LinkCount() == 0 && read.skipped.empty()) {
    throw Error("\"" + source.path + "\" holds no bookmarks, so nothing was imported.");
  }
  return read;
}

std::vector<std::string> HandheldFolderChoices(const Session& session) {
  std::vector<std::string> choices;
  if (!HoldsHandheldFolders(session.handheld)) return choices;
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    const Node& folder = HandheldFolder(session.handheld, n);
    choices.push_back(folder.Text() + " (" + std::to_string(folder.ChildCount()) + " of " +
                      std::to_string(kMaxLinksPerFolder) + ")");
  }
  return choices;
}

namespace {

void RequireFavorites(const Session& session) {
  if (!session.computer.Contains(session.favoritesPath)) {
    throw Error("The computer tree shows no Favorites folder to import into, so nothing was imported.");
  }
}

ImportOutcome ComputerOutcome(const ImportedBookmarks& read, exchange::FavoritesImport result) {
  ImportOutcome outcome;
  outcome.destination = "the new folder " + Quoted(result.folderName) + " under Favorites";
  outcome.imported = result.imported;
  outcome.cancelled = result.cancelled;
  outcome.placed = std::move(result.placed);
  outcome.skipped = read.skipped;
  outcome.skipped.insert(outcome.skipped.end(), result.skipped.begin(), result.skipped.end());
  return outcome;
}

ImportOutcome HandheldOutcome(const ImportedBookmarks& read, exchange::HandheldImport result) {
  ImportOutcome outcome;
  outcome.destination = "handheld folder " + Quoted(result.folderName);
  outcome.imported = result.imported;
  outcome.cancelled = result.cancelled;
  outcome.placed = std::move(result.placed);
  outcome.skipped = read.skipped;
  outcome.skipped.insert(outcome.skipped.end(), result.skipped.begin(), result.skipped.end());
  outcome.notes = std::move(result.notes);
  return outcome;
}

}  // namespace

ImportOutcome ImportIntoComputerTree(Session& session, const ImportSource& source,
                                     const ImportedBookmarks& read, std::time_t when,
                                     PassProgress& progress) {
  return ShowWrittenImport(session, read, WriteImportIntoFavorites(session, source, read, when, progress));
}

WrittenImport WriteImportIntoFavorites(const Session& session, const ImportSource& source,
                                       const ImportedBookmarks& read, std::time_t when,
                                       PassProgress& progress) {
  RequireFavorites(session);
  WrittenImport written;
  written.result = exchange::ImportIntoFavorites(read.collection, session.favoritesPath,
                                                 exchange::ImportFolderName(source.name, when), progress);
  written.folder = exchange::ReadImportedFolder(written.result);
  return written;
}

ImportOutcome ShowWrittenImport(Session& session, const ImportedBookmarks& read, WrittenImport written) {
  exchange::ShowReadFolder(session.computer, session.favoritesPath, written.folder.get());
  return ComputerOutcome(read, std::move(written.result));
}

ImportOutcome PlanImportIntoComputerTree(const Session& session, const ImportSource& source,
                                         const ImportedBookmarks& read, std::time_t when) {
  RequireFavorites(session);
  return ComputerOutcome(read, exchange::PlanFavoritesImport(read.collection, session.favoritesPath,
                                                             exchange::ImportFolderName(source.name, when)));
}

ImportOutcome ImportIntoHandheldTree(Session& session, int folder, const ImportedBookmarks& read,
                                     const std::optional<std::string>& folderName, PassProgress& progress) {
  exchange::HandheldImport result = exchange::ImportIntoHandheldFolder(
      session.handheld, folder, read.collection, session.handheldCodePage, folderName, progress);
  return HandheldOutcome(read, std::move(result));
}

ImportOutcome PlanImportIntoHandheldTree(const Session& session, int folder, const ImportedBookmarks& read,
                                         const std::optional<std::string>& folderName) {
  return HandheldOutcome(read, exchange::PlanHandheldImport(session.handheld, folder, read.collection,
                                                            session.handheldCodePage, folderName));
}

std::string ImportReportText(const ImportOutcome& outcome) {
  if (outcome.cancelled && outcome.imported == 0) return "The import was cancelled. Nothing was imported.";
  if (outcome.cancelled) {
    if (outcome.imported == 1)
      return Format("The import was cancelled. The link imported before then is in %1.", outcome.destination);
    return Format("The import was cancelled. The %1 links imported before then are in %2.",
                  std::to_string(outcome.imported), outcome.destination);
  }
  std::string text = Links(outcome.imported) + (outcome.imported == 1 ? " was" : " were") +
                     " imported into " + outcome.destination + ".";
  if (!outcome.skipped.empty()) {
    text += std::string(kLineEnd) + kLineEnd + "Not imported:" + kLineEnd;
    const std::size_t listed = std::min(outcome.skipped.size(), kListedSkippedLinks);
    for (std::size_t i = 0; i < listed; ++i) {
      const exchange::SkippedBookmark& link = outcome.skipped[i];
      text += link.title.empty() ? std::string("(no title)") : link.title;
      if (!link.address.empty()) text += " <" + link.address + ">";
      text += ": " + link.reason + kLineEnd;
    }
    if (outcome.skipped.size() > listed) {
      text += "... and " + std::to_string(outcome.skipped.size() - listed) + " more." + kLineEnd;
    }
  }
  if (!outcome.notes.empty()) {
    // A blank line before the notes; the list of links, when there is one, ends its own line.
    text += outcome.skipped.empty() ? std::string(kLineEnd) + kLineEnd : std::string(kLineEnd);
    for (const std::string& note : outcome.notes) text += note + kLineEnd;
  }
  while (text.size() >= 2 && text.ends_with(kLineEnd)) text.resize(text.size() - 2);
  return text;
}

}  // namespace linkstow
