// The file helpers where the file system minds letter case and Windows' calls do not exist.
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/files_failure.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow::files {

using detail::Fail;

namespace {

std::string Parent(std::string_view path) {
  const auto sep = path.rfind(kPathSeparator);
  if (sep == std::string_view::npos) return ".";
  if (sep == 0) return std::string(1, kPathSeparator);
  return std::string(path.substr(0, sep));
}

}  // namespace

std::string NativePath(std::string_view path) { return std::string(path); }

namespace {

// The settings file Windows keeps in a customised folder, marked hidden and system there.
constexpr std::string_view kFolderSettingsFile = "desktop.ini";

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `name` without regard to case; the smallest such
// name when there are several, so the answer does not depend on the order of the folder.
std::optional<std::string> MatchIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  const std::string lowered = text::ToLower(name);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (text::ToLower(candidate) == lowered && (!best || candidate < *best)) best = std::string(candidate);
  }
  ::closedir(dir);
  return best;
}

}  // namespace

std::string ResolveExisting(std::string_view path) {
  const std::string whole(path);
  if (path.empty() || Exists(whole)) return whole;
  std::string resolved;
  std::size_t pos = 0;
  if (path.front() == '/') {
    resolved = "/";
    pos = 1;
  }
  while (pos <= path.size()) {
    auto end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view component = path.substr(pos, end - pos);
    const std::string folder = resolved.empty() ? "." : resolved;
    std::string candidate = resolved;
    if (!candidate.empty() && candidate.back() != '/') candidate += '/';
    if (component.empty() || component == "." || component == "..") {
      candidate.append(component);
    } else if (Exists(candidate + std::string(component))) {
      candidate.append(component);
    } else if (auto match = MatchIgnoringCase(folder, component)) {
      candidate.append(*match);
    } else {
      // Nothing matches: keep the rest as written.
      if (!resolved.empty() && resolved.back() != '/') resolved += '/';
      resolved.append(path.substr(pos));
      return resolved;
    }
    resolved = std::move(candidate);
    if (end == path.size()) break;
    pos = end + 1;
  }
  return resolved;
}

bool PathExists(std::string_view filePath, std::string_view folderPath) {
  if (filePath.empty() && folderPath.empty()) return false;
  try {
    if (filePath.empty()) return Exists(ResolveExisting(folderPath));
    // File mode: a regular file (or a link to one) whose name matches without regard to case.
    struct stat info {};
    const std::string resolved = ResolveExisting(filePath);
    return ::stat(resolved.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
  } catch (...) {
    return false;
  }
}

bool IsFolder(std::string_view path) {
  struct stat info {};
  return ::stat(ResolveExisting(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::File;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  return EntryKind::Other;
}

// Most file systems give the type with the name; only a link, or an entry of a file system that
// gives no type, needs a look at what it stands for.
EntryKind KindOf(DIR* dir, const dirent& raw) {
  switch (raw.d_type) {
    case DT_REG:
      return EntryKind::File;
    case DT_DIR:
      return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
      break;
    default:
      return EntryKind::Other;  // a pipe, a socket, a device
  }
  struct stat info {};
  if (::fstatat(::dirfd(dir), raw.d_name, &info, 0) == 0) return KindOfMode(info.st_mode);
  // A link that leads nowhere, or round in a circle, stands for nothing. Any other failure (a
  // target in a folder this user may not look into) leaves an entry that exists: it counts as
  // a file, so that reading it tells the user what is wrong with it.
  return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? EntryKind::Other : EntryKind::File;
}

}  // namespace

std::vector<FolderEntry> ListFolder(std::string_view path) {
  const std::string folder(path);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) Fail("Cannot list the folder", path, errno);
  std::vector<FolderEntry> entries;
  while (true) {
    // readdir tells an error from the end only through errno.
    errno = 0;
    const dirent* raw = ::readdir(dir);
    if (raw == nullptr) break;
    std::string name = raw->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    entry.kind = KindOf(dir, *raw);
    entry.hidden = name.front() == '.';
    entry.system =
        name.size() == kFolderSettingsFile.size() && text::EqualsIgnoreCase(name, kFolderSettingsFile);
    entry.name = std::move(name);
    entries.push_back(std::move(entry));
  }
  const int number = errno;
  ::closedir(dir);
  if (number != 0) Fail("Cannot list the folder", path, number);
  return entries;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderIdentity(std::string_view path) {
  struct stat info {};
  if (::stat(std::string(path).c_str(), &info) != 0) return std::nullopt;
  return std::make_pair(static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino));
}

void ReplaceFile(std::string_view source, std::string_view destination) {
  const std::string from(source);
  const std::string to = ResolveExisting(destination);
  struct stat old {};
  if (::stat(to.c_str(), &old) == 0) ::chmod(from.c_str(), old.st_mode & 07777);
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("Cannot replace", destination, errno);
  // The rename itself must reach the disk too, or a crash could bring the old name back.
  const int dir = ::open(Parent(to).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// Exactly the file named: where two names differ only in letter case they are two files here,
// each perhaps another link's, so a missing one is never looked for in other letter case.
void RemoveFile(std::string_view path) {
  if (::unlink(std::string(path).c_str()) != 0) Fail("Cannot delete", path, errno);
}

bool ExistsExactly(std::string_view path) {
  struct stat info {};
  return ::lstat(std::string(path).c_str(), &info) == 0;
}

void CreateFolder(std::string_view path) {
  if (::mkdir(std::string(path).c_str(), 0777) != 0) Fail("Cannot create the folder", path, errno);
}

namespace {

// Reads the rest of an open file after `bytes`. Only a regular file is read on: a pipe could
// feed it forever and a device may never end.
void ReadRest(int fd, std::string_view path, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) Fail("Cannot read", path, errno);
  if (!S_ISREG(info.st_mode)) {
    throw Error("Cannot read \"" + std::string(path) + "\": it is not a regular file", "FileSystem", EINVAL);
  }
  std::size_t filled = bytes.size();
  // One byte more than the size, so the end is met without growing the buffer.
  bytes.resize(std::max(filled, static_cast<std::size_t>(info.st_size)) + 1);
  while (true) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);  // the file grew meanwhile
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", path, errno);
    }
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { ::close(fd_); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

 private:
  int fd_;
};

ssize_t ReadRetrying(int fd, char* buffer, std::size_t size) {
  ssize_t got = 0;
  do {
    got = ::read(fd, buffer, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

// Opened as written first: the case-insensitive lookup costs a look at every folder on the way,
// and is only needed when the name as written is not there. O_NONBLOCK keeps the open of a pipe
// from waiting for a writer.
int OpenToRead(std::string_view path) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(std::string(path).c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) fd = ::open(ResolveExisting(path).c_str(), kFlags);
  if (fd < 0) Fail("Cannot open", path, errno);
  return fd;
}

}  // namespace

std::string ReadFile(std::string_view path) {
  const int fd = OpenToRead(path);
  const FileDescriptor closeAtEnd(fd);

  // The files read here (shortcuts, the user list, bookmark databases) are mostly small: one
  // read into a buffer on the stack, and a second that meets the end, is all they cost. Anything
  // else is read on after a look at what the file is.
  char first[4096];
  const ssize_t head = ReadRetrying(fd, first, sizeof first);
  if (head < 0) Fail("Cannot read", path, errno);
  auto filled = static_cast<std::size_t>(head);
  if (filled < sizeof first) {
    const ssize_t more = ReadRetrying(fd, first + filled, sizeof first - filled);
    if (more < 0) Fail("Cannot read", path, errno);
    if (more == 0) return std::string(first, filled);
    filled += static_cast<std::size_t>(more);
  }
  std::string bytes(first, filled);
  ReadRest(fd, path, bytes);
  return bytes;
}

void ReadInPieces(std::string_view path, const std::function<bool(std::string_view piece)>& take) {
  const int fd = OpenToRead(path);
  const FileDescriptor closeAtEnd(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) Fail("Cannot read", path, errno);
  if (!S_ISREG(info.st_mode)) {
    throw Error("Cannot read \"" + std::string(path) + "\": it is not a regular file", "FileSystem", EINVAL);
  }
  char piece[kReadPieceSize];
  while (true) {
    const ssize_t got = ReadRetrying(fd, piece, sizeof piece);
    if (got < 0) Fail("Cannot read", path, errno);
    if (got == 0 || !take(std::string_view(piece, static_cast<std::size_t>(got)))) return;
  }
}

namespace detail {

bool FlushToDisk(std::FILE* file) { return ::fsync(::fileno(file)) == 0; }

}  // namespace detail

}  // namespace linkstow::files

#endif
