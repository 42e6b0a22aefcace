// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A set of texts held elsewhere (the nodes' own, mostly), for a pass that looks up every link
// of a folder by its title: views with a value each, in a flat table (flat_hash_table.h). A
// node-based set costs an allocation and a cache miss for every text; a pass over a folder of
// 40,000 links spent most of its time on those.

#include <cstddef>
#include <optional>
#include <string_view>

#include "trees/flat_hash_table.h"

namespace linkstow {

class TextSet {
 public:
  // Room for `count` texts without growing.
  void Reserve(std::size_t count) { table_.Reserve(count); }
  // False when the set held `text` already; it then keeps the value it had. The text it views
  // must outlive the set.
  bool Insert(std::string_view text, std::size_t value = 0) { return table_.Insert({text, value}).second; }
  [[nodiscard]] bool Contains(std::string_view text) const { return table_.Find(text) != nullptr; }
  // The value `text` was first inserted with; nullopt when the set does not hold it.
  [[nodiscard]] std::optional<std::size_t> Find(std::string_view text) const;
  [[nodiscard]] bool Empty() const { return table_.Size() == 0; }

 private:
  struct Entry {
    std::string_view text;
    std::size_t value = 0;
  };
  struct TextOf {
    std::string_view operator()(const Entry& entry) const { return entry.text; }
  };
  FlatHashTable<Entry, TextOf> table_;
};

}  // namespace linkstow
