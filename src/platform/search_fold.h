// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text as a search compares it: letter case, accents and the width of a character do not
// count, as a collation at its first strength sees it ("Café" is found by "cafe", "ＡＢＣ" by
// "abc", "Straße" by "strasse"). The same folding serves the window's filter and the console's
// `find`, so both find the same links.

#include <string>
#include <string_view>

namespace linkstow::text {

// `utf8` folded for searching; bytes that are no valid UTF-8 are kept as they are.
std::string FoldForSearch(std::string_view utf8);
// FoldForSearch appended to `out`.
void AppendFoldedForSearch(std::string& out, std::string_view utf8);

// A link's title and address folded as one searched text, a line feed between the two so that no
// match spans the end of the title.
void AppendFoldedLink(std::string& out, std::string_view title, std::string_view address);

// What a user typed into a search, folded once, found in texts folded with FoldForSearch.
class SearchNeedle {
 public:
  explicit SearchNeedle(std::string_view typed);

  // An empty needle (nothing typed, or only spaces) finds everything.
  [[nodiscard]] bool Empty() const { return folded_.empty(); }
  // The typed text as FoldedForSearch folds it.
  [[nodiscard]] const std::string& Folded() const { return folded_; }
  [[nodiscard]] bool FoundIn(std::string_view folded) const;
  // Folds `text` first: for a single test, where nothing is folded ahead.
  [[nodiscard]] bool FoundInUnfolded(std::string_view text) const;

 private:
  std::string folded_;
};

}  // namespace linkstow::text
