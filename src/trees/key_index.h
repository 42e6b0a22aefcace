#pragma once

// The tree's lookup by key: an open-addressing table of views into the nodes' own keys. A
// hash map with a node per entry costs an allocation for every tree node and a cache miss for
// every lookup; this one keeps the hashes beside the entries in one array.

#include <cstddef>
#include <string_view>
#include <vector>

namespace linkstow {

class Node;

class KeyIndex {
 public:
  // Null when no entry has that key.
  [[nodiscard]] Node* Find(std::string_view key) const;
  [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // The key must not be in the index yet; it must stay alive (it is the node's own) until erased.
  void Insert(std::string_view key, Node* node);
  void Erase(std::string_view key);
  void Clear();
  // Room for `count` entries without growing, so an insert that follows cannot fail halfway.
  void Reserve(std::size_t count);

 private:
  struct Slot {
    std::string_view key;
    Node* node = nullptr;  // null: empty, or a removed entry when `removed`
    std::size_t hash = 0;
    bool removed = false;
  };

  [[nodiscard]] std::size_t SlotOf(std::string_view key, std::size_t hash) const;
  void Rebuild(std::size_t capacity);

  std::vector<Slot> slots_;  // a power of two long, or empty
  std::size_t used_ = 0;     // live entries
  std::size_t removed_ = 0;  // tombstones
};

}  // namespace linkstow
