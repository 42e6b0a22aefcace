// SPDX-License-Identifier: GPL-3.0-or-later
// The load reads the shortcut files on as many threads as the processors it may use. Loaded on
// all of them and on one, a Favorites folder of uneven, deep, non-ASCII folders with strange and
// unreadable files among them gives the same tree, node for node, and the same failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "favorites/favorites_loader.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/processors.h"
#include "support/file_steps.h"
#include "support/temp_dir.h"
#include "trees/tree.h"

#ifdef __linux__
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linkstow {
namespace {

using test_support::FileSteps;
using test_support::Step;

// Runs `call` with the calling thread, and so the load's readers, allowed one processor only.
void OnOneProcessor(const std::function<void()>& call) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  ASSERT_EQ(UsableProcessors(), 1U);
  call();
  ASSERT_EQ(::sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

// Every node in the order of adding: its parent, key, text, kind and fields.
std::vector<std::string> Listing(const Tree& tree) {
  std::vector<std::string> lines;
  for (int i = 1; i <= tree.Count(); ++i) {
    const Node& node = tree.At(i);
    const Node* parent = node.Parent();
    lines.push_back((parent != nullptr ? parent->Key() : std::string("-")) + " > " + node.Key() + " | " +
                    node.Text() + " | " + (node.IsFolder() ? "folder" : "link") + " | " + node.Address() +
                    " | " + node.Fields().extraText.value_or("-"));
  }
  return lines;
}

std::string Shortcut(const std::string& url) {
  return "[Default]\r\nBASEURL=" + url + "\r\n[InternetShortcut]\r\nURL=" + url + "\r\n";
}

// The forms shortcut files come in, and files that only call themselves shortcuts.
std::string ShortcutOfForm(int form, const std::string& url) {
  switch (form % 7) {
    case 0:
      return Shortcut(url);
    case 1:  // an address beyond Windows-1252, whole in UTF-7 ("東京" is +Z3FOrA-)
      return Shortcut(url + "?%E6%9D%B1%E4%BA%AC") + "[InternetShortcut.W]\r\nURL=" + url + "?+Z3FOrA-\r\n";
    case 2:  // no line end at the end, line feeds only
      return "[InternetShortcut]\nIconIndex=0\nURL=" + url;
    case 3:  // an accented address in Windows-1252
      return "[InternetShortcut]\r\nURL=" + url + "/caf\xE9\r\n";
    case 4:  // empty
      return "";
    case 5:  // the address after more than one piece of other lines
      return "[InternetShortcut]\r\nIconFile=" + std::string(files::kReadPieceSize + 100, 'x') +
             "\r\nURL=" + url + "\r\n";
    default:  // no address line at all
      return "[InternetShortcut]\r\nurl=" + url + "\r\n";
  }
}

class FavoritesLoaderThreads : public ::testing::Test {
 protected:
  FavoritesLoaderThreads() : root(dir.MakeFolder("Favorites")) {
    // Folders of 0 to 150 files, up to five deep, named in several scripts, some alike but for
    // letter case.
    const std::vector<std::string> words = {"Новости", "東京の地図", "Café", "Zürich", "news",
                                            "News",    "Œuvres",     "料理", "ёлка",   "Ärger"};
    const std::vector<std::pair<std::string, int>> folders = {
        {"", 9},
        {"Новости", 40},
        {"Новости/東京の地図", 7},
        {"Новости/東京の地図/Café", 0},
        {"Новости/東京の地図/Café/Œuvres", 150},
        {"Новости/東京の地図/Café/Œuvres/b", 1},
        {"Новости/東京の地図/Zürich", 63},
        {"news", 5},
        {"News", 120},
        {"News/料理", 2},
        {"News/料理/ёлка/Ärger", 31},
    };
    int k = 0;
    for (const auto& [folder, count] : folders) {
      if (!folder.empty()) dir.MakeFolder("Favorites/" + folder);
      for (int i = 0; i < count; ++i, ++k) {
        const std::string name =
            words[static_cast<std::size_t>(k * 7 % 10)] + " " + std::to_string(k * 37 % 1000);
        const std::string relative = (folder.empty() ? "" : folder + "/") + name + ".url";
        dir.WriteFile("Favorites/" + relative, ShortcutOfForm(k, "http://example.com/" + std::to_string(k)));
        files.push_back(relative);
      }
    }
    // What the walk leaves out or takes as it is: hidden and settings files, a link to a file,
    // a link that leads nowhere, a pipe.
    dir.WriteFile("Favorites/News/.hidden.url", Shortcut("http://hidden/"));
    dir.WriteFile("Favorites/Новости/desktop.ini", "[.ShellClassInfo]\r\n");
    EXPECT_EQ(::symlink((root + "/News/news 0.url").c_str(), At("Новости/東京の地図/alias.url").c_str()), 0);
    EXPECT_EQ(::symlink("nowhere.url", At("News/料理/broken.url").c_str()), 0);
    EXPECT_EQ(::mkfifo(At("News/料理/ёлка/pipe.url").c_str(), 0600), 0);
  }

  std::string At(const std::string& relative) const { return JoinPath(root, relative); }

  // The tree and the failure of a load, on every processor or on one.
  struct Loaded {
    std::vector<std::string> listing;
    std::string failure;
  };
  Loaded Load(bool oneProcessor) const {
    Tree computer;
    computer.Add(root, "Favorites", NodeKind::Folder);
    Loaded loaded;
    const auto load = [&] {
      try {
        RegisterFolderFiles(computer, root);
      } catch (const std::exception& e) {
        loaded.failure = e.what();
      }
    };
    if (oneProcessor) {
      OnOneProcessor(load);
    } else {
      load();
    }
    loaded.listing = Listing(computer);
    return loaded;
  }

  test_support::TempDir dir;
  std::string root;
  std::vector<std::string> files;  // relative to the root, in the order written
};

TEST_F(FavoritesLoaderThreads, GiveTheTreeAndTheFailureOfOneThread) {
  struct Case {
    const char* name;
    std::vector<std::string> refused;  // files whose opening is refused
    std::string unreadable;            // a file made a link to memory no read may touch
    std::string unlisted = {};         // a folder whose listing is refused
  };
  const Case cases[] = {
      {"every file readable", {}, ""},
      {"refused five deep and two deep", {files[206], files[52]}, ""},
      {"unreadable two deep, refused one deep", {files[300]}, "Новости/東京の地図/zz.url"},
      {"refused four deep and in the last folder", {files[100], files[420]}, ""},
      {"the first file of the walk refused", {files[0]}, ""},
      {"refused in a folder walked before one not listed", {files[300]}, "", "Новости/東京の地図"},
      {"refused in a folder walked after one not listed", {files[100]}, "", "News"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.unreadable.empty()) {
      ASSERT_EQ(::symlink("/proc/self/mem", At(c.unreadable).c_str()), 0);
    }
    const FileSteps refusals([&](Step step, std::string_view path) {
      for (const std::string& refused : c.refused) {
        if (step == Step::kOpen && path == At(refused)) return EACCES;
      }
      if (step == Step::kList && !c.unlisted.empty() && path == At(c.unlisted)) return EACCES;
      return 0;
    });
    const Loaded one = Load(true);
    const Loaded all = Load(false);
    EXPECT_EQ(all.failure, one.failure);
    EXPECT_EQ(all.listing, one.listing);
    if (c.refused.empty() && c.unreadable.empty()) {
      EXPECT_EQ(one.failure, "");
      EXPECT_GT(one.listing.size(), files.size());
    } else {
      EXPECT_NE(one.failure, "");
      EXPECT_LT(one.listing.size(), files.size());
    }
    if (!c.unreadable.empty()) {
      ASSERT_EQ(::unlink(At(c.unreadable).c_str()), 0);
    }
  }
}

}  // namespace
}  // namespace linkstow

#endif
