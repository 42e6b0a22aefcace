// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/key_index.h"

namespace linkstow {

Node* KeyIndex::Find(std::string_view key) const {
  Node* const* found = table_.Find(key);
  return found != nullptr ? *found : nullptr;
}

void KeyIndex::Insert(Node* node) { table_.Insert(node); }

void KeyIndex::Erase(std::string_view key) { table_.Erase(key); }

void KeyIndex::Clear() { table_.Clear(); }

void KeyIndex::Reserve(std::size_t count) { table_.Reserve(count); }

}  // namespace linkstow
