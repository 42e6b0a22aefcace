// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a long-kept Favorites folder collects: several shortcuts to the same page, and shortcuts
// that lead nowhere. Found, never changed: what goes is the user's choice.

#include <string>
#include <vector>

#include "trees/tree.h"

namespace linkstow {

struct ShortcutEntry {
  std::string path;     // the shortcut file
  std::string title;    // as the computer tree shows it
  std::string address;  // as the file holds it; empty when it holds none
  friend bool operator==(const ShortcutEntry&, const ShortcutEntry&) = default;
};

struct DuplicateGroup {
  std::string address;                   // the address the shortcuts share, compared form
  std::vector<ShortcutEntry> shortcuts;  // two or more, in the tree's order
};

struct DuplicateReport {
  std::vector<DuplicateGroup> duplicates;     // in the order their first shortcut comes
  std::vector<ShortcutEntry> withoutAddress;  // in the tree's order
};

// Every link below `top` of the computer tree, in the tree's order.
std::vector<ShortcutEntry> ShortcutsBelow(const Node& top);

DuplicateReport FindDuplicateShortcuts(const std::vector<ShortcutEntry>& shortcuts);

}  // namespace linkstow
