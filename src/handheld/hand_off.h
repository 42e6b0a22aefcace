// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Update Bookmarks" does once the new database is in place, so that it reaches the
// handheld: the desktop software that carries it there differs by backup layout, and so does
// what the user must be told.

#include <string>

#include "platform/translation.h"
#include "platform/ui_seams.h"

namespace linkstow {

class HandOff {
 public:
  virtual ~HandOff() = default;
  // Whatever must be done before the user is told, then the message. A failure raises an Error
  // (the writer reports it as a failure of its announcing step).
  virtual void Announce(const std::string& database, Seams& seams) const = 0;
  // What follows the message; its outcome does not change the update's.
  virtual void Act(const std::string& /*database*/, Seams& /*seams*/) const {}
  // Whether the database file keeps the modification time it had before the write. Desktop
  // software that compares that time with the handheld's own date, to learn whether the
  // handheld's copy changed, must not be led to take the edited file for the newer one.
  [[nodiscard]] virtual bool KeepsModificationTime() const { return false; }
};

inline constexpr const char* kHotSyncMessage =
    LSW_TR_NOOP("Handing off", "HotSync your device to update your Internet Bookmarks.");

// The HotSync desktop software's: "HotSync your device …", then the shell's open action on the
// new file, which on Windows queues it for the next HotSync.
const HandOff& HotSyncHandOff();

}  // namespace linkstow
