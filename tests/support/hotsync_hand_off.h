// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an update of a database in a HotSync folder says and hands to the shell on the computer
// the tests run on, for tests whose subject is something else. The tests' folders are in no Wine
// prefix: on Windows the message "HotSync your device …" and the shell's open action on the
// file; on Linux the message that the file must reach a HotSync on Windows, and nothing opened.
// hand_off_test.cpp tests each case on its own.

#include <string>
#include <vector>

#include "hotsync/hotsync_hand_off.h"
#include "support/fake_seams.h"

namespace linkstow::test_support {

inline std::string HotSyncFolderMessage(const std::string& database) {
  return kThisHost == HostSystem::Windows ? std::string(kHotSyncMessage) : NoHotSyncHereMessage(database);
}

// The files the HotSync folder's hand-off opens: the database on Windows, none on Linux.
inline std::vector<std::string> HotSyncFolderOpens(const std::string& database) {
  if (kThisHost == HostSystem::Windows) return {database};
  return {};
}

inline std::vector<std::string> OpenedTargets(const FakeShell& shell) {
  std::vector<std::string> targets;
  for (const FakeShell::Opened& opened : shell.opened) targets.push_back(opened.target);
  return targets;
}

}  // namespace linkstow::test_support
