// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Titles come from the bookmark database, which is outside input, and on the PC they become
// file names. These turn a title into a name that always stays inside its folder and that
// both Windows and Linux can hold; the node keeps the title as its text.

#include <string>
#include <string_view>

#include "trees/tree.h"

namespace linkstow {

// The visible stand-in for every character a file name cannot hold.
inline constexpr char kFileNameSubstitute = '_';

// The title as a file name without extension: path separators, drive colons, the characters
// * ? " < > | and control characters become "_"; a leading "." becomes "_" (it would make the
// file hidden, and "." and ".." name folders); a device name (CON, PRN, AUX, NUL, COM1-9,
// LPT1-9, in any case, with or without extension) gets a trailing "_"; the name is cut so that
// with ".url" and the ".new" of the temporary copy written beside it, it fits in 255 bytes; an
// empty title becomes "_".
std::string SafeFileName(std::string_view title);

// The full path of a title's shortcut file in `folder`: folder, separator, safe name, ".url".
std::string ShortcutPathFor(std::string_view folder, std::string_view title);

// The child of `folder` whose key names the file at `path` where file names ignore letter case
// (Windows, and the case-insensitive lookup here), or null when no node stands for that file.
Node* NodeOwningFile(const Node& folder, std::string_view path);

}  // namespace linkstow
