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

constexpr const char* kLineEnd = "\r\n";

const Node& ComputerTop(const Session& session) {
  if (const Node* favorites = session.computer.Find(session.favoritesPath)) return *favorites;
  if (!session.computer.Roots().empty()) return *session.computer.Roots().front();
  throw Error(
      FailureKind::Program,
      Message{i18n::Tr("Exporting", "The computer tree is empty, so there is nothing to export."), {}});
}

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
  const std::string browser(exchange::BrowserKindName(profile.kind));
  return profile.isDefault
             ? i18n::Arg(i18n::Tr("Importing", "%1: %2 (default)", "a browser's default profile"),
                         {browser, profile.name})
             : i18n::Arg(i18n::Tr("Importing", "%1: %2", "a browser's profile"), {browser, profile.name});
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
  throw Error(
      FailureKind::Program,
      Message{i18n::Tr("Importing",
                       "This build of Linkstow cannot read Firefox's bookmarks (\"%1\"). Export them from "
                       "Firefox as an HTML file and import that file."),
              {source.path}});
#endif
}

}  // namespace

ImportedBookmarks ReadImportSource(const ImportSource& source) {
  ImportedBookmarks read = ReadSource(source);
  // The bookmark file reader takes any bytes: a file chosen by mistake reads as no links at all,
  // and would leave an empty folder under Favorites.
  if (read.collection.LinkCount() == 0 && read.skipped.empty()) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Importing", "\"%1\" holds no bookmarks, so nothing was imported."), {source.path}});
  }
  return read;
}

std::vector<std::string> HandheldFolderChoices(const Session& session) {
  std::vector<std::string> choices;
  if (!HoldsHandheldFolders(session.handheld)) return choices;
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    const Node& folder = HandheldFolder(session.handheld, n);
    choices.push_back(
        i18n::Arg(i18n::Tr("Importing", "%1 (%2 of %3)", "a handheld folder and how full it is"),
                  {folder.Text(), std::to_string(folder.ChildCount()), std::to_string(kMaxLinksPerFolder)}));
  }
  return choices;
}

namespace {

void RequireFavorites(const Session& session) {
  if (!session.computer.Contains(session.favoritesPath)) {
    throw Error(
        FailureKind::Program,
        Message{
            i18n::Tr("Importing",
                     "The computer tree shows no Favorites folder to import into, so nothing was imported."),
            {}});
  }
}

ImportOutcome ComputerOutcome(const ImportedBookmarks& read, exchange::FavoritesImport result) {
  ImportOutcome outcome;
  outcome.destination =
      i18n::Arg(i18n::Tr("Importing", "the new folder \"%1\" under Favorites"), {result.folderName});
  outcome.imported = result.imported;
  outcome.cancelled = result.cancelled;
  outcome.placed = std::move(result.placed);
  outcome.skipped = read.skipped;
  outcome.skipped.insert(outcome.skipped.end(), result.skipped.begin(), result.skipped.end());
  return outcome;
}

ImportOutcome HandheldOutcome(const ImportedBookmarks& read, exchange::HandheldImport result) {
  ImportOutcome outcome;
  outcome.destination = i18n::Arg(i18n::Tr("Importing", "handheld folder \"%1\""), {result.folderName});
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
                                     const exchange::ImportProgress& progress) {
  RequireFavorites(session);
  exchange::FavoritesImport result = exchange::ImportIntoFavorites(
      read.collection, session.favoritesPath, exchange::ImportFolderName(source.name, when), progress);
  exchange::ShowImportedFolder(session.computer, session.favoritesPath, result);
  return ComputerOutcome(read, std::move(result));
}

ImportOutcome PlanImportIntoComputerTree(const Session& session, const ImportSource& source,
                                         const ImportedBookmarks& read, std::time_t when) {
  RequireFavorites(session);
  return ComputerOutcome(read, exchange::PlanFavoritesImport(read.collection, session.favoritesPath,
                                                             exchange::ImportFolderName(source.name, when)));
}

ImportOutcome ImportIntoHandheldTree(Session& session, int folder, const ImportedBookmarks& read,
                                     const std::optional<std::string>& folderName,
                                     const exchange::ImportProgress& progress) {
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
  if (outcome.cancelled) return i18n::Tr("Importing", "The import was cancelled. Nothing was imported.");
  std::string text = i18n::Arg(i18n::Tr("Importing", "%n links were imported into %1.",
                                        "%n link was imported into %1.", outcome.imported),
                               {outcome.destination});
  if (!outcome.skipped.empty()) {
    text += std::string(kLineEnd) + kLineEnd + i18n::Tr("Importing", "Not imported:") + kLineEnd;
    const std::size_t listed = std::min(outcome.skipped.size(), kListedSkippedLinks);
    for (std::size_t i = 0; i < listed; ++i) {
      const exchange::SkippedBookmark& link = outcome.skipped[i];
      const std::string title = link.title.empty() ? i18n::Tr("Importing", "(no title)") : link.title;
      text +=
          link.address.empty()
              ? i18n::Arg(i18n::Tr("Importing", "%1: %2", "a link left out and why"), {title, link.reason})
              : i18n::Arg(i18n::Tr("Importing", "%1 <%2>: %3", "a link left out, its address and why"),
                          {title, link.address, link.reason});
      text += kLineEnd;
    }
    if (outcome.skipped.size() > listed) {
      text += i18n::Tr("Importing", "... and %n more.", nullptr, outcome.skipped.size() - listed) + kLineEnd;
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
