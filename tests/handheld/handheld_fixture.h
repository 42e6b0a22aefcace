// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A HotSync folder in a temporary folder, with the user "John" selected, and the window's
// stand-ins: what the handheld loader and writer see at run time.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_window_state.h"
#include "handheld/pdb_format.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"

namespace linkstow::test_support {

// A link of the handheld tree as the tests compare it.
struct TreeLink {
  int folder;
  std::string key;
  std::string title;
  std::string address;
  std::optional<std::string> extraText;
  friend bool operator==(const TreeLink&, const TreeLink&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TreeLink& l) {
    return out << "{" << l.folder << ", " << l.key << ", " << l.title << ", " << l.address << ", "
               << l.extraText.value_or("(none)") << "}";
  }
};

class HandheldFixture : public ::testing::Test {
 public:
  HandheldFixture() {
    state.session.palmDesktopFolder = dir.MakeFolder("Palm");
    state.users.Add("John");
    state.users.Select(0);
    dir.MakeFolder("Palm/John/Backup");
  }

  [[nodiscard]] std::string BackupPath(const std::string& name) const {
    return dir.Join("Palm/John/Backup/" + name);
  }
  [[nodiscard]] std::string DatabasePath() const { return BackupPath("Bookmarks.PDB"); }

  // Puts a database where the loader looks for John's first.
  std::string PutDatabase(const std::string& bytes, const std::string& name = "Bookmarks.PDB") {
    return dir.WriteFile("Palm/John/Backup/" + name, bytes);
  }

  // Every link of the handheld tree, in the order of the tree's collection.
  [[nodiscard]] std::vector<TreeLink> Links() const {
    std::vector<TreeLink> links;
    const Tree& tree = state.session.handheld;
    for (int i = 1; i <= tree.Count(); ++i) {
      const Node& node = tree.At(i);
      if (node.IsFolder()) continue;
      links.push_back(
          {node.Parent()->Index() - 1, node.Key(), node.Text(), node.Address(), node.Fields().extraText});
    }
    return links;
  }

  [[nodiscard]] std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (int i = 2; i <= 11 && i <= state.session.handheld.Count(); ++i)
      names.push_back(state.session.handheld.At(i).Text());
    return names;
  }

  // A link added to folder `folder` (1 … 10) as a drop would add it: without an ExtraText, one
  // from the computer tree.
  Node& AddLink(int folder, const std::string& title, const std::string& address,
                const std::optional<std::string>& extraText = std::nullopt) {
    Node& node = state.session.handheld.AddChild("Bookmarks" + std::to_string(folder),
                                                 "added" + std::to_string(nextKey_++), title, NodeKind::Link);
    node.SetFields(Link{address, extraText});
    return node;
  }

  [[nodiscard]] static bool Exists(const std::string& path) { return files::PathExists(path, ""); }

  test_support::TempDir dir;
  MainWindowState state;
  FakeSeams fakes;
  Seams& seams = fakes.seams;

 private:
  int nextKey_ = 0;
};

}  // namespace linkstow::test_support
