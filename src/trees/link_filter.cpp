// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/link_filter.h"

#include <algorithm>

#include "platform/search_fold.h"

namespace linkstow {

// Folds link texts into one block, searches it for the typed needle and turns the hits into marks
// by Index. Match first brings the block up to date through Prepare, then scans it or narrows the
// last matches, and marks keep_; ShowMatches passes those marks to the rows as a separate step.
// The tree's changes renumber or extend this state and reset the flags they make untrue.
// AboutToRemove must run while the node still exists, and Removed once the tree has closed the
// gap.
void LinkFilter::Prepare() {
  if (!stale_.empty()) {
    // Rebuilt in one pass rather than patched: a changed text seldom keeps its length.
    std::sort(stale_.begin(), stale_.end());
    std::string folded;
    folded.reserve(folded_.size());
    std::vector<std::uint32_t> begin{0};
    auto stale = stale_.begin();
    for (std::size_t i = 1; i + 1 < begin_.size(); ++i) {
      begin.push_back(static_cast<std::uint32_t>(folded.size()));
      while (stale != stale_.end() && static_cast<std::size_t>(*stale) < i) ++stale;
      if (stale != stale_.end() && static_cast<std::size_t>(*stale) == i) {
        const Node& link = tree_.At(static_cast<int>(i));
        text::AppendFoldedLink(folded, link.Text(), link.Address());
      } else {
        // FoldedText reads folded_ and begin_, so both keep their old contents until the loop is
        // done.
        folded.append(FoldedText(i));
      }
    }
    begin.push_back(static_cast<std::uint32_t>(folded.size()));
    folded_ = std::move(folded);
    begin_ = std::move(begin);
    stale_.clear();
  }
  // begin_ is two longer than the number of folded nodes, so its size less one is the next Index
  // to fold: {0, 0} starts at 1, a size of 4 at 3.
  for (auto i = static_cast<int>(begin_.size()) - 1; i <= tree_.Count(); ++i) {
    const Node& node = tree_.At(i);
    if (!node.IsFolder()) text::AppendFoldedLink(folded_, node.Text(), node.Address());
    begin_.push_back(static_cast<std::uint32_t>(folded_.size()));
    parents_.push_back(node.Parent() != nullptr ? node.Parent()->Index() : 0);
  }
}

void LinkFilter::FindEverywhere(const std::string& needle) {
  const std::string_view all(folded_);
  std::size_t link = 1;
  std::size_t from = 0;
  for (;;) {
    const std::size_t hit = all.find(needle, from);
    if (hit == std::string_view::npos) return;
    while (begin_[link + 1] <= hit) ++link;
    // A hit that runs on past this link's text is none, and so is any later one in it.
    if (hit + needle.size() <= begin_[link + 1]) matches_.push_back(static_cast<int>(link));
    // Going on at the next text gives a link at most one match. With "abc" and "abd" stored as
    // "abcabd", "ca" hits at 2 but would end at 4, past the first text's end at 3, so it is
    // dropped.
    from = begin_[link + 1];
    ++link;
  }
}

// Compacts matches_ in place: kept never passes the entry being read, and the order stays
// ascending.
void LinkFilter::FindAmongLastFound(const std::string& needle) {
  std::size_t kept = 0;
  for (const int link : matches_) {
    if (FoldedText(static_cast<std::size_t>(link)).find(needle) != std::string_view::npos)
      matches_[kept++] = link;
  }
  matches_.resize(kept);
}

bool LinkFilter::Match(std::string_view typed) {
  const text::SearchNeedle needle(typed);
  matchesShown_ = false;
  if (needle.Empty()) {
    keep_.clear();
    matches_.clear();
    narrowable_ = false;
    return false;
  }
  Prepare();
  // Every link the longer text finds, the shorter one found too.
  if (narrowable_ && needle.Folded().find(lastNeedle_) != std::string::npos) {
    FindAmongLastFound(needle.Folded());
  } else {
    matches_.clear();
    FindEverywhere(needle.Folded());
  }
  lastNeedle_ = needle.Folded();
  narrowable_ = true;
  // keep_ then still marks what the rows show.
  matchesShown_ = shownCurrent_ && !rows_.All() && matches_ == shownMatches_;
  if (matchesShown_) return true;

  keep_.assign(static_cast<std::size_t>(tree_.Count()) + 1, 0);
  for (const int link : matches_) {
    keep_[static_cast<std::size_t>(link)] = VisibleRows::kLink;
    for (int folder = parents_[static_cast<std::size_t>(link)]; folder != 0;
         folder = parents_[static_cast<std::size_t>(folder)]) {
      std::uint8_t& kept = keep_[static_cast<std::size_t>(folder)];
      // A marked folder has its own way up marked already. With links 3 and 4 in folder 2 under
      // root 1, link 3 marks 2 and 1, and link 4 stops at 2.
      if (kept != 0) break;
      kept = VisibleRows::kFolder;
    }
  }
  return true;
}

bool LinkFilter::Keeps(const Node& node) const {
  const auto at = static_cast<std::size_t>(node.Index());
  // An Index past the end of keep_ counts as kept: the node came after the last Match, or a blank
  // one emptied keep_.
  return node.Parent() == nullptr || at >= keep_.size() || keep_[at] != 0;
}

void LinkFilter::ShowMatches() {
  if (matchesShown_) return;
  rows_.ShowMarked(keep_, parents_, opened_);
  shownMatches_ = matches_;
  shownCurrent_ = true;
  matchesShown_ = true;
}

void LinkFilter::ShowAll() {
  rows_.ShowAll();
  opened_.clear();
  shownCurrent_ = false;
  matchesShown_ = false;
}

void LinkFilter::Added(const Node& node) {
  rows_.Added(node);
  shownCurrent_ = false;
  matchesShown_ = false;
  // A new folder has no searchable text, so matches_ stays complete; a new link might match and
  // calls for a full scan.
  if (!node.IsFolder()) narrowable_ = false;
}

void LinkFilter::AboutToRemove(const Node& node) {
  removing_ = RemovedIndexes(node);
  rows_.AboutToRemove(node, removing_);
}

void LinkFilter::Removed() {
  rows_.Removed();
  shownCurrent_ = false;
  matchesShown_ = false;
  const RemovedIndexes removed = std::move(removing_);
  removing_ = {};
  opened_.clear();  // may name a removed folder; a new ShowMatches makes it again
  removed.EraseFrom(keep_);
  std::vector<int> matches;
  for (const int link : matches_) {
    // Dropping and renumbering leaves matches_ complete and ascending, so narrowable_ can stay
    // set.
    if (!removed.Contains(link)) matches.push_back(removed.Renumbered(link));
  }
  matches_ = std::move(matches);
  std::vector<int> stale;
  for (const int link : stale_) {
    if (!removed.Contains(link)) stale.push_back(removed.Renumbered(link));
  }
  stale_ = std::move(stale);

  const std::size_t folded = begin_.size() - 2;
  // When the removal starts past the folded nodes, the block and parents_ hold nothing of it.
  if (removed.Empty() || static_cast<std::size_t>(removed.First()) > folded) return;
  removed.EraseFrom(parents_);
  for (std::size_t i = static_cast<std::size_t>(removed.First()); i < parents_.size(); ++i) {
    // If 3 and 4 went, a parent of 5 becomes 3. Entries before the first removed Index need no
    // change, as folders precede their children.
    if (parents_[i] > removed.First()) parents_[i] = removed.Renumbered(parents_[i]);
  }
  // The folded texts close their gaps as the tree does.
  std::string texts;
  texts.reserve(folded_.size());
  std::vector<std::uint32_t> begin{0};
  for (std::size_t i = 1; i <= folded; ++i) {
    if (removed.Contains(static_cast<int>(i))) continue;
    begin.push_back(static_cast<std::uint32_t>(texts.size()));
    texts.append(FoldedText(i));
  }
  begin.push_back(static_cast<std::uint32_t>(texts.size()));
  folded_ = std::move(texts);
  begin_ = std::move(begin);
}

void LinkFilter::Changed(const Node& node) {
  // A folder's own text is never searched; its changes are mostly opening and closing.
  if (node.IsFolder()) return;
  // A link not folded yet needs no entry, since Prepare will read its text as it then is.
  if (static_cast<std::size_t>(node.Index()) + 1 < begin_.size()) stale_.push_back(node.Index());
  narrowable_ = false;
  shownCurrent_ = false;
  matchesShown_ = false;
}

void LinkFilter::Cleared() {
  rows_.Cleared();
  folded_.clear();
  begin_ = {0, 0};
  parents_ = {0};
  stale_.clear();
  removing_ = {};
  lastNeedle_.clear();
  narrowable_ = false;
  matches_.clear();
  keep_.clear();
  opened_.clear();
  shownMatches_.clear();
  shownCurrent_ = false;
  matchesShown_ = false;
}

}  // namespace linkstow
