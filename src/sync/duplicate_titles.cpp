#include "sync/duplicate_titles.h"

#include "platform/text.h"
#include "sync/synchronize.h"

namespace linkstow {

std::string TwoDigits(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return digits;
}

std::string DuplicateTitleReport(const Tree& handheld) {
  std::string report;
  for (int a = 1; a <= kSyncFolderCount; ++a) {
    for (const Node* linkA : HandheldFolder(handheld, a).ChildNodes()) {
      for (int b = 1; b <= kSyncFolderCount; ++b) {
        for (const Node* linkB : HandheldFolder(handheld, b).ChildNodes()) {
          if (linkB->Index() == linkA->Index() || linkB->Text() != linkA->Text()) continue;
          report += "Bookmark " + TwoDigits(b) + ": " + linkB->Text() + "\r\n";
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
