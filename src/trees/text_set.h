// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A set of texts held elsewhere (the nodes' own, mostly), for a pass that looks up every link
// of a folder by its title: an open-addressing table of views with their hashes in one array.
// A node-based set costs an allocation and a cache miss for every text; a pass over a folder of
// 40,000 links spent most of its time on those.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace linkstow {

class TextSet {
 public:
  // Room for `count` texts without growing.
  void Reserve(std::size_t count);
  // False when the set held `text` already; it then keeps the value it had. The text it views
  // must outlive the set.
  bool Insert(std::string_view text, std::size_t value = 0);
  [[nodiscard]] bool Contains(std::string_view text) const;
  // The value `text` was first inserted with; nullopt when the set does not hold it.
  [[nodiscard]] std::optional<std::size_t> Find(std::string_view text) const;
  [[nodiscard]] bool Empty() const { return used_ == 0; }

 private:
  struct Slot {
    const char* data = nullptr;  // null: empty
    std::size_t size = 0;
    std::size_t hash = 0;
    std::size_t value = 0;
  };

  [[nodiscard]] std::size_t SlotOf(std::string_view text, std::size_t hash) const;
  void Rebuild(std::size_t capacity);

  std::vector<Slot> slots_;  // a power of two long, or empty
  std::size_t used_ = 0;
};

}  // namespace linkstow
