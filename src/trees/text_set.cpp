// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/text_set.h"

#include <functional>

namespace linkstow {
namespace {

constexpr std::size_t kSmallest = 16;

std::size_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

// The empty text has no characters to point at; any pointer but null marks its slot used.
const char* DataOf(std::string_view text) { return text.data() != nullptr ? text.data() : ""; }

}  // namespace

// The slot holding `text`, or the empty slot where it would go.
std::size_t TextSet::SlotOf(std::string_view text, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.data == nullptr) return i;
    if (slot.hash == hash && std::string_view(slot.data, slot.size) == text) return i;
  }
}

bool TextSet::Contains(std::string_view text) const {
  return !slots_.empty() && slots_[SlotOf(text, HashOf(text))].data != nullptr;
}

std::optional<std::size_t> TextSet::Find(std::string_view text) const {
  if (slots_.empty()) return std::nullopt;
  const Slot& slot = slots_[SlotOf(text, HashOf(text))];
  if (slot.data == nullptr) return std::nullopt;
  return slot.value;
}

void TextSet::Reserve(std::size_t count) {
  // At most half full: linear probing slows down sharply beyond that for texts that are missing.
  if (count * 2 <= slots_.size()) return;
  std::size_t capacity = slots_.empty() ? kSmallest : slots_.size();
  while (count * 2 > capacity) capacity *= 2;
  Rebuild(capacity);
}

bool TextSet::Insert(std::string_view text, std::size_t value) {
  Reserve(used_ + 1);
  const std::size_t hash = HashOf(text);
  Slot& slot = slots_[SlotOf(text, hash)];
  if (slot.data != nullptr) return false;
  slot = {DataOf(text), text.size(), hash, value};
  ++used_;
  return true;
}

void TextSet::Rebuild(std::size_t capacity) {
  std::vector<Slot> old(capacity);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.data == nullptr) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].data != nullptr) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace linkstow
