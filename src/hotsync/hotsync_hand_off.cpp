// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/hotsync_hand_off.h"

#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// Decides what the user is told, and what is started, for a new database in a HotSync folder. The
// Linux hand-off keeps no state: Announce and Act each work out the Wine prefix from the
// database's path through WinePrefixOf, so the message and the command rest on the same test.
// HotSyncFolderHandOff chooses between that object and the Windows hand-off.
constexpr std::string_view kDriveFolder = "/drive_c";

class OnLinux final : public HandOff {
 public:
  void Announce(const std::string& database, Seams& seams) const override {
    const std::optional<std::string> prefix = WinePrefixOf(database);
    seams.messages.Show(prefix ? WineHandOffMessage(*prefix, database) : NoHotSyncHereMessage(database),
                        MessageButtons::Ok, MessageIcon::Information);
  }

  void Act(const std::string& database, Seams& seams) const override {
    const std::optional<std::string> prefix = WinePrefixOf(database);
    // Outside a prefix there is no program to start, and the message from Announce is all that
    // happens.
    if (!prefix) return;
    // env sets the prefix for wine alone; no command interpreter reads the file's name.
    const bool started =
        seams.shell.Run("env", {"WINEPREFIX=" + *prefix, "wine", "start", "/unix", database});
    if (!started) {
      seams.messages.Show(
          i18n::Arg(
              i18n::Tr("Handing off",
                       "Wine could not be started to hand the new Bookmarks database to the HotSync software "
                       "of the Wine prefix %1. Open it there yourself:\r\n%2"),
              {*prefix, database}),
          MessageButtons::Ok, MessageIcon::Exclamation);
    }
  }
};

}  // namespace

std::optional<std::string> WinePrefixOf(std::string_view path) {
  // Candidates are tried from left to right, so the outermost folder that qualifies wins.
  for (std::size_t at = path.find(kDriveFolder); at != std::string_view::npos;
       at = path.find(kDriveFolder, at + 1)) {
    const std::size_t end = at + kDriveFolder.size();
    // The match must be a whole folder name: "/home/a/drive_c2/x" is passed over, while
    // "/home/a/drive_c/x" goes on with "/home/a".
    if (end < path.size() && path[end] != '/') continue;
    std::string prefix(path.substr(0, at));
    // A path that begins with "/drive_c" leaves an empty prefix and does not count.
    if (!prefix.empty() && files::ExistsExactly(JoinPath(prefix, "system.reg"))) return prefix;
  }
  return std::nullopt;
}

std::string WineHandOffMessage(std::string_view prefix, std::string_view file) {
  // The text names the file first, so the arguments go in the reverse of the parameters' order.
  return i18n::Arg(
      i18n::Tr("Handing off",
               "The new Bookmarks database is in place:\r\n%1\r\nIt is handed to the HotSync software "
               "of the Wine prefix %2 (wine start), as Windows hands it to the HotSync install tool. "
               "HotSync your device to update your Internet Bookmarks."),
      {file, prefix});
}

std::string NoHotSyncHereMessage(std::string_view file) {
  return i18n::Arg(
      i18n::Tr("Handing off",
               "The new Bookmarks database is in place:\r\n%1\r\nNo HotSync runs on this computer to "
               "carry it to your handheld: it must reach the HotSync software on Windows (open it "
               "there with the HotSync install tool, or copy it into your HotSync user's Backup "
               "folder), then HotSync your device."),
      {file});
}

const HandOff& HotSyncFolderHandOff(HostSystem host) {
  // Static, so the returned reference stays valid after the call.
  static const OnLinux onLinux;
  return host == HostSystem::Windows ? HotSyncHandOff() : onLinux;
}

}  // namespace linkstow
