#pragma once

// The main window's working state without any widget: the editing session, the "User:" box and
// the buttons a load enables. The window's commands work on this; the Qt window shows it and
// follows every change it is told of.

#include <functional>

#include "app/user_list.h"
#include "editing/session.h"

namespace linkstow {

struct MainWindowState {
  Session session;
  UserList users;  // Combo1

  bool synchronizeEnabled = false;  // Command10
  bool updateEnabled = false;       // Command9

  // Called when the users list, the buttons or the loading flag change, so a window can follow.
  std::function<void()> onStateChanged;
  void StateChanged() const {
    if (onStateChanged) onStateChanged();
  }
};

}  // namespace linkstow
