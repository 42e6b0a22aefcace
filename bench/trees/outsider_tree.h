// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A tree of 100,000 links shaped as people's Favorites are (folders of 5 to 200 links, up to five
// deep, titles in Cyrillic, Japanese and accented Latin), built in memory in a fixed
// pseudo-random order, for the benchmarks of the filter.

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "trees/tree.h"

namespace linkstow::bench {

inline constexpr int kLinks = 100'000;

inline const char* const kWords[] = {"Новости", "Погода",    "ニュース", "天気",   "東京", "Café",
                                     "Crème",   "São Paulo", "Zürich",   "Straße", "wiki", "blog",
                                     "forum",   "shop",      "Recipes",  "Kraków"};

// Folders of 5 to 200 links, each folder up to five deep under the root, named and filled from
// the words above in a fixed pseudo-random order.
inline void BuildOutsiderTree(Tree& tree) {
  std::mt19937 random(20270102);
  tree.Add("root", "Favorites", NodeKind::Folder);
  std::vector<std::pair<std::string, int>> folders{{"root", 0}};
  int links = 0;
  int folderCount = 0;
  while (links < kLinks) {
    const auto& [parent, depth] = folders[random() % folders.size()];
    const std::string key = "f" + std::to_string(++folderCount);
    const std::string parentKey = depth < 5 ? parent : std::string("root");
    tree.AddChild(parentKey, key, std::string(kWords[random() % 16]) + " " + std::to_string(folderCount),
                  NodeKind::Folder);
    folders.emplace_back(key, (depth < 5 ? depth : 0) + 1);
    const int count = 5 + static_cast<int>(random() % 196);
    for (int i = 0; i < count && links < kLinks; ++i, ++links) {
      const std::string n = std::to_string(links);
      const std::string title = std::string(kWords[random() % 16]) + " " + kWords[random() % 16] + " " + n;
      tree.AddChild(key, "l" + n, title, NodeKind::Link)
          .SetFields({"https://www.example" + std::to_string(random() % 500) + ".org/" + n + "/index.html",
                      std::nullopt});
    }
  }
}

}  // namespace linkstow::bench
