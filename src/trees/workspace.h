#pragma once

// The main window's working state without any widget: the two trees, the "User:" box, the
// buttons that a load enables, the drag in progress and the program-wide values. Every handler
// works on this; the Qt window shows it and feeds it events.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "trees/tree.h"

namespace linkstow {

// `Combo1`: an editable drop-down list. `text` is what the box shows: the selected entry's
// text, or what the user typed.
struct UserList {
  std::vector<std::string> entries;
  int selected = -1;
  std::string text;
  bool enabled = true;

  void Add(std::string entry) { entries.push_back(std::move(entry)); }
  void Select(int index) {
    selected = index;
    text = entries.at(static_cast<std::size_t>(index));
  }
};

struct Workspace {
  // Program-wide values, set at start-up.
  std::string favoritesPath;
  std::string palmDesktopFolder;
  std::string databasePath;  // a database chosen by hand; empty when none

  Tree computer;   // TreeView1
  Tree handheld;   // TreeView2
  UserList users;  // Combo1

  bool synchronizeEnabled = false;  // Command10
  bool updateEnabled = false;       // Command9

  // The node under the last mouse press in either tree, or null.
  Node* dragNode = nullptr;
  // True while the handheld loader runs; handlers that touch the handheld tree or its files
  // hold off meanwhile, since the loader lets the window handle events between links.
  bool loading = false;

  // The database header last read or written (all zero before), for the Info report.
  std::array<std::uint8_t, 78> lastHeader{};

  // Called when the users list, the buttons or the loading flag change, so a window can follow.
  std::function<void()> onStateChanged;
  void StateChanged() const {
    if (onStateChanged) onStateChanged();
  }
};

}  // namespace linkstow
