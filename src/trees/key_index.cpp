// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/key_index.h"

#include <cstddef>
#include <functional>

namespace linkstow {
namespace {

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
constexpr std::size_t kSmallest = 16;

std::size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Marks a slot whose node was removed. It is only compared, never followed.
Node* const kRemoved =
    reinterpret_cast<Node*>(alignof(std::max_align_t));  // NOLINT(performance-no-int-to-ptr)

bool Live(const Node* node) { return node != nullptr && node != kRemoved; }

}  // namespace

// The slot holding `key`, or kNotFound.
std::size_t KeyIndex::SlotOf(std::string_view key, std::size_t hash) const {
  if (slots_.empty()) return kNotFound;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.node == nullptr) return kNotFound;
    if (slot.node != kRemoved && slot.hash == hash && KeyOf(*slot.node) == key) return i;
  }
}

Node* KeyIndex::Find(std::string_view key) const {
  const std::size_t i = SlotOf(key, HashOf(key));
  return i == kNotFound ? nullptr : slots_[i].node;
}

void KeyIndex::Reserve(std::size_t count) {
  // At most half full, tombstones included: linear probing slows down sharply beyond that for
  // keys that are missing, which every add looks for first.
  if ((count + removed_) * 2 <= slots_.size()) return;
  std::size_t capacity = slots_.empty() ? kSmallest : slots_.size();
  while (count * 4 > capacity) capacity *= 2;
  Rebuild(capacity);
}

void KeyIndex::Insert(Node* node) {
  Reserve(used_ + 1);
  const std::size_t hash = HashOf(KeyOf(*node));
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (Live(slots_[i].node)) i = (i + 1) & mask;
  if (slots_[i].node == kRemoved) --removed_;
  slots_[i] = {node, hash};
  ++used_;
}

void KeyIndex::Erase(std::string_view key) {
  const std::size_t i = SlotOf(key, HashOf(key));
  if (i == kNotFound) return;
  slots_[i] = {kRemoved, 0};
  --used_;
  ++removed_;
}

void KeyIndex::Clear() {
  slots_.clear();
  used_ = 0;
  removed_ = 0;
}

void KeyIndex::Rebuild(std::size_t capacity) {
  std::vector<Slot> old(capacity);
  old.swap(slots_);
  removed_ = 0;
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!Live(slot.node)) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].node != nullptr) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace linkstow
