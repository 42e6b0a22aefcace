// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview_lists.h"

#include "favorites/bookmark_folders.h"
#include "handheld/handheld_tree.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// A list's caption with the number of its rows: "To be copied (%1):".
std::string Caption(const char* english, std::size_t count) {
  // `english` reaches Tr as a variable, so each caller marks its literal with LSW_TR_NOOP, under
  // the same "Preview" context that is looked up here.
  return i18n::Arg(i18n::Tr("Preview", english), {std::to_string(count)});
}

// Tr takes the count as an int to choose between its two wordings, the plural passed first and the
// singular second.
int Counted(std::size_t count) { return static_cast<int>(count); }

// As the message after a pass names a handheld folder: "Bookmark 03".
std::string NumberedFolderName(int folder) {
  return i18n::Arg(i18n::Tr("Previews", "Bookmark %1", "a handheld folder by its number"),
                   {TwoDigits(folder)});
}

std::string TitleOrNone(const std::string& title) {
  // Only an empty title is replaced; one made of spaces is shown as it is.
  return title.empty() ? i18n::Tr("Preview", "(no title)") : title;
}

}  // namespace

std::vector<std::string> HandheldFolderNames(const Tree& handheld) {
  std::vector<std::string> names;
  // The folders are asked for by number only once the tree is known to hold them; otherwise the
  // list stays empty and PairedFolderName falls back on numbers.
  if (!HoldsHandheldFolders(handheld)) return names;
  // Folders count from 1 and the vector from 0, so folder 3's name lands at index 2.
  // PairedFolderName relies on this order.
  for (int n = 1; n <= kHandheldFolderCount; ++n) names.push_back(HandheldFolder(handheld, n).Text());
  return names;
}

std::string PairedFolderName(const std::vector<std::string>& folderNames, int folder) {
  // For folder 0 the cast wraps to a huge index, but the `folder >= 1` test below comes first, so
  // it is never used.
  const auto index = static_cast<std::size_t>(folder - 1);
  std::string name = folder >= 1 && index < folderNames.size() ? folderNames[index] : std::string();
  // A number outside the list and a folder whose name is empty both end up here.
  if (name.empty()) name = NumberedFolderName(folder);
  // A translation has to keep both "%1" and "%2": where find returns npos, replace throws
  // std::out_of_range.
  std::string text = i18n::Tr("Previews", kPairedFolder);
  // The Favorites folder goes in first, so a "%2" in the handheld folder's name stays as it is.
  text.replace(text.find("%2"), 2, LinksFolderName(folder));
  // For folder 1 named "Daily", "%1 (%2)" has become "%1 (Links 01)" and now becomes "Daily (Links
  // 01)".
  text.replace(text.find("%1"), 2, name);
  return text;
}

PreviewLists SynchronizePreview(const SyncPlan& plan, std::string_view duplicateReport,
                                const std::vector<std::string>& folderNames) {
  const auto folderName = [&folderNames](int folder) { return PairedFolderName(folderNames, folder); };
  PreviewLists lists;
  lists.title = i18n::Tr("Preview", "Preview Synchronize");
  // Both lists must be empty for this wording. With no copies but two skipped links, the counted
  // sentence below is used, since those two are not simply in place already.
  if (plan.copies.empty() && plan.skipped.empty()) {
    lists.summary = i18n::Tr(
        "Preview", "Synchronize would copy nothing: every handheld link is in its \"Links\" folder already.");
  } else {
    // Two numbers go in by different ways: the copies through Tr's count as %n, the skipped links
    // through Arg as %1. One copy and two skipped read "copy 1 link to the computer and skip 2".
    lists.summary = i18n::Arg(
        i18n::Tr("Preview", "Synchronize would copy %n links to the computer and skip %1.",
                 "Synchronize would copy %n link to the computer and skip %1.", Counted(plan.copies.size())),
        {std::to_string(plan.skipped.size())});
  }
  // The report's text is not shown here; being non-empty is all that counts.
  if (!duplicateReport.empty()) {
    lists.summary +=
        "\n" + i18n::Tr("Preview",
                        "Some handheld links share a title: Synchronize will first ask whether to go on. The "
                        "lists are what it does when the answer is Yes.");
  }
  lists.summary += "\n" + i18n::Tr("Preview", "Nothing has been written.");

  // Each row below must give its cells in the order of these columns, four here and three in the
  // skipped table. The caption counts the same vector the rows come from, so the two agree.
  PreviewTable copies{Caption(LSW_TR_NOOP("Preview", "To be copied (%1):"), plan.copies.size()),
                      {i18n::Tr("Preview", "Folder"), i18n::Tr("Preview", "Title"),
                       i18n::Tr("Preview", "Address"), i18n::Tr("Preview", "File")},
                      {}};
  for (const PlannedCopy& copy : plan.copies)
    copies.rows.push_back({folderName(copy.folder), TitleOrNone(copy.title), copy.url, copy.file});
  PreviewTable skipped{
      Caption(LSW_TR_NOOP("Preview", "Not to be copied (%1):"), plan.skipped.size()),
      {i18n::Tr("Preview", "Folder"), i18n::Tr("Preview", "Title"), i18n::Tr("Preview", "Reason")},
      {}};
  for (const SkippedLink& link : plan.skipped)
    skipped.rows.push_back({folderName(link.folder), TitleOrNone(link.title), link.why});
  lists.tables = {std::move(copies), std::move(skipped)};
  return lists;
}

PreviewLists ImportPreview(const ImportOutcome& planned) {
  PreviewLists lists;
  lists.title = i18n::Tr("Preview", "Import Bookmarks");
  const std::string left = std::to_string(planned.skipped.size());
  // Each destination has a whole sentence of its own, so a translator never has to join fragments.
  // Both use %1 for the folder's name and %2 for the number left out.
  lists.summary =
      planned.intoHandheld
          ? i18n::Arg(
                i18n::Tr("Preview", "%n links would be imported into handheld folder \"%1\", %2 left out.",
                         "%n link would be imported into handheld folder \"%1\", %2 left out.",
                         Counted(planned.imported)),
                {planned.folderName, left})
          : i18n::Arg(
                i18n::Tr(
                    "Preview",
                    "%n links would be imported into the new folder \"%1\" under Favorites, %2 left out.",
                    "%n link would be imported into the new folder \"%1\" under Favorites, %2 left out.",
                    Counted(planned.imported)),
                {planned.folderName, left});
  for (const std::string& note : planned.notes) lists.summary += "\n" + note;
  lists.summary +=
      "\n" +
      i18n::Tr("Preview",
               "Nothing has been imported yet: \"Import\" goes on, \"Cancel\" leaves everything as it is.");

  PreviewTable placed{
      Caption(LSW_TR_NOOP("Preview", "To be imported (%1):"), planned.placed.size()),
      {i18n::Tr("Preview", "Title"), i18n::Tr("Preview", "Address"), i18n::Tr("Preview", "Into")},
      {}};
  for (const exchange::PlacedBookmark& link : planned.placed)
    placed.rows.push_back({TitleOrNone(link.title), link.address, link.place});
  PreviewTable skipped{
      Caption(LSW_TR_NOOP("Preview", "Not to be imported (%1):"), planned.skipped.size()),
      {i18n::Tr("Preview", "Title"), i18n::Tr("Preview", "Address"), i18n::Tr("Preview", "Reason")},
      {}};
  for (const exchange::SkippedBookmark& link : planned.skipped)
    skipped.rows.push_back({TitleOrNone(link.title), link.address, link.reason});
  lists.tables = {std::move(placed), std::move(skipped)};
  return lists;
}

PreviewLists ImportResultLists(const ImportOutcome& outcome) {
  PreviewLists lists;
  lists.title = i18n::Tr("Preview", "Import Bookmarks");
  // The report is built from a copy whose `skipped` and `placed` stay empty, because the links
  // left out go into the table below instead. Any further field ImportReportText comes to read
  // must be copied here too.
  ImportOutcome counted;
  counted.intoHandheld = outcome.intoHandheld;
  counted.folderName = outcome.folderName;
  counted.imported = outcome.imported;
  counted.notes = outcome.notes;
  counted.cancelled = outcome.cancelled;
  // The message box's words, with the line breaks a label shows.
  const std::string report = ImportReportText(counted);
  // Turns each "\r\n" into "\n": in "A\r\nB" the "\r" at index 1 is passed over and the rest is
  // kept. A "\r" without "\n" after it stays, and the length test keeps a final "\r" from reading
  // past the end.
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n') continue;
    lists.summary += report[i];
  }
  PreviewTable skipped{
      Caption(LSW_TR_NOOP("Preview", "Not imported (%1):"), outcome.skipped.size()),
      {i18n::Tr("Preview", "Title"), i18n::Tr("Preview", "Address"), i18n::Tr("Preview", "Reason")},
      {}};
  for (const exchange::SkippedBookmark& link : outcome.skipped)
    skipped.rows.push_back({TitleOrNone(link.title), link.address, link.reason});
  // One table only, unlike the previews: the imported links are given as a number in the summary,
  // not listed.
  lists.tables = {std::move(skipped)};
  return lists;
}

}  // namespace linkstow
