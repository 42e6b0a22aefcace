// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/hand_off.h"

#include "platform/translation.h"

namespace linkstow {
namespace {

// Tells the user to HotSync, then has the shell open the database; it holds no state, so one
// shared instance is enough.
class HotSync final : public HandOff {
 public:
  void Announce(const std::string& /*database*/, Seams& seams) const override {
    seams.messages.Show(i18n::Tr("Handing off", kHotSyncMessage), MessageButtons::Ok,
                        MessageIcon::Information);
  }
  void Act(const std::string& database, Seams& seams) const override {
    seams.shell.Open(database, ShowCommand::Maximized);
  }
};

}  // namespace

const HandOff& HotSyncHandOff() {
  // Built on the first call and kept until the program exits, so callers may hold the reference.
  static const HotSync hotSync;
  return hotSync;
}

}  // namespace linkstow
