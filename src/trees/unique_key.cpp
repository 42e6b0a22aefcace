// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/unique_key.h"

namespace linkstow {
namespace {

bool IsFree(const Tree& tree, std::string_view key, std::string_view ownKey) {
  return (!ownKey.empty() && key == ownKey) || !tree.Contains(key);
}

}  // namespace

std::string UniqueKey(const Tree& tree, std::string formed, std::string_view ownKey) {
  if (IsFree(tree, formed, ownKey)) return formed;
  // A tree holds finitely many nodes, so one of Count() + 1 suffixes is always free.
  for (int n = 2;; ++n) {
    std::string candidate = formed + "#" + std::to_string(n);
    if (IsFree(tree, candidate, ownKey)) return candidate;
  }
}

}  // namespace linkstow
