// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/key_index.h"

namespace linkstow {

// Forwards the tree's key lookups to the flat table, with hashing split out so that one hash can
// serve a Find and the Insert after it.
std::size_t KeyIndex::Hash(std::string_view key) { return FlatHashTable<Node*, KeyOfNode>::HashOf(key); }

Node* KeyIndex::Find(std::string_view key) const { return Find(key, Hash(key)); }

Node* KeyIndex::Find(std::string_view key, std::size_t hash) const {
  // The table yields the address of its stored pointer, which a rebuild would move, so the pointer
  // itself is handed out.
  Node* const* found = table_.Find(key, hash);
  return found != nullptr ? *found : nullptr;
}

void KeyIndex::Insert(Node* node, std::size_t hash) { table_.Insert(node, hash); }

void KeyIndex::Erase(std::string_view key) { table_.Erase(key); }

void KeyIndex::Clear() { table_.Clear(); }

void KeyIndex::Reserve(std::size_t count) { table_.Reserve(count); }

}  // namespace linkstow
