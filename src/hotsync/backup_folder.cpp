// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/backup_folder.h"

#include "hotsync/flat_backup.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// Serves a flat folder of backups: the database paths and the message for a missing database come
// from the flat-folder helpers, with folder_ as the one folder searched. After an update, Announce
// shows the new file's path and a command to paste into a shell; nothing here runs that command.
// DoubleQuoted prepares its arguments: the quote, backslash, dollar sign and backtick keep a
// meaning inside a shell's double quotes, so each gets a backslash in front.
std::string DoubleQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::optional<std::string> BackupFolder::UserBoxText() const {
  return i18n::Arg(i18n::Tr("Backups", "Backup folder: %1"), {folder_});
}

DatabasePaths BackupFolder::PathsFor(std::string_view /*user*/) const { return FlatDatabasePaths({folder_}); }

std::string BackupFolder::MissingDatabaseMessage(std::string_view /*user*/,
                                                 const DatabasePaths& /*paths*/) const {
  return NoFlatDatabaseMessage({folder_});
}

std::string PilotXferInstallCommand(std::string_view port, std::string_view file) {
  // A port is a word such as "usb:" or "/dev/ttyUSB1"; anything else is quoted as the file is.
  const bool plain =
      !port.empty() && port.find_first_of(" \t\"'\\$`;&|<>()*?[]{}~#!") == std::string_view::npos;
  // An empty port is not plain and becomes a pair of quotes, so -p still gets an argument of its
  // own instead of taking -i as the port.
  return "pilot-xfer -p " + (plain ? std::string(port) : DoubleQuoted(port)) + " -i " + DoubleQuoted(file);
}

std::string PilotXferInstallMessage(std::string_view port, std::string_view file) {
  return i18n::Arg(
      i18n::Tr("Handing off",
               "The new Bookmarks database is in place:\r\n%1\r\nInstall it on your handheld "
               "with:\r\n%2\r\nDo not run a backup or sync (pilot-xfer -b, -s or -u) before that "
               "install: it would bring the handheld's old copy back over your edit."),
      {file, PilotXferInstallCommand(port, file)});
}

void BackupFolder::InstallCommand::Announce(const std::string& database, Seams& seams) const {
  seams.messages.Show(PilotXferInstallMessage(port_, database), MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace linkstow
