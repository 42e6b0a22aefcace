// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's working state without any widget: the editing session, the "User:" box and
// the buttons a load enables. The window's commands work on this; the Qt window shows it and
// follows every change it is told of.

#include <functional>
#include <optional>
#include <string>

#include "app/user_list.h"
#include "editing/session.h"
#include "handheld/database_history.h"
#include "hotsync/backup_layout.h"

namespace linkstow {

// What "Update Bookmarks" does when another program has written the database since the handheld
// tree was loaded from it: ask whether to replace it, reload it or leave it (the window), or
// refuse to write over it (a console command, which has nobody to ask).
enum class WhenChangedOnDisk { Ask, Refuse };

struct MainWindowState {
  Session session;
  UserList users;  // Combo1
  // The backup in effect, as start-up chose it. For the HotSync folder (and BackupKind::None)
  // the folder is session.palmDesktopFolder; J-Pilot's and a backup folder's are `backup.folder`.
  BackupChoice backup;
  // Start-up found no backup to load and none was chosen: the handheld tree stays empty, and
  // kNoBackupChosenMessage has said where to choose one.
  bool noBackupChosen = false;

  // Where the versions of the database go before each write, and how many are kept: start-up
  // takes it from the settings (StartUpHistory). A state never started keeps none.
  DatabaseHistory history;

  WhenChangedOnDisk whenChangedOnDisk = WhenChangedOnDisk::Ask;

  // The handheld's character set named for this run (the console's --code-page), in place of the
  // setting; start-up puts the one in effect into session.handheldCodePage.
  std::optional<text::CodePage> codePageForThisRun;
  // The digest of the handheld tree as the database file last held it (HandheldContents): edits since are
  // not written yet.
  std::string handheldAsWritten;

  bool synchronizeEnabled = false;  // Command10
  bool updateEnabled = false;       // Command9

  // Called when the users list, or the buttons change, so a window can follow.
  std::function<void()> onStateChanged;
  void StateChanged() const {
    if (onStateChanged) onStateChanged();
  }
};

}  // namespace linkstow
