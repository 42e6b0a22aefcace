// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Favorites trees for measuring the loader, and the floor it is measured against. Plain POSIX
// and the standard library, so the floor owes nothing to the code it is compared with.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

namespace linkstow::bench {

inline constexpr int kLinksPerFolder = 50;
inline constexpr int kSubfoldersPerFolder = 8;

inline void MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0) throw std::runtime_error("cannot create the folder " + path);
}

inline void WriteSmallFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::close(fd) != 0) {
    throw std::runtime_error("cannot write " + path);
  }
}

inline std::string ShortcutBytes(const std::string& address) {
  return "[Default]\r\nBASEURL=" + address + "\r\n[InternetShortcut]\r\nURL=" + address + "\r\n";
}

// The project's own layout: folders of kLinksPerFolder links each, every folder holding up to
// kSubfoldersPerFolder subfolders, filled breadth first, so 100,000 links lie in 2,000 folders
// four levels deep. Names mix letter case as real Favorites do.
inline void MakeProjectLayout(const std::string& root, int links) {
  std::deque<std::string> open{root};
  int written = 0;
  int folders = 0;
  const int wantedFolders = (links + kLinksPerFolder - 1) / kLinksPerFolder;
  while (written < links) {
    const std::string folder = open.front();
    open.pop_front();
    for (int i = 0; i < kLinksPerFolder && written < links; ++i, ++written) {
      const std::string address = "http://www.example" + std::to_string(written % 977) + ".com/section/" +
                                  std::to_string(written) + "/index.html";
      const std::string name = (i % 3 == 0 ? "Site " : "news about ") + std::to_string(written) + ".url";
      WriteSmallFile(folder + "/" + name, ShortcutBytes(address));
    }
    for (int s = 0; s < kSubfoldersPerFolder && folders + 1 < wantedFolders; ++s) {
      const std::string sub = folder + "/" + (s % 2 == 0 ? "Folder " : "topic ") + std::to_string(++folders);
      MakeFolder(sub);
      open.push_back(sub);
    }
  }
}

// A fixed sequence of pseudo-random numbers (xorshift), so every run makes the same tree.
class Draws {
 public:
  int Between(int low, int high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return low + static_cast<int>(state_ % static_cast<unsigned long long>(high - low + 1));
  }

 private:
  unsigned long long state_ = 0x9E3779B97F4A7C15ULL;
};

// A name of `length` characters: words of mixed case, then a number that keeps it unique.
inline std::string DrawnName(Draws& draws, int length, int unique) {
  static const char* const kWords[] = {"news",    "Blog", "recipes", "Travel", "docs", "Music", "the",
                                       "Weather", "shop", "Forum",   "photos", "Maps", "wiki",  "Daily"};
  std::string number = " " + std::to_string(unique);
  std::string name;
  while (name.size() + number.size() < static_cast<std::size_t>(length)) {
    if (!name.empty()) name += ' ';
    name += kWords[draws.Between(0, 13)];
  }
  name.resize(static_cast<std::size_t>(length) -
              std::min(number.size(), static_cast<std::size_t>(length) - 1));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name + number;
}

// Folders of 1 to 120 links up to seven levels deep, names of 8 to 70 characters and files of
// 250 bytes (a few more lines before the address, as browsers write them), as a Favorites
// folder grown over years looks.
inline void MakeVariedLayout(const std::string& root, int links) {
  constexpr int kDeepest = 7;
  constexpr std::size_t kFileSize = 250;
  Draws draws;
  std::deque<std::pair<std::string, int>> open{{root, 0}};
  int written = 0;
  int folders = 0;
  while (written < links) {
    if (open.empty()) open.emplace_back(root, 0);
    const auto [folder, depth] = open.front();
    open.pop_front();
    const int count = std::min(draws.Between(1, 120), links - written);
    for (int i = 0; i < count; ++i, ++written) {
      const std::string address = "http://www.example" + std::to_string(written % 977) + ".com/" +
                                  std::to_string(written) + "/page.html";
      std::string bytes = "[Default]\r\nBASEURL=" + address + "\r\n[InternetShortcut]\r\nIDList=\r\n";
      const std::string tail = "URL=" + address + "\r\n";
      bytes += "IconIndex=0\r\nIconFile=";
      bytes.append(kFileSize - std::min(kFileSize, bytes.size() + tail.size() + 2), 'x');
      bytes += "\r\n" + tail;
      WriteSmallFile(folder + "/" + DrawnName(draws, draws.Between(8, 70), written) + ".url", bytes);
    }
    if (depth < kDeepest) {
      const int subfolders = draws.Between(open.empty() ? 1 : 0, 3);
      for (int s = 0; s < subfolders; ++s) {
        const std::string sub = folder + "/" + DrawnName(draws, draws.Between(8, 30), ++folders);
        MakeFolder(sub);
        open.emplace_back(sub, depth + 1);
      }
    }
  }
}

// Every link in the folder itself.
inline void MakeFlatLayout(const std::string& root, int links) {
  for (int i = 0; i < links; ++i) {
    const std::string address = "http://www.example" + std::to_string(i % 977) + ".com/" + std::to_string(i);
    WriteSmallFile(root + "/" + (i % 2 == 0 ? "Link " : "saved page ") + std::to_string(i) + ".url",
                   ShortcutBytes(address));
  }
}

enum class Layout { kProject, kVaried, kFlat };

inline Layout LayoutNamed(const std::string& name) {
  if (name == "project") return Layout::kProject;
  if (name == "varied") return Layout::kVaried;
  if (name == "flat") return Layout::kFlat;
  throw std::runtime_error("no layout is called " + name + " (project, varied or flat)");
}

// Fills the empty folder `root` with `links` shortcut files laid out as asked.
inline void MakeFavorites(const std::string& root, int links, Layout layout = Layout::kProject) {
  switch (layout) {
    case Layout::kProject:
      MakeProjectLayout(root, links);
      return;
    case Layout::kVaried:
      MakeVariedLayout(root, links);
      return;
    case Layout::kFlat:
      MakeFlatLayout(root, links);
      return;
  }
}

struct FloorTotals {
  long files = 0;
  long folders = 0;
  long bytes = 0;
};

// The least any loader must do: list every folder once and read every file once.
inline void ReadAllFiles(const std::string& folder, FloorTotals& totals) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) throw std::runtime_error("cannot list " + folder);
  ++totals.folders;
  char buffer[4096];
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "/" + name;
    if (entry->d_type == DT_DIR) {
      ReadAllFiles(path, totals);
      continue;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) totals.bytes += got;
    ::close(fd);
    ++totals.files;
  }
  ::closedir(dir);
}

// A temporary folder, removed with its contents at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = "/tmp/linkstow-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    const std::string command = "rm -rf '" + path_ + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", path_.c_str());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace linkstow::bench
