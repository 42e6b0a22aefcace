// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Edits of the handheld tree that "Update Bookmarks" has not written yet. Leaving the program or
// loading the database again would drop them; the window asks first.

#include <string>

#include "app/main_window_state.h"
#include "platform/translation.h"
#include "platform/ui_seams.h"

namespace linkstow {

inline constexpr const char* kWriteChangesFirstQuestion =
    LSW_TR_NOOP("Update Bookmarks", "Write the changes to the handheld's bookmarks first?");

// A digest of what the handheld tree holds that tells any change of a folder's name or of a link
// (its title, address, extra text, place and order), valid within one run of the program; empty
// when the tree holds no database.
std::string HandheldContents(const Tree& handheld);

// Remembers the handheld tree as it stands as the one in the file: after a load, a write or a
// restore.
void MarkHandheldWritten(MainWindowState& state);

[[nodiscard]] bool HasUnwrittenHandheldChanges(const MainWindowState& state);

enum class BeforeDiscarding { Go, Stay };

// Asked before the handheld tree is dropped (the program ends, or the database is loaded
// again). Without unwritten changes: Go, asking nothing. Else the user chooses: write them
// ("Update Bookmarks"; Go only once they are written), discard them (Go), or cancel (Stay).
BeforeDiscarding AskBeforeDiscardingHandheldEdits(MainWindowState& state, Seams& seams);

}  // namespace linkstow
