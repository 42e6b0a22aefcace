// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The open-addressing hash table behind the tree's lookup by key and the sets of texts that the
// passes over a folder keep: small entries that view keys held elsewhere (the nodes' own keys,
// the links' titles), in one array of slots, each beside its key's whole hash, probed linearly.
// A node-based std::unordered_map costs an allocation and a cache miss for every entry; most
// lookups here are of keys that are missing (every add looks first), and those this table
// answers from the hashes alone, without reading a key.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace linkstow {

// `KeyOf` is a default-constructible function object that gives the key of an entry, a value
// type with std::hash and ==, such as std::string_view. An entry is small and copied freely.
template <typename Entry, typename KeyOf>
class FlatHashTable {
 public:
  using Key = std::invoke_result_t<KeyOf, const Entry&>;

  // The key's hash as the table keeps it: a caller that looks a key up and then inserts it
  // hashes it once, and hands the hash to both.
  [[nodiscard]] static std::size_t HashOf(const Key& key) {
    const std::size_t hash = std::hash<Key>{}(key);
    return hash <= kRemoved ? hash + 2 : hash;
  }

  // Null when no entry has that key.
  [[nodiscard]] const Entry* Find(Key key) const { return Find(key, HashOf(key)); }
  // The same, with HashOf(key) given.
  [[nodiscard]] const Entry* Find(Key key, std::size_t hash) const {
    const std::size_t i = SlotOf(key, hash);
    return i == kNotFound ? nullptr : &slots_[i].entry;
  }

  // Inserts `entry` unless the table holds one with its key already. Either way gives the entry
  // the table now holds for that key, and whether it is `entry`.
  std::pair<const Entry*, bool> Insert(const Entry& entry) { return Insert(entry, HashOf(KeyOf{}(entry))); }
  // The same, with HashOf of the entry's key given.
  std::pair<const Entry*, bool> Insert(const Entry& entry, std::size_t hash) {
    Reserve(used_ + 1);
    const Key key = KeyOf{}(entry);
    const std::size_t mask = slots_.size() - 1;
    std::size_t free = kNotFound;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.hash == kRemoved) {
        if (free == kNotFound) free = i;
        continue;
      }
      if (slot.hash == kEmpty) {
        if (free == kNotFound) free = i;
        break;
      }
      if (slot.hash == hash && KeyOf{}(slot.entry) == key) return {&slot.entry, false};
    }
    if (slots_[free].hash == kRemoved) --removed_;
    slots_[free] = {hash, entry};
    ++used_;
    return {&slots_[free].entry, true};
  }

  void Erase(Key key) {
    const std::size_t i = SlotOf(key, HashOf(key));
    if (i == kNotFound) return;
    slots_[i] = {kRemoved, Entry{}};
    --used_;
    ++removed_;
  }

  void Clear() {
    slots_.clear();
    used_ = 0;
    removed_ = 0;
  }

  // Room for `count` entries without growing, so the inserts that follow cannot fail halfway.
  void Reserve(std::size_t count) {
    // At most half full, removed entries included: linear probing slows down sharply beyond that
    // for keys that are missing. A rebuild leaves at most a third in use, so a table that keeps
    // its size while entries come and go is not rebuilt again for every few of them.
    if ((count + removed_) * 2 <= slots_.size()) return;
    std::size_t capacity = slots_.empty() ? kSmallest : slots_.size();
    while (count * 3 > capacity) capacity *= 2;
    Rebuild(capacity);
  }

  [[nodiscard]] std::size_t Size() const { return used_; }

 private:
  // Two hashes mark slots without an entry; a key whose hash is one of them is moved past both.
  static constexpr std::size_t kEmpty = 0;
  static constexpr std::size_t kRemoved = 1;
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
  static constexpr std::size_t kSmallest = 16;

  struct Slot {
    std::size_t hash = kEmpty;
    Entry entry{};
  };

  // The slot holding `key`, or kNotFound.
  [[nodiscard]] std::size_t SlotOf(const Key& key, std::size_t hash) const {
    if (slots_.empty()) return kNotFound;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.hash == kEmpty) return kNotFound;
      if (slot.hash == hash && KeyOf{}(slot.entry) == key) return i;
    }
  }

  void Rebuild(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    removed_ = 0;
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.hash == kEmpty || slot.hash == kRemoved) continue;
      std::size_t i = slot.hash & mask;
      while (slots_[i].hash != kEmpty) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;  // a power of two long, or empty
  std::size_t used_ = 0;     // live entries
  std::size_t removed_ = 0;  // slots of removed entries, which probes pass over
};

}  // namespace linkstow
