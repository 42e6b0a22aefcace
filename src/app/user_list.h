// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hotsync/backup_layout.h"
#include "platform/registry.h"

namespace linkstow {

// `Combo1`: an editable drop-down list of the backup's users. `text` is what the box shows: the
// selected entry's text, or what the user typed.
struct UserList {
  std::vector<std::string> entries;
  int selected = -1;
  std::string text;
  bool enabled = true;

  void Add(std::string entry) { entries.push_back(std::move(entry)); }
  // Selects entry `index`, whose text the box then shows.
  void Select(int index);
  // The user picked entry `index` from the list; a negative index (the list emptied) changes
  // nothing.
  void Choose(int index);
  // The user typed `typed` into the box. The selected entry is the one the box shows: typing
  // another name selects none, typing an entry's name exactly selects that entry (the first
  // one, when names repeat, unless the selected one already shows it).
  void Type(std::string typed);
};

// Fills the "User:" list with the users of the backup folder `palmDesktopFolder`, selects entry 0
// and then the user remembered as "LSW-HotSyncID". Raises an Error naming the file on failure.
void LoadHotSyncUsers(Registry& registry, std::string_view palmDesktopFolder, UserList& users);

// Fills the "User:" box for `layout`: its users as LoadHotSyncUsers does; for a layout without
// users, its one description, selected, and the box disabled; for no backup at all
// (BackupKind::None with no users.dat to read) an empty, disabled box.
void LoadUserBox(Registry& registry, const BackupLayout& layout, UserList& users);

// The same from a user file given by its path; a missing file is an error here.
void LoadHotSyncUsersFromFile(Registry& registry, const std::string& usersFile, UserList& users);

}  // namespace linkstow
