// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_list.h"

#include "hotsync/backup_layout.h"
#include "hotsync/users_dat.h"
#include "platform/text.h"

namespace linkstow {
namespace {

// Fills the "User:" box from a backup and keeps its selected index and its shown text in step. The
// loaders differ in where the names come from and share FillUserList, which selects the first name
// and then the remembered one. After that, picks arrive through Choose and typing through Type,
// which sets `selected` to -1 while the text matches no entry.
constexpr std::string_view kRememberedUserValue = "LSW-HotSyncID";

// Entry 0 first, then the remembered user.
void FillUserList(Registry& registry, const std::vector<std::string>& found, UserList& users) {
  for (const auto& user : found) users.Add(user);
  users.Select(0);

  std::string remembered;
  ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRememberedUserValue, remembered);
  // A name of one character is not looked for, just as an empty one.
  if (text::CharacterCount(remembered) <= 1) return;
  const int count = static_cast<int>(users.entries.size());
  // The loop runs on after a match, so the last of several equal names wins: with "Ann", "Bob",
  // "Ann" and "Ann" remembered, entry 2 ends up selected.
  for (int i = 0; i < count; ++i) {
    if (users.entries[static_cast<std::size_t>(i)] == remembered) users.Select(i);
  }
}

}  // namespace

void UserList::Select(int index) {
  selected = index;
  // The index must exist: at() throws std::out_of_range for any other, which is why Choose checks
  // the range before it comes here.
  text = entries.at(static_cast<std::size_t>(index));
}

void UserList::Choose(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
  Select(index);
}

void UserList::Type(std::string typed) {
  text = std::move(typed);
  const auto shows = [this](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < entries.size() &&
           entries[static_cast<std::size_t>(index)] == text;
  };
  // Keeps the user's pick among equal names: with "Ann", "Bob", "Ann" and entry 2 selected, typing
  // "Ann" leaves 2, whereas from entry 1 the search below gives 0.
  if (shows(selected)) return;
  selected = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == text) {
      selected = static_cast<int>(i);
      return;
    }
  }
}

void LoadHotSyncUsers(Registry& registry, std::string_view palmDesktopFolder, UserList& users) {
  FillUserList(registry, OpenBackupLayout(palmDesktopFolder)->Users(), users);
}

void LoadUserBox(Registry& registry, const BackupLayout& layout, UserList& users) {
  // A description stands in for the names, so the remembered user is not looked up on this path.
  if (const std::optional<std::string> description = layout.UserBoxText()) {
    users.Add(*description);
    users.Select(0);
    users.enabled = false;
    return;
  }
  FillUserList(registry, layout.Users(), users);
}

void LoadHotSyncUsersFromFile(Registry& registry, const std::string& usersFile, UserList& users) {
  FillUserList(registry, ReadHotSyncUsersFile(usersFile), users);
}

}  // namespace linkstow
