// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tree's lookup by key: views into the nodes' own keys, in a flat table (flat_hash_table.h)
// rather than a hash map with an allocation per tree node.

#include <cstddef>
#include <string_view>

#include "trees/flat_hash_table.h"

namespace linkstow {

class Node;

// The index reads a node's key through this, so its entries need not hold the key themselves.
std::string_view KeyOf(const Node& node);

class KeyIndex {
 public:
  // The key's hash, for a Find and an Insert of one key that hash it only once.
  [[nodiscard]] static std::size_t Hash(std::string_view key);
  // Null when no entry has that key.
  [[nodiscard]] Node* Find(std::string_view key) const;
  [[nodiscard]] Node* Find(std::string_view key, std::size_t hash) const;
  [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // The node's key must not be in the index yet; `hash` is Hash of it.
  void Insert(Node* node, std::size_t hash);
  void Erase(std::string_view key);
  void Clear();
  // Room for `count` entries without growing, so an insert that follows cannot fail halfway.
  void Reserve(std::size_t count);

 private:
  struct KeyOfNode {
    std::string_view operator()(Node* const& node) const { return KeyOf(*node); }
  };
  // Sixteen bytes to an entry, four to a cache line.
  FlatHashTable<Node*, KeyOfNode> table_;
};

}  // namespace linkstow
