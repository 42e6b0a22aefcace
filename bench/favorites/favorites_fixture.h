#pragma once

// Favorites trees for measuring the loader, and the floor it is measured against. Plain POSIX
// and the standard library, so the floor owes nothing to the code it is compared with.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>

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

// Fills the empty folder `root` with `links` shortcut files: folders of kLinksPerFolder links
// each, every folder holding up to kSubfoldersPerFolder subfolders, filled breadth first, so
// 100,000 links lie in 2,000 folders four levels deep. Names mix letter case as real
// Favorites do.
inline void MakeFavorites(const std::string& root, int links) {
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
      WriteSmallFile(folder + "/" + name,
                     "[Default]\r\nBASEURL=" + address + "\r\n[InternetShortcut]\r\nURL=" + address + "\r\n");
    }
    for (int s = 0; s < kSubfoldersPerFolder && folders + 1 < wantedFolders; ++s) {
      const std::string sub = folder + "/" + (s % 2 == 0 ? "Folder " : "topic ") + std::to_string(++folders);
      MakeFolder(sub);
      open.push_back(sub);
    }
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
