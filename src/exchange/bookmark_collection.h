// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bookmarks on their way in or out of the program, as no file format spells them: folders and
// links in order, each with what browsers and the two trees have in common. Every exchange
// format reads into this and writes from it; only the format's own module knows how a file
// spelled it.
//
// The collection is flat: every entry names its folder by index, so a file nested to any depth
// is read, kept, walked and freed without recursion on the machine stack.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace linkstow::exchange {

struct BookmarkEntry {
  enum class Kind { Folder, Link };
  Kind kind = Kind::Link;
  std::size_t parent = 0;   // the index of the folder that holds it; the root holds itself
  std::string title;        // UTF-8
  std::string address;      // links only, UTF-8
  std::int64_t added = 0;   // seconds since 1970-01-01 00:00 UTC; 0 when not known
  std::string description;  // UTF-8; for a handheld link, its ExtraText
};

class BookmarkCollection {
 public:
  static constexpr std::size_t kRoot = 0;

  // The root folder alone, titled `title`.
  explicit BookmarkCollection(std::string title = {});

  // Appends a folder or a link as the last child of folder `parent`; returns its index.
  std::size_t AddFolder(std::size_t parent, std::string title, std::int64_t added = 0);
  std::size_t AddLink(std::size_t parent, std::string title, std::string address, std::int64_t added = 0,
                      std::string description = {});

  // Entries in document order: each folder before what it holds, children in their order.
  [[nodiscard]] const std::vector<BookmarkEntry>& Entries() const { return entries_; }
  [[nodiscard]] const BookmarkEntry& At(std::size_t index) const { return entries_.at(index); }
  [[nodiscard]] std::size_t LinkCount() const;

 private:
  std::vector<BookmarkEntry> entries_;
};

// An entry a format or a destination left out, and why, in words for the user.
struct SkippedBookmark {
  std::string title;
  std::string address;
  std::string reason;
};

// A link an import writes (or would write), and where it goes: its shortcut file, or the name of
// the handheld folder that takes it.
struct PlacedBookmark {
  std::string title;
  std::string address;
  std::string place;
  friend bool operator==(const PlacedBookmark&, const PlacedBookmark&) = default;
};

}  // namespace linkstow::exchange
