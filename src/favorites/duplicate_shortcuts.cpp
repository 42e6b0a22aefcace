// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/duplicate_shortcuts.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "favorites/comparable_address.h"

namespace linkstow {

// Flattens a node tree into a list of its links, then groups that list by compared address.
// ShortcutsBelow walks depth first, so entries come out in tree order. FindDuplicateShortcuts
// keeps the order it is given, both for the groups and for the entries within each.
std::vector<ShortcutEntry> ShortcutsBelow(const Node& top) {
  std::vector<ShortcutEntry> shortcuts;
  struct Open {
    const Node* folder;
    std::size_t next;
  };
  // A stack of our own: no depth of folders can exhaust the machine's.
  std::vector<Open> open{{&top, 0}};
  while (!open.empty()) {
    Open& at = open.back();
    const std::vector<Node*>& children = at.folder->ChildNodes();
    if (at.next == children.size()) {
      open.pop_back();
      continue;
    }
    // next is advanced before the push below, which may reallocate the stack and leave `at`
    // dangling.
    const Node* child = children[at.next++];
    if (child->IsFolder()) {
      open.push_back({child, 0});
    } else {
      shortcuts.push_back({child->Key(), child->Text(), child->Address()});
    }
  }
  return shortcuts;
}

DuplicateReport FindDuplicateShortcuts(const std::vector<ShortcutEntry>& shortcuts) {
  DuplicateReport report;
  std::unordered_map<std::string, std::size_t> groupOf;  // compared address -> group
  std::vector<DuplicateGroup> groups;
  for (const ShortcutEntry& shortcut : shortcuts) {
    std::string key = ComparableAddress(shortcut.address);
    if (key.empty()) {
      report.withoutAddress.push_back(shortcut);
      continue;
    }
    // try_emplace copies the key, so it can still be moved into a new group. For an address
    // already seen, it->second is the existing group's index.
    const auto [it, added] = groupOf.try_emplace(key, groups.size());
    if (added) groups.push_back({std::move(key), {}});
    groups[it->second].shortcuts.push_back(shortcut);
  }
  for (DuplicateGroup& group : groups) {
    if (group.shortcuts.size() > 1) report.duplicates.push_back(std::move(group));
  }
  return report;
}

}  // namespace linkstow
