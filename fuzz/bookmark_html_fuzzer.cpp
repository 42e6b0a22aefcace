// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading of bookmark HTML files and the writing of what was read. The reader may
// not read outside its input nor fail; what it gives has every entry in a folder that comes
// before it, valid UTF-8 throughout, and no link without an address or with one not to be
// carried; written out and read again, it gives the same folders and links.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exchange/bookmark_html_reader.h"
#include "exchange/bookmark_html_writer.h"
#include "exchange/carried_address.h"
#include "platform/text.h"

namespace {

using linkstow::exchange::BookmarkCollection;
using linkstow::exchange::BookmarkEntry;

void Check(bool holds) {
  if (!holds) std::abort();
}

// The writer writes a zero character as U+FFFD, as HTML reads one.
std::string AsWritten(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\0') {
      out += "\xEF\xBF\xBD";
    } else {
      out += c;
    }
  }
  return out;
}

// A description without the blanks around it: the reader leaves them out, since in a file they
// are the line break and the indent before the next tag rather than part of the text.
std::string WithoutOuterBlanks(const std::string& text) {
  constexpr const char* kBlanks = " \t\r\n\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void CheckCollection(const BookmarkCollection& collection) {
  const auto& entries = collection.Entries();
  Check(!entries.empty() && entries.front().kind == BookmarkEntry::Kind::Folder);
  Check(linkstow::text::IsUtf8(entries.front().title));
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const BookmarkEntry& entry = entries[i];
    Check(entry.parent < i && entries[entry.parent].kind == BookmarkEntry::Kind::Folder);
    Check(linkstow::text::IsUtf8(entry.title) && linkstow::text::IsUtf8(entry.address) &&
          linkstow::text::IsUtf8(entry.description));
    if (entry.kind == BookmarkEntry::Kind::Link) {
      Check(!entry.address.empty() && !linkstow::exchange::WhyAddressIsLeftOut(entry.address));
    }
  }
}

void CheckRoundTrip(const BookmarkCollection& read) {
  const BookmarkCollection again =
      linkstow::exchange::ReadBookmarkHtml(linkstow::exchange::WriteBookmarkHtml(read)).collection;
  const auto& before = read.Entries();
  const auto& after = again.Entries();
  Check(before.size() == after.size());
  for (std::size_t i = 1; i < before.size(); ++i) {
    Check(before[i].kind == after[i].kind && before[i].parent == after[i].parent);
    Check(AsWritten(before[i].title) == after[i].title);
    if (before[i].kind == BookmarkEntry::Kind::Link) {
      Check(AsWritten(before[i].address) == after[i].address && before[i].added == after[i].added &&
            WithoutOuterBlanks(AsWritten(before[i].description)) == WithoutOuterBlanks(after[i].description));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const linkstow::exchange::HtmlBookmarks read = linkstow::exchange::ReadBookmarkHtml(bytes);
  CheckCollection(read.collection);
  for (const auto& skipped : read.skipped) {
    Check(linkstow::text::IsUtf8(skipped.title) && linkstow::text::IsUtf8(skipped.address));
  }
  CheckRoundTrip(read.collection);
  return 0;
}
