// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/duplicate_titles.h"

#include <string_view>

#include "favorites/bookmark_folders.h"
#include "handheld/handheld_tree.h"
#include "platform/text.h"
#include "trees/text_set.h"

namespace linkstow {

// Every ordered pair gives a line, so a pair of links is reported from both sides: three links
// sharing a title make six lines.
std::string DuplicateTitleReport(const Tree& handheld, std::size_t stopBeyond) {
  // Links whose title no other link has find no partner; they are passed over without a search,
  // and with no title shared at all there is nothing to report.
  std::size_t links = 0;
  for (int n = 1; n <= kHandheldFolderCount; ++n) links += HandheldFolder(handheld, n).ChildNodes().size();
  TextSet seen;
  seen.Reserve(links);
  TextSet shared;
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    for (const Node* link : HandheldFolder(handheld, n).ChildNodes()) {
      // A title enters `shared` at its second link; a third changes nothing.
      if (!seen.Insert(link->Text())) shared.Insert(link->Text());
    }
  }
  if (shared.Empty()) return {};

  std::string report;
  std::size_t characters = 0;
  for (int a = 1; a <= kHandheldFolderCount; ++a) {
    for (const Node* linkA : HandheldFolder(handheld, a).ChildNodes()) {
      if (!shared.Contains(linkA->Text())) continue;
      for (int b = 1; b <= kHandheldFolderCount; ++b) {
        for (const Node* linkB : HandheldFolder(handheld, b).ChildNodes()) {
          // Both walks cover the same links, so without the index test each link would be its own
          // partner.
          if (linkB->Index() == linkA->Index() || linkB->Text() != linkA->Text()) continue;
          const std::string line = "Bookmark " + TwoDigits(b) + ": " + linkB->Text() + "\r\n";
          report += line;
          characters += text::CharacterCount(line);
          // Tested after the whole line is added, so a report stopped here is over the limit,
          // which is how DuplicateTitleWarning knows to cut it.
          if (characters > stopBeyond) return report;
        }
      }
    }
  }
  return report;
}

std::string DuplicateTitleWarning(std::string_view report) {
  std::string shown(report);
  // A report of exactly 127 characters is shown whole; one of 128 becomes 127 and "...".
  if (text::CharacterCount(report) > kDuplicateReportLimit) {
    shown = text::LeftCharacters(report, kDuplicateReportLimit) + "...";
  }
  return std::string(kDuplicateWarning) + "\r\n\r\n" + shown;
}

}  // namespace linkstow
