// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a tree shows while a filter is typed: only the links whose title or address holds the
// text (letter case, accents and width not counting), with the folders on their way to them, so
// each one's path still shows. The filter hides as high up as it can (a folder without a match
// goes as one row, not link by link), so a view has few rows to hide even in a tree of a hundred
// thousand links.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "trees/tree.h"

namespace linkstow {

struct FilterOutcome {
  std::vector<const Node*> hidden;  // the highest nodes without a match below them; never a root
  std::vector<const Node*> opened;  // the folders that hold a match, roots included
  std::size_t matches = 0;          // links that match
};

class LinkFilter {
 public:
  // Nothing typed (or only blanks) hides and opens nothing.
  FilterOutcome Apply(const Tree& tree, std::string_view typed);

  // Lets go of what was folded, when the filter closes.
  void Forget() { folded_ = {}; }

 private:
  // A link's title and address folded for searching, kept while they stay as they are: typing
  // one more letter folds nothing again.
  struct Folded {
    std::string title;
    std::string address;
    std::string text;
  };
  const std::string& FoldedText(const Node& link);

  // By the link's Index: a removal moves later links down, and their entries then no longer
  // hold their texts, so they are folded again once.
  std::vector<Folded> folded_;
};

}  // namespace linkstow
