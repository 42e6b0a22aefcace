// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Trees shaped as the loaders leave them, and a view that stands in for a tree's window, for
// the tests of the tree handlers and the tree views.

#include <string>
#include <vector>

#include "editing/session.h"
#include "editing/tree_side.h"
#include "editing/tree_view_port.h"
#include "favorites/bookmark_folders.h"
#include "handheld/handheld_tree.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace linkstow::test_support {

// Records the drags the handlers begin.
class FakeTreeViewPort : public TreeViewPort {
 public:
  void BeginDrag(Node& node) override { drags.push_back(&node); }

  std::vector<Node*> drags;
};

// A link as a record of the handheld's database leaves it: with an ExtraText, however empty.
inline Link HandheldFields(const std::string& url, const std::string& extra) { return Link{url, extra}; }

// "Root", then "Bookmarks1" … "Bookmarks10" at positions 2 to 11, then `links[i]` links in
// folder i + 1 with the keys "key0", "key1", … in order, titled "Link <k>", addressed
// "http://example.com/<k>" with the ExtraText "extra <k>".
inline void BuildHandheldTree(Tree& tree, const std::vector<int>& links = {}) {
  std::vector<std::string> names;
  for (int folder = 1; folder <= kHandheldFolderCount; ++folder)
    names.push_back("Folder " + std::to_string(folder));
  AddHandheldFolders(tree, names);
  int k = 0;
  for (std::size_t folder = 0; folder < links.size(); ++folder) {
    for (int i = 0; i < links[folder]; ++i, ++k) {
      const std::string n = std::to_string(k);
      Node& link = tree.AddChild(HandheldFolderKey(static_cast<int>(folder) + 1), "key" + n, "Link " + n,
                                 NodeKind::Link);
      link.SetFields(HandheldFields("http://example.com/" + n, "extra " + n));
    }
  }
}

// The Favorites folder as start-up leaves it, on disk and in the computer tree: the root, and
// "Bookmarks" with "Links 01" … "Links 10".
inline void BuildFavorites(Session& session, const test_support::TempDir& temp) {
  session.favoritesPath = temp.MakeFolder("Favorites");
  Tree& tree = session.computer;
  tree.Add(session.favoritesPath, "Favorites", NodeKind::Folder);
  CreateMissingBookmarkFolders(session.favoritesPath);
  std::string parent = session.favoritesPath;
  for (const std::string& folder : BookmarkFolderPaths(session.favoritesPath)) {
    tree.AddChild(parent, folder, FileNameFromPath(folder), NodeKind::Folder);
    if (parent == session.favoritesPath) parent = folder;  // the Links folders go into Bookmarks
  }
}

inline std::string LinksFolder(const Session& session, int i) {
  return LinksFolderPath(session.favoritesPath, i);
}

// A computer link and its shortcut file, as the Favorites loader leaves them.
inline Node& AddComputerLink(Tree& tree, const std::string& folder, const std::string& title,
                             const std::string& url) {
  const std::string path = JoinPath(folder, title + ".url");
  files::WriteFile(path, "[InternetShortcut]\r\nURL=" + url + "\r\n");
  Node& link = tree.AddChild(folder, path, title, NodeKind::Link);
  link.SetFields(Link{url, std::nullopt});
  return link;
}

inline std::vector<std::string> ChildKeys(const Node& folder) {
  std::vector<std::string> keys;
  for (const Node* child : folder.ChildNodes()) keys.push_back(child->Key());
  return keys;
}

}  // namespace linkstow::test_support
