// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/search_fold.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include "platform/text.h"

namespace linkstow::text {
namespace {

// Folds text so that a search can compare it as plain bytes. ASCII letters are lowered directly,
// other characters are replaced by the reading that a sorted table gives them, and whatever has no
// row is copied unchanged. A needle is trimmed and folded once, when it is built, and is then
// looked for as a substring. The text it is looked for in must therefore have gone through the
// same folding, either ahead of time or in the one-off test that folds it on the spot.
struct FoldRow {
  char32_t character;
  const char* reading;
};

constexpr FoldRow kFoldRows[] = {
#include "platform/search_fold_table.inc"
};

// ReadingOf searches by halving, which misses rows when the table is out of order; a misplaced row
// stops the build here.
static_assert(std::is_sorted(std::begin(kFoldRows), std::end(kFoldRows),
                             [](const FoldRow& a, const FoldRow& b) { return a.character < b.character; }));

const char* ReadingOf(char32_t character) {
  const auto* row = std::lower_bound(std::begin(kFoldRows), std::end(kFoldRows), character,
                                     [](const FoldRow& r, char32_t c) { return r.character < c; });
  // lower_bound stops at the first row not below the character, which may belong to a later one,
  // so the match has to be checked.
  return row != std::end(kFoldRows) && row->character == character ? row->reading : nullptr;
}

std::string Trimmed(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = typed.find_last_not_of(" \t");
  return std::string(typed.substr(first, last - first + 1));
}

}  // namespace

void AppendFoldedForSearch(std::string& out, std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    if (byte < 0x80) {
      out += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : static_cast<char>(byte);
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    // NextCodePoint moves pos past the character, or past a single byte when the bytes are
    // malformed, so the loop always advances.
    const std::optional<char32_t> character = NextCodePoint(utf8, pos);
    const char* reading = character ? ReadingOf(*character) : nullptr;
    if (reading != nullptr) {
      out += reading;
    } else {
      out.append(utf8.substr(start, pos - start));
    }
  }
}

std::string FoldForSearch(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendFoldedForSearch(out, utf8);
  return out;
}

void AppendFoldedLink(std::string& out, std::string_view title, std::string_view address) {
  AppendFoldedForSearch(out, title);
  out += '\n';
  AppendFoldedForSearch(out, address);
}

SearchNeedle::SearchNeedle(std::string_view typed) : folded_(FoldForSearch(Trimmed(typed))) {}

bool SearchNeedle::FoundIn(std::string_view folded) const {
  // find gives position 0 for an empty needle, which is how an empty search matches every text.
  return folded.find(folded_) != std::string_view::npos;
}

bool SearchNeedle::FoundInUnfolded(std::string_view text) const { return FoundIn(FoldForSearch(text)); }

}  // namespace linkstow::text
