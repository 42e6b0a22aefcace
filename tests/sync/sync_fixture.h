// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A state as start-up leaves it for "Synchronize": a Favorites folder on disk with
// "Bookmarks\Links 01" … "Links 10" and their nodes, and a handheld tree with its root and ten
// folders. Tests add links on either side.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/main_window_state.h"
#include "favorites/bookmark_folders.h"
#include "favorites/safe_file_name.h"
#include "handheld/handheld_tree.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "sync/synchronize.h"

namespace linkstow::test_support {

// The bytes of a shortcut file as the program writes it.
inline std::string ShortcutBytes(std::string_view address) {
  const std::string a(address);
  return "[Default]\r\nBASEURL=" + a + "\r\n[InternetShortcut]\r\nURL=" + a + "\r\n";
}

class SyncFixture : public ::testing::Test {
 protected:
  SyncFixture() {
    state.session.favoritesPath = dir.MakeFolder("Favorites");
    Tree& computer = state.session.computer;
    computer.Add(state.session.favoritesPath, "Favorites", NodeKind::Folder);
    const std::string bookmarks = JoinPath(state.session.favoritesPath, "Bookmarks");
    files::CreateFolder(bookmarks);
    computer.AddChild(state.session.favoritesPath, bookmarks, "Bookmarks", NodeKind::Folder);
    for (int n = 1; n <= kLinksFolderCount; ++n) {
      const std::string links = LinksFolderPath(state.session.favoritesPath, n);
      files::CreateFolder(links);
      computer.AddChild(bookmarks, links, FileNameFromPath(links), NodeKind::Folder);
    }

    std::vector<std::string> names;
    for (int n = 1; n <= kLinksFolderCount; ++n) names.push_back("Folder " + std::to_string(n));
    AddHandheldFolders(state.session.handheld, names);
    state.synchronizeEnabled = true;
  }

  std::string LinksFolder(int n) const { return LinksFolderPath(state.session.favoritesPath, n); }

  // A handheld link as the loader makes it: key "key" + k, the record's URL and ExtraText.
  Node& AddHandheldLink(int folder, const std::string& title, const std::string& url,
                        const std::string& extra = "") {
    Node& node =
        state.session.handheld.AddChild("Bookmarks" + std::to_string(folder),
                                        "key" + std::to_string(nextHandheldKey++), title, NodeKind::Link);
    node.SetFields(Link{url, extra});
    return node;
  }

  // A computer link loaded from its shortcut file `fileName` (with extension).
  Node& AddComputerLink(int folder, const std::string& fileName, const std::string& url) {
    const std::string path = JoinPath(LinksFolder(folder), fileName);
    files::WriteFile(path, ShortcutBytes(url));
    Node& node =
        state.session.computer.AddChild(LinksFolder(folder), path, StripExtension(fileName), NodeKind::Link);
    node.SetFields(Link{url, std::nullopt});
    return node;
  }

  Node& AddComputerFolder(int folder, const std::string& name) {
    const std::string path = JoinPath(LinksFolder(folder), name);
    files::CreateFolder(path);
    return state.session.computer.AddChild(LinksFolder(folder), path, name, NodeKind::Folder);
  }

  std::string ShortcutPath(int folder, const std::string& title) const {
    return ShortcutPathFor(LinksFolder(folder), title);
  }

  SyncOutcome Run() { return Synchronize(state, fakes.seams); }

  test_support::TempDir dir;
  MainWindowState state;
  FakeSeams fakes;
  int nextHandheldKey = 0;
};

}  // namespace linkstow::test_support
