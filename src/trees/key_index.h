// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tree's lookup by key: an open-addressing table of views into the nodes' own keys. A
// hash map with a node per entry costs an allocation for every tree node and a cache miss for
// every lookup; this one keeps the hashes beside the entries in one array.

#include <cstddef>
#include <string_view>
#include <vector>

namespace linkstow {

class Node;

// The index reads a node's key through this, so its slots need not hold the key themselves.
std::string_view KeyOf(const Node& node);

class KeyIndex {
 public:
  // Null when no entry has that key.
  [[nodiscard]] Node* Find(std::string_view key) const;
  [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // The node's key must not be in the index yet.
  void Insert(Node* node);
  void Erase(std::string_view key);
  void Clear();
  // Room for `count` entries without growing, so an insert that follows cannot fail halfway.
  void Reserve(std::size_t count);

 private:
  // Sixteen bytes, four to a cache line: a lookup of a missing key, which every add makes,
  // reads one or two lines and no key at all unless a whole 64-bit hash matches.
  struct Slot {
    Node* node = nullptr;  // null: empty; kRemoved: a removed entry
    std::size_t hash = 0;
  };

  [[nodiscard]] std::size_t SlotOf(std::string_view key, std::size_t hash) const;
  void Rebuild(std::size_t capacity);

  std::vector<Slot> slots_;  // a power of two long, or empty
  std::size_t used_ = 0;     // live entries
  std::size_t removed_ = 0;  // tombstones
};

}  // namespace linkstow
