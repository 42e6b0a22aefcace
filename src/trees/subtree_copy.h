// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A part of one tree built apart, where no view follows it (on a worker thread, say), put into
// the tree a view shows.

#include <string_view>

#include "trees/tree.h"

namespace linkstow {

// Adds `from` and everything below it to `into` as the last child of the node keyed
// `parentKey`: the same keys, texts, kinds and link fields, in the order a walk from `from`
// meets them (each node, then its children in their order, each with everything below it).
// Raises an Error when a key is taken or the parent is missing; what was added so far stays.
void CopySubtree(const Node& from, Tree& into, std::string_view parentKey);

}  // namespace linkstow
