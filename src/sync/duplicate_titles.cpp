#include "sync/duplicate_titles.h"

#include <string_view>
#include <unordered_map>

#include "favorites/bookmark_folders.h"
#include "handheld/handheld_tree.h"
#include "platform/text.h"

namespace linkstow {

std::string DuplicateTitleReport(const Tree& handheld, std::size_t stopBeyond) {
  // Links whose title no other link has find no partner; they are passed over without a search.
  std::unordered_map<std::string_view, int> linksOfTitle;
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    for (const Node* link : HandheldFolder(handheld, n).ChildNodes()) ++linksOfTitle[link->Text()];
  }

  std::string report;
  std::size_t characters = 0;
  for (int a = 1; a <= kHandheldFolderCount; ++a) {
    for (const Node* linkA : HandheldFolder(handheld, a).ChildNodes()) {
      if (linksOfTitle[linkA->Text()] < 2) continue;
      for (int b = 1; b <= kHandheldFolderCount; ++b) {
        for (const Node* linkB : HandheldFolder(handheld, b).ChildNodes()) {
          if (linkB->Index() == linkA->Index() || linkB->Text() != linkA->Text()) continue;
          const std::string line = "Bookmark " + TwoDigits(b) + ": " + linkB->Text() + "\r\n";
          report += line;
          characters += text::CharacterCount(line);
          if (characters > stopBeyond) return report;
        }
      }
    }
  }
  return report;
}

std::string DuplicateTitleWarning(std::string_view report) {
  std::string shown(report);
  if (text::CharacterCount(report) > kDuplicateReportLimit) {
    shown = text::LeftCharacters(report, kDuplicateReportLimit) + "...";
  }
  return std::string(kDuplicateWarning) + "\r\n\r\n" + shown;
}

}  // namespace linkstow
