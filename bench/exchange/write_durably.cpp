// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of an import into the Favorites folder: writes every file of a folder tree afresh
// into an empty folder, each as a careful writer does (a temporary file beside it, written and
// flushed, renamed into place, the folder flushed), with nothing else: no names to work out, no
// checks. Plain POSIX, none of the program's own code.
//
//   write_durably SOURCE_DIR EMPTY_DIR

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "write_durably: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(1);
}

std::string Read(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path);
  std::string bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) Fail(path);
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) Fail(folder);
  ::close(fd);
}

void WriteDurably(const std::string& path, const std::string& bytes, const std::string& folder) {
  const std::string temporary = folder + "/.write-durably.tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) Fail(temporary);
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) Fail(temporary);
  if (::fsync(fd) != 0) Fail(temporary);
  if (::rename(temporary.c_str(), path.c_str()) != 0) Fail(path);
  ::close(fd);
  FlushFolder(folder);
}

void Copy(const std::string& from, const std::string& to) {
  if (::mkdir(to.c_str(), 0777) != 0 && errno != EEXIST) Fail(to);
  DIR* dir = ::opendir(from.c_str());
  if (dir == nullptr) Fail(from);
  std::vector<std::pair<std::string, bool>> entries;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    entries.emplace_back(name, entry->d_type == DT_DIR);
  }
  ::closedir(dir);
  for (const auto& [name, isFolder] : entries) {
    if (isFolder) {
      Copy(from + "/" + name, to + "/" + name);
    } else {
      WriteDurably(to + "/" + name, Read(from + "/" + name), to);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_durably SOURCE_DIR EMPTY_DIR\n");
    return 2;
  }
  Copy(argv[1], argv[2]);
  return 0;
}
