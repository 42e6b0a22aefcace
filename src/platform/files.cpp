#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace linkstow::files {
namespace {

[[noreturn]] void Fail(std::string_view action, std::string_view path, int number) {
  throw Error(std::string(action) + " \"" + std::string(path) + "\": " + std::strerror(number),
              "FileSystem", number);
}

std::string Parent(std::string_view path) {
  const auto sep = path.rfind(kPathSeparator);
  if (sep == std::string_view::npos) return ".";
  if (sep == 0) return std::string(1, kPathSeparator);
  return std::string(path.substr(0, sep));
}

}  // namespace

#ifdef _WIN32

std::string NativePath(std::string_view path) { return text::ToWindows1252OrThrow(path, "The path"); }

bool PathExists(std::string_view filePath, std::string_view folderPath) {
  if (filePath.empty() && folderPath.empty()) return false;
  const bool fileMode = !filePath.empty();
  try {
    const std::string search = NativePath(fileMode ? filePath : folderPath);
    std::string sought;
    if (fileMode) {
      const auto sep = filePath.rfind('\\');
      sought = text::ToLower(sep == std::string_view::npos ? filePath : filePath.substr(sep + 1));
    }
    WIN32_FIND_DATAA found;
    HANDLE handle = FindFirstFileA(search.c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool result = !fileMode;
    if (fileMode) {
      do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_NORMAL) != 0) continue;
        const std::string name = text::FromWindows1252(TrimAtNul(std::string_view(found.cFileName, MAX_PATH)));
        if (text::ToLower(name) == sought) {
          result = true;
          break;
        }
      } while (FindNextFileA(handle, &found));
    }
    FindClose(handle);
    return result;
  } catch (...) {
    return false;
  }
}

std::string ResolveExisting(std::string_view path) { return std::string(path); }

bool IsFolder(std::string_view path) {
  const DWORD attributes = GetFileAttributesA(NativePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::vector<FolderEntry> ListFolder(std::string_view path) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAA found;
  const std::string search = NativePath(path) + "\\*";
  HANDLE handle = FindFirstFileA(search.c_str(), &found);
  if (handle == INVALID_HANDLE_VALUE) {
    throw Error("Cannot list the folder \"" + std::string(path) + "\" (Windows error " +
                    std::to_string(GetLastError()) + ")",
                "FileSystem", static_cast<int>(GetLastError()));
  }
  do {
    const std::string name = text::FromWindows1252(TrimAtNul(std::string_view(found.cFileName, MAX_PATH)));
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    entry.name = name;
    entry.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    entry.hidden = (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    entry.system = (found.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0;
    entries.push_back(std::move(entry));
  } while (FindNextFileA(handle, &found));
  FindClose(handle);
  return entries;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderIdentity(std::string_view path) {
  HANDLE handle = CreateFileA(NativePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  const BOOL ok = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!ok) return std::nullopt;
  return std::make_pair(static_cast<std::uint64_t>(info.dwVolumeSerialNumber),
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

void ReplaceFile(std::string_view source, std::string_view destination) {
  const std::string from = NativePath(source);
  const std::string to = NativePath(destination);
  // Another program (a virus scanner, the HotSync manager) may hold the old file for a moment.
  DWORD error = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return;
    error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && error != ERROR_LOCK_VIOLATION) break;
    Sleep(100);
  }
  throw Error("Cannot replace \"" + std::string(destination) + "\" with \"" + std::string(source) +
                  "\" (Windows error " + std::to_string(error) + ")",
              "FileSystem", static_cast<int>(error));
}

void RemoveFile(std::string_view path) {
  if (!DeleteFileA(NativePath(path).c_str())) {
    throw Error("Cannot delete \"" + std::string(path) + "\" (Windows error " + std::to_string(GetLastError()) + ")",
                "FileSystem", static_cast<int>(GetLastError()));
  }
}

void CreateFolder(std::string_view path) {
  if (!CreateDirectoryA(NativePath(path).c_str(), nullptr)) {
    throw Error("Cannot create the folder \"" + std::string(path) + "\" (Windows error " +
                    std::to_string(GetLastError()) + ")",
                "FileSystem", static_cast<int>(GetLastError()));
  }
}

#else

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
    // Most file systems give the type with the name; only links and the rest need a look at
    // what they stand for.
    if (raw->d_type == DT_DIR || raw->d_type == DT_REG) {
      entry.isFolder = raw->d_type == DT_DIR;
    } else {
      struct stat info {};
      entry.isFolder = ::stat(JoinPath(folder, name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    entry.hidden = name.front() == '.';
    entry.system = name.size() == kFolderSettingsFile.size() && text::EqualsIgnoreCase(name, kFolderSettingsFile);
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

void RemoveFile(std::string_view path) {
  if (::unlink(ResolveExisting(path).c_str()) != 0) Fail("Cannot delete", path, errno);
}

void CreateFolder(std::string_view path) {
  if (::mkdir(std::string(path).c_str(), 0777) != 0) Fail("Cannot create the folder", path, errno);
}

#endif

#ifndef _WIN32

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

}  // namespace

std::string ReadFile(std::string_view path) {
  // Opened as written first: the case-insensitive lookup costs a look at every folder on the
  // way, and is only needed when the name as written is not there. O_NONBLOCK keeps the open of
  // a pipe from waiting for a writer.
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(std::string(path).c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) fd = ::open(ResolveExisting(path).c_str(), kFlags);
  if (fd < 0) Fail("Cannot open", path, errno);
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

#else

std::string ReadFile(std::string_view path) {
  const std::string native = NativePath(ResolveExisting(path));
  std::FILE* file = std::fopen(native.c_str(), "rb");
  if (file == nullptr) Fail("Cannot open", path, errno);
  std::string bytes;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  const int number = errno;
  std::fclose(file);
  if (failed) Fail("Cannot read", path, number);
  return bytes;
}

#endif

namespace {

void Write(std::string_view path, std::string_view bytes, bool durably) {
  const std::string native = NativePath(path);
  std::FILE* file = std::fopen(native.c_str(), "wb");
  if (file == nullptr) Fail("Cannot write", path, errno);
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
#ifndef _WIN32
  if (ok && durably) ok = ::fsync(::fileno(file)) == 0;
#else
  if (ok && durably) ok = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != 0;
#endif
  const int number = errno;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) Fail("Cannot write", path, number != 0 ? number : EIO);
}

}  // namespace

void WriteFile(std::string_view path, std::string_view bytes) { Write(path, bytes, false); }

void WriteFileDurably(std::string_view path, std::string_view bytes) { Write(path, bytes, true); }

void WriteFileAtomically(std::string_view path, std::string_view bytes) {
  const std::string temporary = std::string(path) + ".new";
  WriteFileDurably(temporary, bytes);
  try {
    ReplaceFile(temporary, path);
  } catch (...) {
    std::remove(NativePath(temporary).c_str());
    throw;
  }
}

}  // namespace linkstow::files
